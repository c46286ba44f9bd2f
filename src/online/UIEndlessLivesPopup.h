#pragma once

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The popup of the hearts button while endless hearts are active.
class UIEndlessLivesPopup : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIEndlessLivesPopup";
};
