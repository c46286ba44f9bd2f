#pragma once

#include "ui/UIPopupWindow.h"

// The popup that grants the rewarded video's reward; the reward itself is still to come.
class UIThanxForWatching : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIThanxForWatching";
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }
};
