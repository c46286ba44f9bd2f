#pragma once

#include "ui/PopupsDatabase.h"
#include "ui/UIPopupWindow.h"

// The quit confirmation of the island: its quit button saves and quits, its close destroys it through the
// island window manager.
class UIQuitGamePopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "QuitGamePopup";
    using UIPopupWindow::CloseWindow;

    // Adds the popup's template ("QuitGamePopup": title, description, quit and stay buttons).
    static void AddTemplate(PopupsDatabase& database);

    void EndGameAction();
    void CloseWindow() override;
    void DestroyWindow();
};
