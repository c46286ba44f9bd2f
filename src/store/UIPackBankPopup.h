#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "ui/UIPopupWindow.h"
#include "ui/UISimpleWindow.h"

class UIPackBankPopup;

// A window the pack bank holds: the pack of one offer, shown over the bank or placed on its pages.
class UIBankPack : public UISimpleWindow {
public:
    // The container the pack goes into on that page; empty when the pack is not on the page.
    virtual std::string PageContainer(int page) const = 0;
    // A pack the bank places on its pages and destroys when it closes.
    virtual bool IsKeptByBank() const { return false; }
    // Played when the bank opens the pack's page.
    virtual void PlayAnimation() {}
};

// The paged coin bank: each page holds named containers into which the bank places its kept packs.
class UIPackBankPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIPackBankPopup";
    // The pages and their containers, as the offers' "sublocation"s name them.
    struct PageSpec {
        const char* name;
        const char* titleKey;
        std::vector<const char*> containers;
    };
    static const std::vector<PageSpec>& Pages();
    // The offers the bank shows; filled by the offers.
    struct Offers {
        // Makes the packs of every available offer; runs at each opening, before the first page opens.
        std::function<void(UIPackBankPopup&)> initBankOffers;
    };
    static Offers& OffersHook();
    // The level HUD's bank, which the offers use off the island.
    static Engine::Ref<UIPackBankPopup>& LevelBank();

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Builds the page tabs, the pages and their containers and the close button on the bank's object.
    static void Build(Engine::GameObject& root, UIPackBankPopup& bank);

    // Opens the bank; onClose runs once, when the bank next closes, and is forgotten.
    void OpenWindow(std::function<void()> onClose) override {
        onClose_ = std::move(onClose);
        OpenWindow();
    }
    void OpenWindow() override;
    // Closes the bank and destroys its kept packs.
    void CloseWindow() override;

    // Takes the pack as a child window; a kept pack goes onto the open page at once.
    void AddPack(UIBankPack& pack);
    // Destroys the pack's object.
    void RemovePack(UIBankPack& pack);
    // The pack the bank holds under that name; null when none is.
    UIBankPack* Pack(const std::string& name) const;
    // The packs placed on the pages, in the order they were added.
    std::vector<UIBankPack*> KeptPacks() const;
    // Shows the page, puts each kept pack into its container there (as first child) and plays the page's
    // pack animations.
    void OpenPage(int page);
    int CurrentPage() const { return page_; }
    // The container of that name on the page; null when there is none.
    Engine::Transform* Container(int page, const std::string& name) const;

private:
    void PlaceOnPage(UIBankPack& pack);
    void LayOutContainers() const;

    std::function<void()> onClose_;
    std::vector<Engine::Ref<UIBankPack>> packs_;
    std::unordered_map<std::string, Engine::Ref<UIBankPack>> byName_;
    std::vector<Engine::Ref<Engine::GameObject>> pages_;
    int page_ = 0;
};
