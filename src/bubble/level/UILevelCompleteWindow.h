#pragma once

#include "ui/UIPopupWindow.h"

// The level's complete window, opened at the end of the win; the HUD makes it from its template.
class UILevelCompleteWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UILevelCompleteWindow";
};
