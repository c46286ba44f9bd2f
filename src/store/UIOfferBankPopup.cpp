#include "store/UIOfferBankPopup.h"

#include "engine/GameObject.h"
#include "store/UIProduct.h"
#include "store/UIScrollRectBank.h"

void UIOfferBankPopup::OpenInit() {
    if (OffersHook().initBankOffers) OffersHook().initBankOffers(*this, Location());
    if (productsContainer) productsContainer->UpdateContainer(0);
    if (packsContainer) packsContainer->UpdateContainer(0);
    if (scrollRect) scrollRect->Init();
}

void UIOfferBankPopup::AddPack(UIBankPack& pack) {
    UIBankPopup::AddPack(pack);
    if (scrollRect) scrollRect->AddTab(pack.transform());
}

void UIOfferBankPopup::RemovePack(UIBankPack& pack) {
    if (Engine::Transform* parent = pack.transform().parent()) parent->gameObject().SetActive(false);
    if (scrollRect) scrollRect->Init();
}

bool UIOfferBankPopup::HasPacks() const {
    return packsContainer && packsContainer->Count() > 0;
}

void UIOfferBankPopup::UpdateTabs() {
    if (!scrollRect) return;
    const int a = static_cast<int>(scrollRect->tabs.size());
    const int b = packsContainer ? packsContainer->Count() : 0;
    const bool offers = (b > 0 ? 2 : 1) < a;
    const bool packs = b > 0;
    const bool coins = a > 1;
    if (offersTabButton) offersTabButton->SetActive(offers);
    if (packsTabButton) packsTabButton->SetActive(packs);
    if (coinsTabButton) coinsTabButton->SetActive(coins);
    auto& active = scrollRect->activeTabs;
    active.clear();
    const auto add = [&](bool shown, std::size_t tab) {
        if (shown && tab < scrollRect->tabs.size()) active.push_back(scrollRect->tabs[tab]);
    };
    add(offers, 2);
    add(packs, 1);
    add(coins, 0);
}
