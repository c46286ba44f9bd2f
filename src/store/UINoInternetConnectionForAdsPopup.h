#pragma once

#include "ui/UIPopupWindow.h"

// Tells the player that videos need a connection.
class UINoInternetConnectionForAdsPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UINoInternetConnectionForAdsPopup";
};
