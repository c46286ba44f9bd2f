#pragma once

#include "ui/UIBaseWindow.h"

// The quit-game popup of the island.
class UIQuitGamePopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIQuitGamePopup";
};
