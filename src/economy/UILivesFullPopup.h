#pragma once

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The popup of the hearts button while the hearts are full.
class UILivesFullPopup : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UILivesFullPopup";
};
