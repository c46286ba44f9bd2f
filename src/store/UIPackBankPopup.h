#pragma once

#include "ui/UIPopupWindow.h"

// The island's bank popup; its packs and offers are still to come.
class UIPackBankPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIPackBankPopup";
};
