#pragma once

#include "core/helpers/MonoSingleton.h"

// The level scene's window manager and HUD. No level window exists yet, so the back key closes nothing.
class HUDController : public MonoSingleton<HUDController> {
public:
    static constexpr const char* kClassName = "HUDController";

    // Closes every open level window through its close-by-button path.
    void CloseAllOpenedWindow() {}
};
