#pragma once

#include <functional>

#include "ui/UINoticePopup.h"

// Thanks the player for updating; a title, a line and "Close" for now. Its close opens the coins reward
// popup with the source "update".
class UIThanksForUpdatePopup : public UINoticePopup<UIThanksForUpdatePopup> {
public:
    static constexpr const char* kWindowName = "UIThanksForUpdatePopup";
    using UINoticePopup::CloseWindow;
    void CloseWindow(std::function<void()> onComplete) override;
};
