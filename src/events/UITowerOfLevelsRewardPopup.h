#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "events/TowerOfLevelsBalance_SO.h"
#include "ui/UIBaseWindow.h"

// The floor chest of the tower of levels: endless hearts and, by a roll of 0 to 100, coins or a booster.
// A tap opens it; its rewards fly to the island HUD, and the grant completes the floor (the next floor,
// its levels and progress cleared) in the same write. Until that write the window refuses to close, the
// back key too.
class UITowerOfLevelsRewardPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UITowerOfLevelsRewardPopup";
    static constexpr const char* kChestAnimation = "animation";
    static constexpr float kChestSeconds = 2;
    static constexpr float kCellsSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.25f;
    static constexpr int kMostRoll = 100;

    static void BuildTemplate(Engine::GameObject& root, UITowerOfLevelsRewardPopup& popup);

    // Draws the rewards: the roll, then the balance's rewards for it.
    void SetData();
    // The rewards of that roll; none without the balance asset.
    void SetData(int roll);
    using UIBaseWindow::OpenWindow;
    void OpenWindow() override;
    using UIBaseWindow::CloseWindow;
    void CloseWindow() override;
    void CloseWindow(std::function<void()> onComplete) override;
    BackKey OnBackKey() override { return BackKey::Taken; }
    // The tap on the chest; once per window.
    void GetReward();

    const std::vector<TowerOfLevelsReward>& Rewards() const { return _rewards; }
    bool IsGranted() const { return _granted; }

    Engine::Ref<Engine::GameObject> root;
    std::string template_ = "ChestRewardItem";
    Engine::Ref<Engine::SkeletonAnimation> _chestAnimation;
    Engine::Ref<Engine::UI::CanvasGroup> _rewardButton;
    Engine::Ref<Engine::GameObject> _parentForTargetObject;
    Engine::Ref<Engine::GameObject> _tapOnTheChestText;
    std::string _coinPrefab;
    std::string _heartPrefab;
    // NorvanesBolt, DragonsBreath, WindFlow.
    std::vector<std::string> _boostersPrefabs;
    std::function<void()> OnCloseWindowOpenOtherWindow;

private:
    Engine::Routine ChestAnimationRoutine();
    Engine::Routine WaitForPlay();
    // Grants the rewards and completes the floor, in one write.
    void ApplyGifts();
    void CloseWindowEvents();

    bool _alreadyClicked = false;
    bool _granted = false;
    int _random = 0;
    std::vector<TowerOfLevelsReward> _rewards;
    std::vector<Engine::Ref<Engine::GameObject>> _childs;
    std::vector<Engine::Tween> _startedTweens;
    Engine::RoutineHandle _waitForPlay;
};
