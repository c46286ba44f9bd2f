#pragma once

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The tower of levels' popup, shown instead of the level task window past the last main level.
class UITheTowerOfLevelsPopup : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UITheTowerOfLevelsPopup";
};
