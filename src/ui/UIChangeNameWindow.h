#pragma once

#include "ui/UIPopupWindow.h"

// The settings window's name popup; its input is still to come.
class UIChangeNameWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIChangeNameWindow";
};
