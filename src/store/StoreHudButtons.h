#pragma once

#include "engine/Component.h"

// The island HUD's button of the store; its features are still to come, so it only keeps
// its place in the HUD's checks.

// The one-time offer button.
class UIOfferSaleButton : public Engine::Component {
public:
    void CheckActive() {}
};
