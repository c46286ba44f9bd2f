#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

// One checkpoint of the tower's floor map: its lit mark and the path pieces leading to it.
class UITowerOfLevelsMapCheckpoint : public Engine::Component {
public:
    void ActivateCheckpoint(bool state);
    bool IsActive() const { return _activeCheckpoint && _activeCheckpoint->activeSelf(); }

    Engine::Ref<Engine::GameObject> _activeCheckpoint;
    std::vector<Engine::Ref<Engine::GameObject>> _pathPieces;
};

// The tower of levels' floor map: the floor's number, a checkpoint per level with the won ones and the next
// lit, and the play button, which draws the floor's levels at its first press and starts the next one.
// A complete floor plays its chest a second after opening and closes by itself into the floor chest's
// window. Closes and plays are refused while the map opens and while the chest plays.
class UITheTowerOfLevelsPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UITheTowerOfLevelsPopup";
    static constexpr const char* kTaskId = "TowerOfLevels";
    static constexpr int kTypeId = 4;
    static constexpr int kFloorLevels = 10;
    static constexpr int kCheckpoints = kFloorLevels + 1;
    static constexpr int kFirstLevel = 50;
    static constexpr float kChestWait = 1;
    static constexpr float kChestSeconds = 1.5f;
    static constexpr const char* kChestAnimation = "animation";

    static void BuildTemplate(Engine::GameObject& root, UITheTowerOfLevelsPopup& popup);
    // The floor's levels: the main levels from 50 to the cap shuffled, the first ten of them (all of them,
    // logged, for a cap below 59).
    static std::vector<int> DrawFloorNumbers(int maxBubblesLevel);

    using UIPopupWindow::OpenWindow;
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    void CloseWindowWithAction(std::function<void()> action);
    void ClickOnPlayButton();
    BackKey OnBackKey() override;

    std::vector<Engine::Ref<UITowerOfLevelsMapCheckpoint>> _checkpoints;
    Engine::Ref<Engine::SkeletonAnimation> _chestAnimation;
    Engine::Ref<Engine::UI::Text> _floorNumberText;
    Engine::Ref<Engine::GameObject> _playButton;
    int _currentLevel = 0;
    bool cantCloseWindow = false;

private:
    void UpdatePath();
    Engine::Routine WaitForTime();
    static void OpenRewardPopup();
    static void Callback_CanStartBubbleLevel();
    void SpecialEventAnalytics(const std::string& action) const;
};
