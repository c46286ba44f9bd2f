#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "store/UIBankPopup.h"

class UIProductsContainer;

namespace Engine::UI {
class ScrollRect;
class Text;
}  // namespace Engine::UI

// The paged coin bank: coins cards in the containers of its pages, the offers' packs placed into the
// containers their offers name, and the player's coins counting up to each change.
class UIPackBankPopup : public UIBankPopup {
public:
    static constexpr const char* kWindowName = "UIPackBankPopup";
    static constexpr float coinsTextAnimationDurationMin = 0.5f;
    static constexpr float coinsTextAnimationDurationMax = 2.0f;

    // One page: its root, the layout area whose children are the containers by name, and its coins
    // containers.
    struct Page {
        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::GameObject> layout;
        std::vector<Engine::Ref<UIProductsContainer>> coinsContainer;
    };

    // The level HUD's bank, which the offers use off the island.
    static Engine::Ref<UIPackBankPopup>& LevelBank();
    // The duration the counter takes from one value to another.
    static float CoinsAnimationDuration(int from, int to);

    using UIBankPopup::CloseWindow;
    using UIBankPopup::OpenWindow;

    // Builds the coins row, the pages in their scroll view, the look-more and the close buttons.
    static void Build(Engine::GameObject& root, UIPackBankPopup& bank);

    int Location() const override { return kBankPackLocation; }
    // Opens the bank; onClose runs once, at the next close, and is forgotten.
    void OpenWindow(std::function<void()> onClose) override;
    void OpenInit() override;
    // Closes, destroys the packs and runs the close callback.
    void CloseWindow() override;
    void CloseWindowByButton() override { CloseWindow(); }
    // Page 1, the view back at its start, the button hidden.
    void LookMoreButton();
    // Takes the pack as a child window; a kept pack joins allPacks.
    void AddPack(UIBankPack& pack) override;
    // Destroys the pack's object.
    void RemovePack(UIBankPack& pack) override;
    // Shows the page with its packs and cards; an index outside the pages does nothing.
    void OpenPage(int index);

    int CurrentPage() const { return currentPage; }
    int CoinsValue() const { return m_coins; }
    void SetCoinsValue(int value);
    const std::vector<Page>& Pages() const { return pages; }
    // The pack the bank holds under that name; null when none is.
    UIBankPack* Pack(const std::string& name) const;
    // The packs placed on the pages, in the order they were added.
    std::vector<UIBankPack*> KeptPacks() const;
    // The container of that name in the page's layout; null when there is none.
    Engine::Transform* Container(int page, const std::string& name) const;
    Engine::GameObject* LookMore() const { return _lookMoreButton.Get(); }

    std::vector<Engine::Ref<UIBankPack>> allPacks;
    std::vector<Page> pages;
    Engine::Ref<Engine::UI::ScrollRect> scroll;
    Engine::Ref<Engine::UI::Text> coins;
    Engine::Ref<Engine::GameObject> _lookMoreButton;

private:
    void ShowPage(Page& page, int index);
    void ClosePage(Page& page);
    // Stacks the page's containers and lays out what each holds: packs in rows, cards in a grid.
    void LayOutPage(Page& page);
    void OnCoinsChanged(int oldValue, int newValue);

    std::function<void()> OnClose;
    int currentPage = -1;
    int m_coins = 0;
    std::vector<std::function<void()>> _buttonAnimations;
    Engine::Tween coinsTween_;
    std::function<void()> unsubscribe_;
};
