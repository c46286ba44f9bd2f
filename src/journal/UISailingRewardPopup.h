#pragma once

#include "engine/Event.h"
#include "ui/UIPopupWindow.h"

// The drakkar voyage's reward popup; its rewards are still to come.
class UISailingRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UISailingRewardPopup";
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }

    // Raised once the voyage's rewards were granted.
    Engine::Event<> OnRewardWasReceived;
};
