#pragma once

#include "ui/UIPopupWindow.h"

class PopupsDatabase;

// The thank-you popup after a purchase on the social network's payment pages; it closes by itself 20 s
// after it opened.
class UIThanksForPurchasePopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "ThanksForPurchasePopup";
    static constexpr float kShownSeconds = 20;

    static void AddTemplate(PopupsDatabase& database);
};
