#pragma once

#include <functional>

#include "engine/Component.h"

// The island HUD's elements of the online services; the social layer is still to come, so they only keep
// their place in the HUD's checks.

// The social login button.
class UILocationFacebookButton : public Engine::Component {
public:
    void CheckActive() {}
};

// The HUD's panel of pending lives requests.
class UINotificationsPanel : public Engine::Component {
public:
    // Subscribes to the request counters.
    void Init() { subscribed = true; }
    void Unsubscribe() { subscribed = false; }

    bool subscribed = false;
};
