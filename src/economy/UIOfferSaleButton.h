#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class StoreSpecialOffer;

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

// The island HUD's one-time offer button: shown from bubble level 22 while the one-time offer runs and its
// product was never bought, with a hint arrow until the player first touched it or closed its popup.
class UIOfferSaleButton : public Engine::Component {
public:
    // The preference that exists (1) once the player has seen the offer.
    static constexpr const char* kArrowPreference = "OfferArrow";
    static constexpr int kFirstLevel = 22;
    // The folder of bundle "commonresources" that holds the icon.
    static constexpr const char* kIconFolder = "UI";

    // Refreshes the button; at level 22 with a winning streak the popup opens once by itself.
    void CheckActive();
    void ClickOnTheButton();
    // No purchase of the one-time offer's product is in the history.
    bool NoBuying() const;
    bool IsShown() const;

    Engine::Ref<Engine::UI::CanvasGroup> Group;
    Engine::Ref<Engine::UI::Image> Icon;
    std::string IconName = "OfferSaleButton";
    Engine::Ref<Engine::GameObject> arrow;
    StoreSpecialOffer* SOOneTime = nullptr;

private:
    void Show(bool shown);
    void SetArrow(bool shown);
};
