#pragma once

#include "ui/UIPopupWindow.h"

// The level's pause window, opened by the HUD's pause button; the HUD makes it from its template.
class UIPauseWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIPauseWindow";
};
