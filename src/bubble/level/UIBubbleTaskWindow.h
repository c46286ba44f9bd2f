#pragma once

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The level task window before a level starts; its level start is still to come.
class UIBubbleTaskWindow : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIBubbleTaskWindow";
};
