#pragma once

#include "ui/UIPopupWindow.h"

// The magic chest's reward popup; its rewards are still to come.
class UIChestReward : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIChestReward";
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }
};
