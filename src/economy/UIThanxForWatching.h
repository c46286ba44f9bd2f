#pragma once

#include <vector>

#include "core/settings/DailyBonusContainer.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIPopupWindow.h"

class RewardBonus;

// The window after a rewarded video: its chests show the drawn reward hidden, and the first tap on the
// window grants it, saves, and opens one chest.
class UIThanxForWatching : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIThanxForWatching";

    static void BuildTemplate(Engine::GameObject& root, UIThanxForWatching& window);

    using UIPopupWindow::OpenWindow;
    // Marks the reward pending and saves, draws it from "AD_Reward_Balance" and hands it to every chest.
    void OpenWindow() override;
    // Grants the drawn reward by its name (coins without the HUD's count), clears the pending mark and
    // saves, in one write.
    void SaveRewardResult();
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }

    const DailyBonusContainer& Reward() const { return _reward; }

    Engine::Ref<Engine::UI::Button> BackgroundButton;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::GameObject> TapOnTheChestText;
    std::vector<Engine::Ref<RewardBonus>> chests;
    bool isOneClick = false;

private:
    DailyBonusContainer _reward;
};
