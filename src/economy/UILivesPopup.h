#pragma once

#include "ui/UIPopupWindow.h"

// Base of the more-lives popup: the friends' buttons close it, then open the friend windows.
class UILivesPopup : public UIPopupWindow {
public:
    using UIPopupWindow::CloseWindow;

    // Closes, then opens the window for sending lives to friends.
    virtual void SendLives();
    // Closes, then opens the window for asking friends for lives.
    virtual void AskForLives();
};
