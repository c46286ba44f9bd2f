#pragma once

#include "engine/Component.h"
#include "events/ChestUI.h"
#include "events/UIAllLevelCompleteButton.h"

// The island HUD's buttons of the special events: the magic chest, the tower of levels and find-the-pig.

// The find-the-pig button.
class FindThePigUI : public Engine::Component {
public:
    // Shows the button while the game is unlocked.
    void CheckEnabled() {}
};
