#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/settings/DailyBonusContainer.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIThanxForWatching;

// A chest of the thanks-for-watching window. The first tap on the window opens a copy of one chest: it
// grows, bursts open, shows the reward, the reward flies to the island HUD and the window closes. The
// window grants and saves the reward at the tap.
class RewardBonus : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "RewardBonus";
    // The grow step: scale added per step, the seconds between steps and the scale it stops at.
    static constexpr float kGrowStep = 0.02f;
    static constexpr float kGrowWait = 0.02f;
    static constexpr float kGrownScale = 1.2f;
    static constexpr float kOpenSeconds = 1;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr int kMostFlyers = 4;
    static constexpr float kFlyerSeconds = 0.1f;
    static constexpr float kFlyerGap = 0.2f;
    static constexpr float kPathShare = 0.65f;
    static constexpr float kPathLeft = 1.5f;
    static constexpr float kAfterFlight = 1.5f;

    // Views of _goItems by position.
    enum View { HeartsView = 0, EndlessHeartsView = 1, CoinsView = 2, BoosterView = 3 };

    // Stores both, shows the closed chest with its reward view, and takes the taps on the window's
    // background.
    void Init(const DailyBonusContainer& container, UIThanxForWatching* owner);
    // Chooses the reward view by the container's name; a name outside the rewards keeps the choice.
    void SetData(const DailyBonusContainer& container);
    // The tap: the first of the window opens a copy of this chest and has the window save the reward.
    void Apply();
    void CloseReward(const std::function<void()>& onComplete);

    // The flyers a reward sends: the coins' amount up to four, one of any other reward.
    static int FlyCount(const DailyBonusContainer& container);
    // The flyer template of a reward other than coins (coins fly as _coinPrefab).
    static std::string FlyerTemplate(const std::string& reward);

    const DailyBonusContainer& Container() const { return _container; }
    Engine::UI::CanvasGroup* Item() const { return _goItem.Get(); }
    Engine::GameObject* TempBonus() const { return tempBonus.Get(); }

    Engine::Ref<Engine::UI::Text> count;
    Engine::Ref<Engine::UI::Text> endlessHearts;
    Engine::Ref<Engine::GameObject> tr;
    Engine::Ref<Engine::GameObject> _goChest;
    Engine::Ref<Engine::GameObject> _animChest;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _goItems;
    // NorvanesBolt, DragonsBreath, WindFlow.
    std::vector<std::string> boosterSprites;
    Engine::Ref<Engine::UI::Image> boosterImage;
    Engine::Ref<Engine::UI::Image> coinsImage;
    std::string _coinPrefab;
    Engine::Ref<UIThanxForWatching> window;

private:
    void StartScaleBonus();
    void StartAppear();
    void CompleteReciveBonus();
    Engine::Routine Scale(bool up);
    Engine::Routine StartReciveBonus();
    Engine::Routine FlyRewardAnimationsRoutine(std::function<void()> onComplete);
    Engine::Routine RewardToTarget(Engine::Ref<Engine::GameObject> target, int flyCount, float delay);

    DailyBonusContainer _container;
    Engine::Ref<Engine::UI::CanvasGroup> _goItem;
    std::vector<Engine::Tween> _startedTweens;
    Engine::Ref<Engine::GameObject> tempBonus;
    Engine::RoutineHandle scale;
    Engine::RoutineHandle startRecive;
    Engine::Subscription _tap = 0;
};
