#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "events/AssaultOnVillageBalance_SO.h"
#include "ui/UIBaseWindow.h"

// The chest of the siege's third or fifth level: one weighted pack of the balance, coins and a booster. A
// tap opens the chest; its rewards fly to the island HUD, and the grant marks the chest taken and clears the
// waiting flag in the same write. Closing after the fifth chest starts the siege's run again; after the
// third the map opens again. The window refuses to close, the back key too, until the grant.
class UIBanditRewardPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIBanditRewardPopup";
    static constexpr const char* kChestAnimation = "animation";
    static constexpr float kChestSeconds = 1;
    static constexpr float kCellsSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.5f;
    // The preference key of the day whose run was finished last.
    static constexpr const char* kEventKey = "Event";

    UIBanditRewardPopup() : REWARD_LEVEL_A(3), REWARD_LEVEL_B(5) {}

    static void BuildTemplate(Engine::GameObject& root, UIBanditRewardPopup& popup);

    // Chooses the chest of the siege level (3 or 5) and draws its pack; any other level changes nothing.
    void SetData(int level);
    using UIBaseWindow::OpenWindow;
    void OpenWindow() override;
    using UIBaseWindow::CloseWindow;
    void CloseWindow() override;
    void CloseWindow(std::function<void()> onComplete) override;
    BackKey OnBackKey() override { return BackKey::Taken; }
    // The tap on the chest; once per window.
    void GetReward();
    static void OpenEventSiegePopup();

    const std::vector<BanditReward>& Rewards() const { return rewards; }
    int CurrentChestIndex() const { return currentChestIndex; }
    bool IsGranted() const { return _granted; }

    Engine::Ref<Engine::GameObject> root;
    std::string template_ = "ChestRewardItem";
    std::array<Engine::Ref<Engine::SkeletonAnimation>, 2> _chestAnimations;
    std::array<Engine::Ref<Engine::UI::CanvasGroup>, 2> _rewardButtons;
    Engine::Ref<Engine::GameObject> _parentForRewardTarget;
    Engine::Ref<Engine::GameObject> _tapOnTheChestText;
    std::string _coinPrefab;
    std::string _heartPrefab;
    // NorvanesBolt, DragonsBreath, WindFlow.
    std::vector<std::string> _boostersPrefabs;
    std::function<void()> OnCloseWindowOpenOtherWindow;
    const int REWARD_LEVEL_A;
    const int REWARD_LEVEL_B;

private:
    Engine::Routine ChestAnimationRoutine(int index);
    Engine::Routine WaitForPlay();
    // Grants the rewards, marks the chest and clears the waiting flag, in one write.
    void ApplyGifts();
    void CloseWindowEvents();
    void EventQuestAnalytics() const;

    std::vector<Engine::Ref<Engine::GameObject>> childs;
    std::vector<BanditReward> rewards;
    bool alreadyClick = false;
    bool _granted = false;
    int currentChestIndex = 0;
    std::vector<Engine::Tween> _startedTweens;
    Engine::RoutineHandle waitForPlay;
};
