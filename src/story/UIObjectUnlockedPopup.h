#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journal/UIJournal_ShopTab.h"
#include "ui/UIPopupWindow.h"

class UIQuestJournalWindow;
namespace Shop {
class ShopController;
struct ShopItem;
}  // namespace Shop

// One unlocked item's picture.
class UIObjectUnlockedElement : public Engine::Component {
public:
    static constexpr const char* kTemplate = "ObjectUnlockedElement";

    // The customisation picture of that name.
    void Init(const std::string& iconName);

    Engine::Ref<Engine::UI::Image> _icon;
};

// The shop items the story unlocked: their names as the title, a picture each and a button to the shop,
// which closes it and 1 s later opens the journal's shop on their subtab. The opener's continuation runs
// once: then, or at once on any other close. Destroyed once it has closed.
class UIObjectUnlockedPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIObjectUnlockedPopup";
    static constexpr float kShopDelay = 1;
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    static void BuildTemplate(Engine::GameObject& root, UIObjectUnlockedPopup& popup);

    // Once per popup object.
    void Init() override;
    void OpenWindow(std::vector<const Shop::ShopItem*> shopItems, std::function<void()> callback);
    void CloseWindow() override;
    void OnButtonClick_GoToShop();
    // The subtab of the announced items: the drakkars' when all are drakkars; mixed types are logged and
    // stay on the buildings.
    static void CheckShowShopTab(UIJournal_ShopTab& shopTab, const Shop::ShopController& shop,
                                 const std::vector<const Shop::ShopItem*>& shopItems);

    std::string _rewardPrefab = UIObjectUnlockedElement::kTemplate;
    Engine::Ref<Engine::GameObject> _parentForRewards;
    Engine::Ref<Engine::UI::Text> _textTitle;
    std::vector<Engine::Ref<UIObjectUnlockedElement>> _rewardElements;
    std::vector<const Shop::ShopItem*> _shopItems;

private:
    void ShowTitle();
    void CreateElements();
    void ResetElements();
    // Closes without the continuation, which the caller runs.
    void Close();

    bool _isWasInited = false;
    std::function<void()> _callbackOnOpenWindow;
    Engine::Ref<UIQuestJournalWindow> _journalWindow;
    Engine::Ref<UIJournal_ShopTab> _shopTab;
    Shop::ShopController* _shopController = nullptr;
};
