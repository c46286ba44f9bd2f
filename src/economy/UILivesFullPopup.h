#pragma once

#include "online/FacebookActions.h"
#include "ui/IslandWindows.h"

// The popup of the hearts button while the hearts are full, and after a video filled them: the friends'
// buttons close it, then open the friend windows. Destroyed once closed.
class UILivesFullPopup : public UIButtonOpenedPopup<UILivesFullPopup> {
public:
    static constexpr const char* kWindowName = "UILivesFullPopup";

    void ClickOnGiftButton() {
        CloseWindow([] { FacebookActions::TryOpenSendLives(); });
    }
    void ClickOnAskButton() {
        CloseWindow([] { FacebookActions::TryOpenAskLives(); });
    }
};
