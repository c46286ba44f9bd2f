#pragma once

#include "ui/UIPopupWindow.h"

// The siege's win popup after its third and fifth levels; its content is still to come.
class UIEventSiegeWinPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIEventSiegeWinPopup";
};
