/*
 * Ties one pack window to an offer and its settings and takes it through opening, refresh,
 * purchase and closing. Init has to run before the rest has any effect, as it supplies both
 * pointers. Opening and closing are reported to SpecialOffersController, which holds back its
 * automatic popup meanwhile. How a pack closes depends on whether it is a level offer and on
 * OneTimePurchase.
 */
#include "economy/UIBaseSpecialOfferPopup.h"

#include "core/Core.h"
#include "core/SceneNames.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/SpecialOffersController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "store/IapController.h"
#include "ui/UIGameController.h"

namespace {

// A level offer: its opener shows it.
bool IsLevelOffer(const SpecialOffer& offer) {
    // An exact comparison: an offer flagged for Game and a further location is no level offer.
    return offer.LocationFlags == SpecialOfferLocation::Game;
}

// The report can open another offer at once, so callers make it last, when their own window is
// closed.
void ReportClosed() {
    Core::Instance()->SpecialOffers()->ReportSpecialOfferWindowStateChange(false);
}

}  // namespace

// Later calls change nothing, even with another offer. Both arguments are kept as plain pointers
// and must outlive the pack.
void UIBaseSpecialOfferPopup::Init(SpecialOffer& offer, const SpecialOfferSO& settings) {
    if (init) return;
    _specialOffer = &offer;
    _specialOfferSO = &settings;
    init = true;
    UpdateElements();
}

void UIBaseSpecialOfferPopup::OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) {
    Init(offer, settings);
    // Tests the stored offer, which after a repeated Init may differ from the argument.
    if (IsLevelOffer(*_specialOffer)) return;
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (hud) hud->HideBottomElements();
    UIPackBankPopup* bank = SpecialOfferSO::HostBank();
    // The bank is opened before the pack it hosts; an already visible one is left as it is.
    if (bank && !bank->IsWindowVisible()) bank->OpenWindow([] {});
    if (hud) hud->ShowBottomElements();
    OpenWindow();
}

void UIBaseSpecialOfferPopup::OpenWindow() {
    UIBaseWindow::OpenWindow();
    Core::Instance()->SpecialOffers()->ReportSpecialOfferWindowStateChange(true);
}

void UIBaseSpecialOfferPopup::CloseWindow() {
    if (!_specialOffer) return;
    if (IsLevelOffer(*_specialOffer)) {
        UIBaseWindow::CloseWindow();
        ReportClosed();
        return;
    }
    // For other offers the request is dropped and the pack stays in the bank.
    if (!_specialOffer->OneTimePurchase) return;
    UIBaseWindow::CloseWindow();
    // A pack with no bank above it simply closes.
    if (auto* bank = gameObject().GetComponentInParent<UIPackBankPopup>()) bank->RemovePack(*this);
    ReportClosed();
}

void UIBaseSpecialOfferPopup::CloseWindowByButton() {
    if (_specialOffer && _specialOffer->OneTimePurchase)
        CloseWindow();
    else
        UIBaseWindow::CloseWindow();
}

void UIBaseSpecialOfferPopup::UpdateElements() {
    if (!_specialOffer || !_specialOfferSO) return;
    // Passing the offer's own flags asks whether it is still available where it is sold.
    // CloseWindow may decline, and the texts below are set either way.
    if (!_specialOffer->IsAvailableOnLocation(_specialOffer->LocationFlags)) CloseWindow();
    if (_titleTextElement) _titleTextElement->SetText(_specialOfferSO->GetLocalizedTitleText());
    if (_descriptionTextElement)
        _descriptionTextElement->SetText(_specialOfferSO->GetLocalizedDescriptionText());
}

void UIBaseSpecialOfferPopup::OnLanguageSwitch() {
    if (init) UpdateElements();
}

void UIBaseSpecialOfferPopup::OnBuyButtonClick() {
    if (!_specialOffer) return;
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    // Set before Use(), so the source is in place when the purchase begins. No active scene counts
    // as "Bubble".
    Core::Instance()->IapController()->CurrentSourceTypeID =
        scene && scene->name() == SceneNames::kIsland ? "Location" : "Bubble";
    _specialOffer->Use();
}

std::string UIBaseSpecialOfferPopup::PageContainer(int page) const {
    if (!_specialOffer) return {};
    // A page without an entry gives an empty string, the same as a pack without an offer.
    const auto found = _specialOffer->PageContainers.find(page);
    return found != _specialOffer->PageContainers.end() ? found->second : std::string();
}

void UIBaseSpecialOfferPopup::ReportOnce(const std::string& fault) {
    // insert reports false for a text already in the set; two different faults are thus logged
    // once each.
    if (!reported_.insert(fault).second) return;
    Engine::Debug::LogError("[ERROR] " + nameID + " >> " + fault);
}
