#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/BoosterType.h"
#include "core/model/RewardType.h"
#include "core/settings/DailyBonusContainer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/RewardPieces.h"

class UICurrencyItem;
class UIDailyBonusNewPopup;
class UIGameController;

enum class DailyBonusElementStates { Unchecked = 0, Checked = 1, Current = 2, Locked = 3 };

// One day of the daily bonus window: its number, its reward's icon and amount, its frame by state, and the
// flight of its reward to the island HUD.
class DailyBonusElement : public Engine::Component {
public:
    // The flight: flyers at most, seconds per flyer, the path's bend to the left.
    static constexpr int kMostFlyers = 4;
    static constexpr float kFlyerSeconds = 0.1f;
    static constexpr float kPathLeft = 1.25f;
    static constexpr float kFlightSeconds = 1;
    static constexpr float kFlyerGap = 0.3f;
    static constexpr float kUnlockFlip = 0.2f;

    // The flyers a reward sends: one heart, else the amount up to four; none for an unknown name.
    static int FlyCount(const DailyBonusContainer& container);

    // Shows the reward panel, the day number, and the reward's icon and amount.
    void Init(const DailyBonusContainer& container, int elementId, UIDailyBonusNewPopup* popup);
    // Adds the state's marks; an unknown state is logged.
    void SwitchState(DailyBonusElementStates state);
    // The lock flips away and the gift frame flips in.
    void PlaySwitchStateToUnlockAnimation();
    // Flies the reward to its HUD target; onComplete runs a second after the last flyer set off.
    void StartGetReward(std::function<void()> onComplete);

    const DailyBonusContainer& Container() const { return _container; }
    int ElementId() const { return _elementId; }

    Engine::Ref<Engine::GameObject> _coins;
    Engine::Ref<Engine::GameObject> _heart;
    Engine::Ref<Engine::UI::Image> _booster;
    std::string _spriteBooster_A;
    std::string _spriteBooster_B;
    std::string _spriteBooster_C;
    Engine::Ref<Engine::UI::Text> _textCount;
    std::vector<Engine::Ref<Engine::UI::Text>> _textDayNumbers;
    Engine::Ref<Engine::GameObject> _rewardPanel;
    Engine::Ref<Engine::GameObject> _lockFrame;
    Engine::Ref<Engine::GameObject> _shine;
    Engine::Ref<Engine::GameObject> _check;
    Engine::Ref<Engine::UI::Image> _giftFrame;
    Engine::Ref<Engine::UI::Image> _dayLabel;
    std::string _spriteFrameBlue;
    std::string _spriteFrameGold;
    std::string _spriteLabelBlue;
    std::string _spriteLabelGold;
    std::string _coinAnimationPrefab;
    std::string _heartAnimationPrefab;
    // NorvanesBolt, DragonsBreath, WindFlow.
    std::vector<std::string> _boosterAnimationPrefabs;

private:
    Engine::Routine FlyRewardAnimationsRoutine(std::function<void()> onComplete);
    Engine::Routine RewardToTarget(Engine::Ref<Engine::GameObject> target, int flyCount, float punch);

    DailyBonusContainer _container;
    int _elementId = 0;
    Engine::Ref<UIDailyBonusNewPopup> dailyBonusPopup;
    std::vector<Engine::Tween> _startedTweens;
};

// A reward name of the daily bonus with its kind for the reports, its booster (NorvanesPower for none) and
// its booster index (-1 for none).
struct DailyBonusRewardName {
    const char* name;
    RewardType kind;
    BoosterType booster;
    int boosterIndex;
};
// The entry of the name; null for a name outside the five.
const DailyBonusRewardName* FindDailyBonusReward(const std::string& name);
