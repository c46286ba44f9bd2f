#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "ui/UIPopupWindow.h"

class GameController;
class StorageController;

// One level of the siege's map: its active mark and the path piece leading to it.
class UISiegeMapCheckpoint : public Engine::Component {
public:
    void Init() { _isWasInited = true; }
    void ActivateCheckpoint(bool state) {
        if (_activeCheckpoint) _activeCheckpoint->SetActive(state);
        if (_pathPiece) _pathPiece->SetActive(state);
    }
    bool IsActive() const { return _activeCheckpoint && _activeCheckpoint->activeSelf(); }

    Engine::Ref<Engine::GameObject> _activeCheckpoint;
    Engine::Ref<Engine::GameObject> _pathPiece;
    bool _isWasInited = false;
};

// The siege's map: a checkpoint per siege level, in playing order, lit for the won ones, and the play
// button. At the third and the fifth level a due chest plays on the map, which then closes into the chest's
// window; closes are refused while it plays and Play is hidden while a chest is due.
class UIEventSiegePopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIEventSiegePopup";
    static constexpr int kCheckpoints = 5;
    static constexpr float kChestWait = 1.25f;
    static constexpr float kChestSeconds = 1.5f;
    static constexpr const char* kChestAnimation = "animation";
    static constexpr const char* kTaskId = "Bandits_{0}";

    UIEventSiegePopup() : REWARD_LEVEL_A(3), REWARD_LEVEL_B(5) {}

    static void BuildTemplate(Engine::GameObject& root, UIEventSiegePopup& popup);
    // A chest is due at that progress: the third's or the fifth's, not yet taken.
    static bool IsChestDue(int progress);

    using UIPopupWindow::OpenWindow;
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    void CloseWindow(std::function<void()> onComplete) override;
    BackKey OnBackKey() override;
    void ClickOnPlayButton();

    const std::vector<Engine::Ref<UISiegeMapCheckpoint>>& GetCheckpoints() const { return _checkpoints; }

    std::array<Engine::Ref<Engine::SkeletonAnimation>, 2> _chestAnimations;
    std::vector<Engine::Ref<UISiegeMapCheckpoint>> _checkpoints;
    Engine::Ref<Engine::GameObject> _buttonPlay;
    const int REWARD_LEVEL_A;
    const int REWARD_LEVEL_B;
    int siegeLevel = 0;
    bool cantCloseWindow = false;

private:
    void CheckButtonPlayState();
    void UpdatePath();
    Engine::Routine WaitForTime();
    void OpenRewardPopup() const;
    static void Callback_CanStartBubbleLevel();
    static void EventQuestAnalytics();
    void SwitchOffCheckpoints();

    GameController* _gameController = nullptr;
    StorageController* _storageController = nullptr;
};
