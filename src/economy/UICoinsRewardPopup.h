#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_data/ProgressData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

// The island popup that hands out the coins of a one-off reward from a chest: a tap opens the chest, up to
// four coins fly to the HUD's coin counter while it counts up, and the close grants the coins, once per
// opening. "facebook_reward", "update" and "find_the_pig" are pending rewards: their flag in the save is
// raised from the opening to the grant, so that a reward whose popup never closed is offered again.
class UICoinsRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UICoinsRewardPopup";
    static constexpr const char* kChestAnimation = "animation";
    // The reward block grows by kScaleStep every kScaleTick seconds up to kScaleTop.
    static constexpr float kScaleTop = 1.2f;
    static constexpr float kScaleStep = 0.02f;
    static constexpr float kScaleTick = 0.02f;
    // The chest's animation, the amount shown before the coins fly, the gap between two coins and the
    // settling after the last one, in seconds.
    static constexpr float kChestSeconds = 1;
    static constexpr float kAmountSeconds = 0.3f;
    static constexpr float kCoinGap = 0.2f;
    static constexpr float kSettleSeconds = 1.15f;
    static constexpr int kMostCoins = 4;

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    static void BuildTemplate(Engine::GameObject& root, UICoinsRewardPopup& popup);
    // The pending flag of a source; null for a source without one.
    static bool ProgressData::*PendingFlag(std::string_view sourceId);
    // The coins that fly for a reward of that many coins.
    static int FlyingCoins(int coins);

    // Raises the source's pending flag, then opens with the coins set before. While an opening runs, the
    // request waits for its close and opens the popup again then.
    void OpenWindow(const std::string& sourceId);
    void OpenWindow() override;
    // The chest's tap: the first one of an opening starts the chest sequence.
    virtual void Apply();
    // Grants the opening's coins (once), lowers its pending flag and records the running version as the last
    // one rewarded, saved together; the back key reaches it too and stops a running sequence.
    void CloseWindow() override;
    // The end of the close: the island window manager destroys the popup.
    virtual void DestroyWindow();

    const std::string& SourceId() const { return _sourceId; }
    bool IsSequenceRunning() const { return _isOneClick && !_granted; }

    int Coins = 0;
    Engine::Ref<Engine::UI::Text> coinsCount;
    Engine::Ref<Engine::GameObject> templateTR;
    Engine::Ref<Engine::GameObject> _goChest;
    Engine::Ref<Engine::UI::CanvasGroup> _goItem;
    Engine::Ref<Engine::SkeletonAnimation> _animChest;
    Engine::Ref<Engine::UI::Image> _coinsImage;
    Engine::Ref<Engine::GameObject> _parentForRewardTarget;
    Engine::Ref<Engine::GameObject> _tapOnTheChestText;
    std::string _coinPrefab;

protected:
    // The opening's reward, granted once by the close.
    virtual void Grant();

private:
    struct Request {
        std::string sourceId;
        int coins = 0;
    };

    Engine::Routine Scale(bool up, std::function<void()> onComplete);
    Engine::Routine StartRecive(std::function<void()> onComplete);
    Engine::Routine FlyCoins(std::function<void()> onComplete);
    Engine::Routine PunchCounter(int count, float delay);
    void OpenChest();
    void EndSequence();
    // Stops the routines and tweens of the sequence and gives the HUD counter back.
    void StopSequence();
    void LiftTarget();
    void DropTarget();

    std::string _sourceId;
    bool _isOneClick = false;
    bool _granted = false;
    // The coins of the running opening.
    int _openedCoins = 0;
    Engine::RoutineHandle _scale;
    Engine::RoutineHandle _startRecive;
    Engine::RoutineHandle _punch;
    std::vector<Engine::Tween> _tweens;
    std::vector<Engine::Ref<Engine::GameObject>> _flyingCoins;
    // The HUD coin counter while it is lifted over the popup, with its place under its own parent.
    Engine::Ref<Engine::GameObject> _liftedTarget;
    Engine::Ref<Engine::GameObject> _targetParent;
    int _targetIndex = 0;
    // Openings asked for while this one runs.
    std::vector<Request> _waiting;
};
