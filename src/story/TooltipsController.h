#pragma once

#include "engine/Log.h"

// Tooltips of the island ("Tooltips"); the tooltip asset cannot be loaded yet, so the list is empty.
class TooltipsController {
public:
    // Shows the first tooltip whose condition is ready.
    void ShowTooltip() {
        Engine::Debug::Log("ShowTooltip");
        Engine::Debug::LogError("TOOLTIPS IS NULL OR EMPTY");
    }
};
