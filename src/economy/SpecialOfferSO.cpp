#include "economy/SpecialOfferSO.h"

#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "economy/SpecialOffer.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/Log.h"
#include "store/UIPackBankPopup.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kOffersSheet = Constants::LOCALIZATION_SHEET_SPECIAL_OFFERS;

std::string OffersText(const std::string& key) {
    return Language::Get(key, kOffersSheet);
}

}  // namespace

void SpecialOfferSO::RegisterTypes() {
    Engine::AssetTypes::RegisterIfNamed<SpecialOfferSO>();
    Engine::AssetTypes::RegisterIfNamed<CombinedSpecialOfferSO>();
}

std::string SpecialOfferSO::GetLocalizedTitleText() const {
    return Language::Get(titleTextKey, "UI");
}

std::string SpecialOfferSO::GetLocalizedDescriptionText() const {
    return descriptionTextKey.empty() ? std::string() : OffersText(descriptionTextKey);
}

std::string SpecialOfferSO::GetLocalizedButtonText() const {
    return OffersText(buttonTextKey);
}

std::string SpecialOfferSO::GetLocalizedSoldOutButtonText() const {
    return OffersText(soldOutButtonTextKey);
}

std::string SpecialOfferSO::GetLocalizedPercentText() const {
    return OffersText(percentTextKey);
}

std::string SpecialOfferSO::GetLocalizedSaleText() const {
    return OffersText(saleTextKey);
}

UIBaseSpecialOfferPopup* SpecialOfferSO::GetSpecialOfferPopup(SpecialOffer& offer) const {
    if (!UIGameController::HasInstance()) return nullptr;
    UIPackBankPopup* bank = UIGameController::Instance()->GetWindow<UIPackBankPopup>();
    if (!bank) return nullptr;
    Engine::GameObject* object = bank->AddPack(offer.Id);
    auto* pack = object->GetComponent<UIBaseSpecialOfferPopup>();
    if (!pack) pack = object->AddComponent<UIBaseSpecialOfferPopup>();
    pack->Init(offer, *this);
    return pack;
}

void SpecialOfferSO::ShowPopup(SpecialOffer& offer) const {
    UIBaseSpecialOfferPopup* pack = GetSpecialOfferPopup(offer);
    if (!pack) return;
    UIPackBankPopup* bank = UIGameController::Instance()->GetWindow<UIPackBankPopup>();
    if (!bank->IsWindowVisible()) bank->OpenWindow();
    pack->OpenWindow(offer, *this);
}

void SpecialOfferSO::ShowNotificationItem(const SpecialOffer&) const {
    Engine::Debug::LogError("ShowNotificationItem");
}
