#pragma once

#include "ui/UIPopupWindow.h"

// The siege's reward popup; its rewards are still to come.
class UIBanditRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIBanditRewardPopup";
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }

    // The siege progress whose reward is shown.
    void SetData(int progress) { this->progress = progress; }

    int progress = 0;
};
