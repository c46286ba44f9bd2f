#pragma once

#include <functional>

#include "ui/PopupsDatabase.h"
#include "ui/UISimplePopupWindow.h"

// The connection-problem popup of the persistent window manager. A close destroys it, except the close of
// the first-load form's play button, which runs OnCloseComplete and keeps the window for the next opening.
class UILostConnectionPopup : public UISimplePopupWindow {
public:
    using UISimplePopupWindow::CloseWindow;

    // Adds the popup's template ("LostConnection": title, one button, fade in and out) to the database.
    static void AddTemplate(PopupsDatabase& database);

    // A download failed; the result asks for a retry.
    void OpenPopupCheckConnection(std::function<void(PopupCallbackParameters)> callback);
    // The first start found no content; the play button's close runs onCloseComplete.
    void OpenPopupFirstLoad(std::function<void()> onCloseComplete);
    // The button of the first-load form.
    void ClickOnPlayButton();
    void CloseWindow() override;

    std::function<void()> OnCloseComplete;
};
