/*
 * Keeps a single sale badge on the HUD. ShowNotification reuses the badge if it already belongs to
 * the offer, and otherwise clears the container and adds one that GetInstance makes from the
 * template named in the offer's settings. A tap hides the badge and then asks the offers
 * controller to show the offer.
 */
#include "economy/UISaleNotification.h"

#include <memory>

#include "core/Core.h"
#include "economy/SpecialOfferSO.h"
#include "economy/SpecialOffersController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"

void UISaleNotificationElement::OnOriginSet() {
    if (_percentTextElement && _origin)
        _percentTextElement->SetText(_origin->Percent > 0 ? _origin->GetPercentText() : std::string());
}

void UISaleNotificationElement::OnIconClick() {
    gameObject().SetActive(false);
    if (_origin) Core::Instance()->SpecialOffers()->ShowSpecialOffer(*_origin);
}

// The pointer made here shares no ownership, so the offer must outlive the badge that refers to
// it.
void UISaleNotificationContainer::ShowNotification(SpecialOffer& offer) {
    // The controller owns its offers: the badge only points at one.
    const OriginPtr origin(std::shared_ptr<void>(), &offer);
    if (!Contains(origin)) {
        Clear();
        if (!Add(origin)) return;
    }
    // Needed for a kept badge too: a tap or HideNotification may have switched it off.
    GetByOrigin(origin)->gameObject().SetActive(true);
}

void UISaleNotificationContainer::HideNotification() {
    Foreach([](UISaleNotificationElement* element) {
        if (element) element->gameObject().SetActive(false);
    });
}

UISaleNotificationElement* UISaleNotificationContainer::GetInstance(const OriginPtr& origin) {
    const std::shared_ptr<SpecialOfferSO> settings =
        Core::Instance()->SpecialOffers()->GetSpecialOfferSO(*origin);
    // Without settings the name is empty, which skips the template lookup and ends in the logged
    // null.
    const std::string name = settings ? settings->saleNotificationName : std::string();
    auto* element = !name.empty() && Engine::Templates::Has(name)
                        ? Engine::Instantiate(name)->GetComponent<UISaleNotificationElement>()
                        : nullptr;
    if (!element)
        Engine::Debug::LogError("[ERROR] UISaleNotificationContainer >> no sale template for offer " +
                                origin->Id);
    return element;
}
