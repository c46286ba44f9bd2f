#pragma once

#include "core/model/BoosterType.h"
#include "ui/UIPopupWindow.h"

// The popup that presents a booster unlocked by the level just won; its grant is still to come.
class UIBoosterUnlockedPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIBoosterUnlockedPopup";

    BoosterType type = BoosterType::NorvanesPower;
};
