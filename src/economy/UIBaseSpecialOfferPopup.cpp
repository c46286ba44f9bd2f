#include "economy/UIBaseSpecialOfferPopup.h"

#include "core/Core.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/StorageController.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/SpecialOffersController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/IAPProduct.h"
#include "ui/PopupTemplates.h"

namespace {

// The pack of a group offer's slot, or null for the offer itself and for an empty slot.
const SpecialOfferMiniPack* MiniPack(const SpecialOffer& offer, std::size_t slot) {
    const auto* group = dynamic_cast<const CombinedSpecialOffer*>(&offer);
    return group && slot < group->miniPacks.size() ? group->miniPacks[slot].get() : nullptr;
}

bool IsSoldOut(const SpecialOffer& offer, std::size_t slot) {
    if (const SpecialOfferMiniPack* pack = MiniPack(offer, slot)) return pack->IsSoldOut();
    const auto* store = dynamic_cast<const StoreSpecialOffer*>(&offer);
    return store && store->OneTimePurchase &&
           Core::Instance()->StorageController()->IAPHistory()->IsProductPurchased(store->GetIAPProduct());
}

}  // namespace

void UIBaseSpecialOfferPopup::Init(SpecialOffer& offer, const SpecialOfferSO& settings) {
    offer_ = &offer;
    settings_ = &settings;
    if (built_) return;
    built_ = true;
    Engine::GameObject& root = gameObject();
    // Dressed first: the window hides itself through the group the dressing gives it.
    PopupTemplates::Dress(root, *this, settings.popupName);
    UIBaseWindow::Init();
    title_ = PopupTemplates::AddLabel(root, "Title");
    description_ = PopupTemplates::AddLabel(root, "Description");
    if (const auto* group = dynamic_cast<const CombinedSpecialOffer*>(&offer)) {
        for (std::size_t slot = 0; slot < group->miniPacks.size(); ++slot)
            if (group->miniPacks[slot]) AddRow(root, slot);
    } else {
        AddRow(root, 0);
    }
    PopupTemplates::AddCloseButton(root, *this, [](UIBaseWindow& window) { window.CloseWindow(); });
    PopupTemplates::LayOutWindow(root, "panel_window");
}

void UIBaseSpecialOfferPopup::AddRow(Engine::GameObject& root, std::size_t slot) {
    Row row;
    row.slot = slot;
    row.prices = PopupTemplates::AddLabel(root, "Prices");
    row.buy = PopupTemplates::AddButton(root, *this, "Buy", [slot](UIBaseWindow& window) {
        static_cast<UIBaseSpecialOfferPopup&>(window).Buy(slot);
    });
    row.buyLabel = PopupTemplates::AddLabel(row.buy->gameObject(), "Label");
    rows_.push_back(row);
}

void UIBaseSpecialOfferPopup::OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) {
    Init(offer, settings);
    UpdateElements();
    Core::Instance()->SpecialOffers()->ReportSpecialOfferWindowStateChange(true);
    UIBaseWindow::OpenWindow();
}

void UIBaseSpecialOfferPopup::CloseWindow() {
    UIBaseWindow::CloseWindow();
    if (offer_ && SpecialOffersController::IsSpecialOfferForOneTime(*offer_))
        Core::Instance()->SpecialOffers()->ReportSpecialOfferWindowStateChange(false);
}

void UIBaseSpecialOfferPopup::UpdateElements() {
    if (!offer_ || !settings_) return;
    title_->SetText(settings_->GetLocalizedTitleText());
    description_->SetText(settings_->GetLocalizedDescriptionText());
    for (Row& row : rows_) {
        const SpecialOfferMiniPack* pack = MiniPack(*offer_, row.slot);
        const std::string oldPrice =
            pack ? pack->GetLocalizedOldPriceText() : offer_->GetLocalizedOldPriceText();
        const std::string newPrice =
            pack ? pack->GetLocalizedNewPriceText() : offer_->GetLocalizedNewPriceText();
        const std::string percent = pack ? pack->GetPercentText() : offer_->GetPercentText();
        std::string prices = percent + " " + settings_->GetLocalizedPercentText();
        if (oldPrice != newPrice) prices += "  " + oldPrice + " > " + newPrice;
        row.prices->SetText(prices);
        const bool soldOut = IsSoldOut(*offer_, row.slot);
        row.buy->SetInteractable(!soldOut);
        row.buyLabel->SetText(soldOut ? settings_->GetLocalizedSoldOutButtonText()
                                      : settings_->GetLocalizedButtonText() + " " + newPrice);
    }
}

void UIBaseSpecialOfferPopup::Buy(std::size_t slot) {
    if (!offer_) return;
    if (const auto* group = dynamic_cast<CombinedSpecialOffer*>(offer_)) {
        if (slot < group->miniPacks.size() && group->miniPacks[slot]) group->miniPacks[slot]->Use();
        return;
    }
    offer_->Use();
}
