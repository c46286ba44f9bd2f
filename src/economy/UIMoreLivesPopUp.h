#pragma once

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The island popup that offers more lives when a level cannot start without a heart; Accepted asks the
// opener to try again. Its content (lives for coins, a video, friends) is still to come.
class UIMoreLivesPopUp : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIMoreLivesPopUp";
};
