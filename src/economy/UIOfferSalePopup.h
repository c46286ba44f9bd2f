#pragma once

#include "ui/UIPopupWindow.h"

// The one-time special offer popup; its offer content is still to come.
class UIOfferSalePopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIOfferSalePopup";
};
