#pragma once

#include "ui/UIPopupWindow.h"

// The dragon's tricks popup, opened by a tap on the dragon; its carousel of tricks is still to come.
class UIDragonTricksPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIDragonTricksPopup";
};
