#pragma once

#include "engine/Object.h"
#include "store/UIBankPopup.h"

class UIPacksContainer;
class UIProductsContainer;
class UIScrollRectBank;

// The tabbed bank: the coins cards, the boosters' pack cards and the offers' packs as pages of one scroll
// view, with a tab button for each kind that is there.
class UIOfferBankPopup : public UIBankPopup {
public:
    static constexpr const char* kWindowName = "UIOfferBankPopup";

    // Builds the tab buttons over their markers, the pages (offer holders, the pack cards, the coins cards)
    // in their clipped scroll view, and the close button.
    static void Build(Engine::GameObject& root, UIOfferBankPopup& bank);

    int Location() const override { return kDefaultLocation; }
    // The offers of the location, then the cards and the scroll view.
    void OpenInit() override;
    // Also a tab of the scroll view.
    void AddPack(UIBankPack& pack) override;
    // Hides the pack's parent and sets the scroll view up again.
    void RemovePack(UIBankPack& pack) override;
    // The tab buttons of what the scroll view holds, and its active tab markers in the order offers, packs,
    // coins.
    virtual void UpdateTabs();
    // The pack container holds at least one card.
    virtual bool HasPacks() const;
    // The page of that tab button's kind: offers first, packs second from the end, coins last.
    void ShowOffers();
    void ShowPacks();
    void ShowCoins();

    Engine::Ref<UIScrollRectBank> scrollRect;
    Engine::Ref<UIProductsContainer> productsContainer;
    Engine::Ref<UIPacksContainer> packsContainer;
    Engine::Ref<Engine::GameObject> offersTabButton;
    Engine::Ref<Engine::GameObject> packsTabButton;
    Engine::Ref<Engine::GameObject> coinsTabButton;
};
