#pragma once

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The HUD's runes popup; its content is still to come.
class UIRunesPopup : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIRunesPopup";
};
