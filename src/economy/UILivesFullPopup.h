#pragma once

#include "ui/IslandWindows.h"

// The popup of the hearts button while the hearts are full; destroyed once closed.
class UILivesFullPopup : public UIButtonOpenedPopup<UILivesFullPopup> {
public:
    static constexpr const char* kWindowName = "UILivesFullPopup";
};
