#pragma once

#include "online/FacebookActions.h"
#include "ui/IslandWindows.h"

// The popup of the hearts button while endless hearts run: the friends' buttons close it, then open the
// friend windows. Destroyed once closed.
class UIEndlessLivesPopup : public UIButtonOpenedPopup<UIEndlessLivesPopup> {
public:
    static constexpr const char* kWindowName = "UIEndlessLivesPopup";

    void OnButtonClick_Give() {
        CloseWindow([] { FacebookActions::TryOpenSendLives(); });
    }
    void OnButtonClick_Ask() {
        CloseWindow([] { FacebookActions::TryOpenAskLives(); });
    }
    void OnButtonClick_Close() { CloseWindow(); }
};
