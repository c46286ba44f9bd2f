#pragma once

#include "engine/Component.h"

// The island HUD's buttons of the store and the videos; their features are still to come, so they only keep
// their place in the HUD's checks.

// The one-time offer button.
class UIOfferSaleButton : public Engine::Component {
public:
    void CheckActive() {}
};

// The rewarded-video button.
class UIAdvertismentButton : public Engine::Component {
public:
    void Init() {}
    void CheckShow() {}
};
