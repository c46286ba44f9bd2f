#pragma once

#include <vector>

#include "engine/Component.h"

// The level's gun: its flags, move counter and the colours it deals.
class GunController : public Engine::Component {
public:
    // The running level's goal has been reached.
    bool isCompleteTarget = false;
    // A booster is in the hand.
    bool isBeBooster = false;
    // The totem's booster is charging into the hand.
    bool isCharge = false;
    // A fired booster's effect is still running.
    bool isBoosterFlyed = false;
    // Moves left.
    int StepsCount = 0;
    // Colours the gun deals (the level's colours still on the field).
    std::vector<int> avaliableColors;
};
