#pragma once

#include <string>

#include "economy/SpecialOffer.h"
#include "engine/Object.h"
#include "ui/UIContainer.h"
#include "ui/UIObject.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

// The HUD's sale badge of one offer: its percent; a tap hides it and shows the offer.
class UISaleNotificationElement : public UIObject<SpecialOffer> {
public:
    void UpdateElement() {}
    void OnIconClick();

    Engine::Ref<Engine::UI::Text> _percentTextElement;

protected:
    // The offer's percent text when it is above 0, else the empty text.
    void OnOriginSet() override;
};

// The HUD's sale badges: one offer at a time, by offer id.
class UISaleNotificationContainer : public UIContainer<UISaleNotificationElement, SpecialOffer> {
public:
    std::string GetKey(const OriginPtr& origin) const override { return origin->Id; }
    // Replaces a badge of another offer by the offer's, then shows it.
    void ShowNotification(SpecialOffer& offer);
    void HideNotification();
    // The badge from the offer's notification template; null (logged) without one.
    UISaleNotificationElement* GetInstance(const OriginPtr& origin) override;
};
