#pragma once

#include "ui/UIPopupWindow.h"

// The island's popup when every main level is done; it stays with the island's windows when it closes.
class UIMaxBubblesLevelPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIMaxBubblesLevelPopup";
};
