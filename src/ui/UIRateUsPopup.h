#pragma once

#include "ui/PopupsDatabase.h"
#include "ui/UIPopupWindow.h"

// The rate-us prompt: its rate button opens the store page, remembers that the player rated and stays open.
class UIRateUsPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "RateUsPopup";
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Adds the popup's template ("RateUsPopup": title, description, rate and close buttons).
    static void AddTemplate(PopupsDatabase& database);

    void OpenWindow() override;
    void RateUsAction();
    void RateUsAnalytics();
    void CloseWindow() override;
    void DestroyWindow();
};
