#pragma once

#include "engine/GameObject.h"
#include "tutorial/FUEManager.h"

namespace FUE {

// Entry point of the guided tutorial.
class FUESystem {
public:
    FUESystem() = delete;

    // The step engine of the loaded scenes; none while no tutorial canvas exists.
    static Core::FUEManager* FUEManager() { return Engine::FindObjectOfType<Core::FUEManager>(); }
};

}  // namespace FUE
