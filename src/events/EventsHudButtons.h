#pragma once

#include "engine/Component.h"

// The island HUD's buttons of the special events; their features are still to come, so they only keep
// their place in the HUD's checks.

// The magic chest on the HUD.
class ChestUI : public Engine::Component {
public:
    static constexpr const char* kOpenedLog = "ChestUI >> the magic chest is asked to open";

    // Shows the chest's progress.
    void UpdateValues() {}
    // Nothing while a cut-scene runs or a HUD control is opening a window. With no rewards stored, the
    // chest's progress popup; else the oldest stored chest, whose window is still to come, so it is only
    // traced.
    void OpenChest();
};

// The find-the-pig button.
class FindThePigUI : public Engine::Component {
public:
    // Shows the button while the game is unlocked.
    void CheckEnabled() {}
};

// The button past the last main level.
class UIAllLevelCompleteButton : public Engine::Component {
public:
    void Init() {}
    // After a won tower level the tower moves on by one: the winning streak ends and the save is written.
    void CheckEnabled();
};
