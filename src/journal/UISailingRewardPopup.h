#pragma once

#include "ui/UIPopupWindow.h"

// The drakkar voyage's reward popup; its rewards are still to come.
class UISailingRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UISailingRewardPopup";
};
