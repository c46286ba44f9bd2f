#pragma once

#include "ui/UIPopupWindow.h"

// The magic chest's reward popup; its rewards are still to come.
class UIChestReward : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIChestReward";
};
