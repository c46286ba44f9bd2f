#pragma once

#include <vector>

#include "core/settings/DailyBonusContainer.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "store/IAdsSource.h"
#include "ui/UIPopupWindow.h"

class RewardBonus;

// The window after a rewarded video: its chests show the drawn reward hidden, and the first tap on the
// window grants it, saves, and opens one chest. Destroyed once closed.
class UIThanxForWatching : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIThanxForWatching";

    static void BuildTemplate(Engine::GameObject& root, UIThanxForWatching& window);

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;
    // Opens for the video of that sender, whose Ad event goes with the reward: closes the journal, marks
    // the reward pending and saves, draws it anew from "AD_Reward_Balance" and hands it to every chest.
    void OpenWindow(Norvanes::ADS::ClickSender clickSender);
    // Opens without a sender (a reward left from an earlier run): no Ad event.
    void OpenWindow() override { OpenWindow(Norvanes::ADS::ClickSender::NONE); }
    // Restarts the HUD's attention animations, closes and is destroyed.
    void CloseWindow() override;
    // Grants the drawn reward by its name (coins without the HUD's count) with its reports, clears the
    // pending mark and saves, in one write.
    void SaveRewardResult();
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }

    const DailyBonusContainer& Reward() const { return _reward; }
    Norvanes::ADS::ClickSender Sender() const { return _clickSender; }

    Engine::Ref<Engine::UI::Button> BackgroundButton;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::GameObject> TapOnTheChestText;
    std::vector<Engine::Ref<RewardBonus>> chests;
    bool isOneClick = false;

private:
    // The grant by reward type and its reports; false for a type that is no reward.
    bool ApplyBonusesContainers();

    DailyBonusContainer _reward;
    Norvanes::ADS::ClickSender _clickSender = Norvanes::ADS::ClickSender::NONE;
};
