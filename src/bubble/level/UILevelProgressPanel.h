#pragma once

#include <string>
#include <vector>

#include "core/content/LevelTaskObject.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GunController;

// The level HUD's top panel: the moves left and the goal's counter with its icon, dimmed while the player
// aims. It plays the win: the hero's victory, every move left turned into a coin on top of a base of 15 (20
// with the totem's booster in the gun), the end of play and the level complete window.
class UILevelProgressPanel : public Engine::Component {
public:
    static constexpr int kBaseCoins = 15;
    static constexpr int kTotemBaseCoins = 20;
    static constexpr int kPigWarningSteps = 5;
    static constexpr float kDimmedAlpha = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kPulseSeconds = 0.2f;
    static constexpr float kConvertDelay = 1.0f;
    static constexpr float kCoinStepSeconds = 0.05f;
    static constexpr float kWindowDelay = 1.6f;

    // At every level start and retry: ends a running win, binds the level's gun (once per gun) and the
    // level's goal.
    void Init();
    // The gun's moves left; at exactly 5 with the goal open the HUD's pig warns.
    void SetStepsCount(int steps);
    // Binds the panel to the running level's goal of that kind; a kind outside the four does nothing.
    void SetTargets(Bubble::Target::TargetType type);
    // The goal counter.
    void SetTargets(int count);
    // A turtle has arrived: the goal is tested for completion and the counter pulses.
    void SetTargetsForTurtles(int count, int need);
    void SetTaskPresetToContainer(int id, int count, int need);
    // The listed groups fade to 0.3 (isHide) or back to 1.
    void SetHalphAlpha(bool isHide);
    // The goal's reached event: starts the win once.
    void Reached();
    // After the hero's "Win": the coin counter and the conversion; nothing once a level start has ended the
    // win.
    void Continue();
    // Adds coins to the counter's number.
    void SetCoinsAfterTargetReached(int coins);
    // The icon's and counter's pulse.
    void DoEffect(int count, int need);

    Engine::Ref<Engine::UI::Text> MovesCountLabel;
    Engine::Ref<Engine::UI::Text> targetLabel;
    Engine::Ref<Engine::UI::Image> targetImage;
    // The goal's word over its counter ("Bubbles", "Turtles", ...), the coins' once the goal is reached.
    Engine::Ref<Engine::UI::Text> targetCaption;
    Engine::Ref<GunController> _hand;
    // Carries the goal's UICollectTaskInfo.
    Engine::Ref<Engine::GameObject> target;
    std::string coinsSprite;
    Engine::Ref<Engine::GameObject> congratulation;
    Bubble::Target::TargetType targetType = Bubble::Target::TargetType::DestroyAllBubbles;
    // The win's coin total, read by the level complete window.
    int coinsCount = 0;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> groups;
    bool isNqInHand = false;
    bool isReached = false;
    Engine::RoutineHandle convert;

private:
    Engine::Routine ConvertBebblesToCoin();
    Engine::Routine Pulse(int count, int need);
    Engine::Subscription stepsSubscription_ = 0;
    Engine::RoutineHandle pulse_;
};
