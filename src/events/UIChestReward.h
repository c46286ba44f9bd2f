#pragma once

#include <string>
#include <vector>

#include "core/player_data/ProgressData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "ui/UIBaseWindow.h"

// The magic chest's window: the closed chest until a tap opens it; two seconds later the reward cells, whose
// rewards fly to the island HUD; then the grant, and the close. The grant and the removal of the opened
// chest from the save reach the file in one write. The back key is kept.
class UIChestReward : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIChestReward";
    static constexpr const char* kChestAnimation = "animation";
    static constexpr const char* kTutorial = "tutorial_8a";
    static constexpr float kRevealSeconds = 2;
    static constexpr float kCellsSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.35f;
    // The funnel's steps go out while this few chests have been opened.
    static constexpr int kFunnelOpenings = 1;

    static void BuildTemplate(Engine::GameObject& root, UIChestReward& window);

    // The rewards to show and to grant.
    void SetData(const std::vector<RewardData>& rewards);
    using UIBaseWindow::OpenWindow;
    void OpenWindow() override;
    // The tap on the chest; once per window.
    void GetReward();
    using UIBaseWindow::CloseWindow;
    void CloseWindow() override;
    BackKey OnBackKey() override { return BackKey::Taken; }

    std::vector<RewardData> rewardsList;
    Engine::Ref<Engine::GameObject> root;
    std::string template_ = "ChestRewardItem";
    Engine::Ref<Engine::GameObject> chest;
    Engine::Ref<Engine::SkeletonAnimation> _animChest;
    Engine::Ref<Engine::GameObject> _parentForTargetObject;
    Engine::Ref<Engine::GameObject> _tapOnTheChestText;
    std::string _coinPrefab;
    std::string _heartPrefab;
    // NorvanesBolt, DragonsBreath, WindFlow.
    std::vector<std::string> _boostersPrefabs;
    std::vector<Engine::Ref<Engine::GameObject>> childs;
    std::vector<RewardData> rewardsToApply;
    std::vector<Engine::Tween> _startedTweens;
    Engine::RoutineHandle waitForPlay;
    bool _alreadyClick = false;

private:
    Engine::Routine Reveal();
    Engine::Routine WaitForPlay();
    // Grants the rewards and takes the opened chest out of the save, in one write.
    void ApplyGifts();
    void SpecialEventAnalytics() const;
};
