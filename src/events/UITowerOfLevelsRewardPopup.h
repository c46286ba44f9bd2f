#pragma once

#include "ui/UIPopupWindow.h"

// The tower of levels' reward popup; its rewards are still to come.
class UITowerOfLevelsRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UITowerOfLevelsRewardPopup";
};
