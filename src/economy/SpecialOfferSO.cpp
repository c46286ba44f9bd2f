/*
 * Turns an offer's settings into localized texts and into a pack held by a bank popup. ShowPopup
 * and the header's AddToBank both go through GetSpecialOfferPopup, which reuses the bank's pack
 * for the offer id or builds one from the template popupName. The bank is looked up again on each
 * call, so the active scene decides where a pack goes.
 */
#include "economy/SpecialOfferSO.h"

#include "core/SceneNames.h"
#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "economy/SpecialOffer.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "store/UIPackBankPopup.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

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
    // The title comes from the sheet "UI", the other texts from the special offers sheet, so a new
    // title key belongs in "UI".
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

UIPackBankPopup* SpecialOfferSO::HostBank() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    // On the island a missing controller means no bank; there is no fall back to the level's.
    // Without an active scene the level bank is taken.
    if (scene && scene->name() == SceneNames::kIsland)
        return UIGameController::HasInstance() ? UIGameController::Instance()->GetWindow<UIPackBankPopup>()
                                               : nullptr;
    return UIPackBankPopup::LevelBank().Get();
}

UIBaseSpecialOfferPopup* SpecialOfferSO::GetSpecialOfferPopup(SpecialOffer& offer) const {
    UIPackBankPopup* bank = HostBank();
    if (!bank) return nullptr;
    // The cast gives null both when the bank has no pack for the id and when the pack is of
    // another type; either way a new one is built below. A held pack is initialised again, so it
    // takes up the offer and settings of this call.
    if (auto* held = dynamic_cast<UIBaseSpecialOfferPopup*>(bank->Pack(offer.Id))) {
        held->Init(offer, *this);
        return held;
    }
    if (!Engine::Templates::Has(popupName)) {
        Engine::Debug::LogError("[ERROR] SpecialOfferSO >> no pack template \"" + popupName +
                                "\" for offer " + offer.Id);
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(popupName);
    auto* pack = object ? object->GetComponent<UIBaseSpecialOfferPopup>() : nullptr;
    if (!pack) {
        Engine::Debug::LogError("[ERROR] SpecialOfferSO >> the template \"" + popupName + "\" is no pack");
        // The object already exists by now, so it is destroyed rather than left behind without an
        // owner.
        if (object) Engine::Destroy(*object);
        return nullptr;
    }
    object->SetName(offer.Id);
    pack->nameID = offer.Id;
    // The cast reaches the window's Init without arguments. The pack's own Init with offer and
    // settings waits until the controller and the bank have the pack.
    static_cast<UIBaseWindow*>(pack)->Init();
    if (UIMainController::HasInstance()) UIMainController::Instance()->AddWindow(*pack);
    bank->AddPack(*pack);
    pack->Init(offer, *this);
    return pack;
}

bool SpecialOfferSO::ShowPopup(SpecialOffer& offer) const {
    // Asked before GetSpecialOfferPopup, because a null from there does not tell a missing bank
    // from a failed template.
    if (!HostBank()) return true;
    UIBaseSpecialOfferPopup* pack = GetSpecialOfferPopup(offer);
    if (pack) pack->OpenWindow(offer, *this);
    return pack != nullptr;
}

void SpecialOfferSO::ShowNotificationItem(const SpecialOffer&) const {
    Engine::Debug::LogError("ShowNotificationItem");
}
