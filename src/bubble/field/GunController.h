#pragma once

#include "engine/Component.h"

// The level's gun; for now only its goal flag.
class GunController : public Engine::Component {
public:
    // The running level's goal has been reached.
    bool isCompleteTarget = false;
};
