#pragma once

#include "ui/UIPopupWindow.h"

// The tower of levels' reward popup; its rewards are still to come.
class UITowerOfLevelsRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UITowerOfLevelsRewardPopup";
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }
};
