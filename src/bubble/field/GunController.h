#pragma once

#include "engine/Component.h"

// The level's gun; for now its goal flag and move counter.
class GunController : public Engine::Component {
public:
    // The running level's goal has been reached.
    bool isCompleteTarget = false;
    // Moves left.
    int StepsCount = 0;
};
