#pragma once

#include "engine/Component.h"
#include "ui/UIPopupWindow.h"

// The daily bonus window; its day rewards are still to come.
class UIDailyBonusNewPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIDailyBonusNewPopup";

    // Whole days between the timestamp and the day of the last daily bonus.
    static int GetDeltaDays(int timestamp);
    // Whole days between the timestamp and the last automatic showing.
    static int GetDelta_AutoShowedDays(int timestamp);

    // True while its reward is being revealed.
    bool IsRewardOpening() const { return isRewardOpening; }
    // The back key closes it, but not while its reward is being revealed.
    BackKey OnBackKey() override {
        if (IsRewardOpening()) return BackKey::Taken;
        CloseWindow();
        return BackKey::Closed;
    }

    bool isRewardOpening = false;
};

// The HUD's daily bonus button.
class DailyBonusButton : public Engine::Component {
public:
    void Init() {}
    void CheckShow() {}

    bool CanShow = false;
};
