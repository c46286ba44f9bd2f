#pragma once

#include "ui/IslandWindows.h"

// The popup of the hearts button while endless hearts are active; destroyed once closed.
class UIEndlessLivesPopup : public UIButtonOpenedPopup<UIEndlessLivesPopup> {
public:
    static constexpr const char* kWindowName = "UIEndlessLivesPopup";
};
