#pragma once

#include <functional>
#include <string>

#include "ui/PopupsDatabase.h"
#include "ui/UISimplePopupWindow.h"

// The connection-problem popup of the persistent window manager. A close destroys it, except the close of
// the first-load form's play button, which runs OnCloseComplete and keeps the window for the next opening.
class UILostConnectionPopup : public UISimplePopupWindow {
public:
    using UISimplePopupWindow::CloseWindow;
    using Callback = std::function<void(PopupCallbackParameters)>;

    // Adds the popup's template ("LostConnection": title, one button, fade in and out) to the database.
    static void AddTemplate(PopupsDatabase& database);

    // A download failed; the result asks for a retry.
    void OpenPopupCheckConnection(Callback callback);
    // The first start could not load the game data.
    void OpenPopupFirstLoad(Callback callback);
    // The first start found no content; the play button's close runs onCloseComplete.
    void OpenPopupFirstLoad(std::function<void()> onCloseComplete);
    void OpenPopupCheckConnectionFB(Callback callback);
    void OpenPopupWaitForIAPInitialized(Callback callback);
    void OpenPopupSomethingWentWrong(Callback callback);
    // The button of the first-load form.
    void ClickOnPlayButton();
    void CloseWindow() override;
    // Asks the persistent window manager to destroy the popup.
    void DestroyWindow();

    std::function<void()> OnCloseComplete;

private:
    void Open(const std::string& variant, const char* titleKey, const char* buttonKey, Callback callback);
};
