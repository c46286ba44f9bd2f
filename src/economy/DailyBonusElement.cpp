/*
 * Shows one day's reward and, when it is claimed, sends copies of its icon flying to the matching
 * place on the HUD. A small table turns the reward name into a kind and a booster index, and both
 * the display and the flight branch on that entry. Init must run before StartGetReward, because
 * the flight reads the container and the window that Init stored. One routine launches the flyers
 * while a second one punches the target as they land.
 */
#include "economy/DailyBonusElement.h"

#include <algorithm>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/localization/Language.h"
#include "core/model/GameRewardsNames.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"

namespace {

// The last column indexes the sprite array in Init and _boosterAnimationPrefabs in the flight, so
// its numbers must follow the order of both. The -1 rows are handled by their kind before an index
// is used.
constexpr DailyBonusRewardName kRewards[] = {
    {GameRewardsNames::COINS, RewardType::Coins, BoosterType::NorvanesPower, -1},
    {GameRewardsNames::ENDLESS_HEARTS, RewardType::UnlimitedLives, BoosterType::NorvanesPower, -1},
    {GameRewardsNames::BOOSTER_A, RewardType::BoosterNorvanesBolt, BoosterType::NorvanesBolt, 0},
    {GameRewardsNames::BOOSTER_B, RewardType::BoosterDragonBreath, BoosterType::DragonsBreath, 1},
    {GameRewardsNames::BOOSTER_C, RewardType::BoosterWindFlow, BoosterType::WindFlow, 2},
};

// The flight's start, target, template and punch for each kind of reward.
struct Flight {
    Engine::Ref<Engine::GameObject> start;
    Engine::Ref<Engine::GameObject> target;
    std::string flyer;
    float scale = 1;
    float punch = 0.3f;
};

constexpr float kCoinsPunch = 0.1f;
constexpr float kOtherPunch = 0.3f;
constexpr float kCountUpDelay = 1;
constexpr float kCountUpTail = 0.5f;
// Equals kFlightSeconds, so that the first punch falls when the first flyer arrives; change the
// two together.
constexpr float kPunchDelay = 1;

}  // namespace

// The match is exact and case-sensitive. The result points into the static table, so it stays
// valid and is not the caller's to delete.
const DailyBonusRewardName* FindDailyBonusReward(const std::string& name) {
    for (const DailyBonusRewardName& reward : kRewards)
        if (name == reward.name) return &reward;
    return nullptr;
}

int DailyBonusElement::FlyCount(const DailyBonusContainer& container) {
    const DailyBonusRewardName* reward = FindDailyBonusReward(container.rewardType);
    if (!reward) return 0;
    // The amount of endless hearts is in minutes and says nothing about flyers: 30 minutes still
    // send one heart.
    if (reward->kind == RewardType::UnlimitedLives) return 1;
    // 500 coins send 4 flyers, 2 boosters send 2, and a zero or negative amount sends none.
    return std::clamp(container.amount, 0, kMostFlyers);
}

void DailyBonusElement::Init(const DailyBonusContainer& container, int elementId,
                             UIDailyBonusNewPopup* popup) {
    _container = container;
    _elementId = elementId;
    dailyBonusPopup = popup;
    if (_rewardPanel) _rewardPanel->SetActive(true);
    for (const auto& label : _textDayNumbers)
        if (label) label->SetText(std::to_string(elementId));
    if (_coins) _coins->SetActive(false);
    if (_heart) _heart->SetActive(false);
    if (_booster) _booster->gameObject().SetActive(false);
    // A name outside the table leaves the icons hidden and the count text empty.
    const DailyBonusRewardName* reward = FindDailyBonusReward(container.rewardType);
    std::string count;
    if (!reward) {
    } else if (reward->kind == RewardType::Coins) {
        if (_coins) _coins->SetActive(true);
        count = std::to_string(container.amount);
    } else if (reward->kind == RewardType::UnlimitedLives) {
        if (_heart) _heart->SetActive(true);
        count = Engine::Text::Format(Language::Get("TimerFormat.Minutes", "UI"), container.amount);
    } else {
        // Coins and hearts are taken by the branches above, so boosterIndex is 0 to 2 here and
        // stays inside the array.
        const std::string* sprites[] = {&_spriteBooster_A, &_spriteBooster_B, &_spriteBooster_C};
        if (_booster) {
            _booster->SetSprite(*sprites[reward->boosterIndex]);
            _booster->gameObject().SetActive(true);
        }
        count = Engine::Text::Format("x{0}", container.amount);
    }
    if (_textCount) _textCount->SetText(count);
}

// States add up rather than replace each other. Unchecked and Locked swap the gift and lock
// frames, but the check, the shine and the gold sprites stay once set, and Init does not reset
// them.
void DailyBonusElement::SwitchState(DailyBonusElementStates state) {
    switch (state) {
        case DailyBonusElementStates::Unchecked:
            if (_lockFrame) _lockFrame->SetActive(false);
            if (_giftFrame) _giftFrame->gameObject().SetActive(true);
            break;
        case DailyBonusElementStates::Checked:
            if (_check) _check->SetActive(true);
            break;
        case DailyBonusElementStates::Current:
            if (_shine) _shine->SetActive(true);
            if (_giftFrame) _giftFrame->SetSprite(_spriteFrameGold);
            if (_dayLabel) _dayLabel->SetSprite(_spriteLabelGold);
            break;
        case DailyBonusElementStates::Locked:
            if (_giftFrame) _giftFrame->gameObject().SetActive(false);
            if (_lockFrame) _lockFrame->SetActive(true);
            break;
        default:
            Engine::Debug::LogError("[ERROR] Unknown state: <" + std::to_string(static_cast<int>(state)) +
                                    "> !");
    }
}

void DailyBonusElement::PlaySwitchStateToUnlockAnimation() {
    if (!_giftFrame || !_lockFrame) return;
    Engine::Transform& gift = _giftFrame->transform();
    gift.gameObject().SetActive(true);
    const Engine::Vector3 scale = gift.localScale();
    // The gift frame is active but has no width, so it stays unseen until the lock has shrunk.
    // Each half takes 0.2 s, 0.4 s in total.
    gift.SetLocalScale({0, scale.y, scale.z});
    Engine::Sequence flip = Engine::Tweens::CreateSequence();
    flip.Append(Engine::Tweens::ScaleX(_lockFrame->transform(), 0, kUnlockFlip));
    flip.Append(Engine::Tweens::ScaleX(gift, 1, kUnlockFlip));
    _startedTweens.push_back(flip);
}

void DailyBonusElement::StartGetReward(std::function<void()> onComplete) {
    StartRoutine(FlyRewardAnimationsRoutine(std::move(onComplete)));
}

// Flyer i sets off at 0.3 * i seconds and flies for 1 second, so punch i comes at 1 + 0.3 * i: for
// 3 flyers at 1, 1.3 and 1.6. The target is tested before each punch, because it can be destroyed
// during the waits.
Engine::Routine DailyBonusElement::RewardToTarget(Engine::Ref<Engine::GameObject> target, int flyCount,
                                                  float punch) {
    co_await Engine::WaitForSeconds(kPunchDelay);
    for (int i = 0; i < flyCount; ++i) {
        if (target) Engine::Tweens::PunchScale(target->transform(), {0.2f, 0.2f, 1}, punch, 1, 1);
        co_await Engine::WaitForSeconds(kFlyerGap);
    }
}

Engine::Routine DailyBonusElement::FlyRewardAnimationsRoutine(std::function<void()> onComplete) {
    UIGameController* hud = UIGameController::Instance();
    const DailyBonusRewardName* reward = FindDailyBonusReward(_container.rewardType);
    Flight flight;
    if (reward && hud) {
        if (reward->kind == RewardType::Coins) {
            UICurrencyItem* coins = CoinsItem(*hud);
            Engine::Transform* icon = coins ? coins->GetIconTransform() : nullptr;
            flight = {_coins, icon ? &icon->gameObject() : nullptr, _coinAnimationPrefab, 0.5f, kCoinsPunch};
        } else if (reward->kind == RewardType::UnlimitedLives) {
            flight = {_heart, HeartIcon(*hud), _heartAnimationPrefab, 0.75f, kOtherPunch};
        } else {
            const auto index = static_cast<std::size_t>(reward->boosterIndex);
            // A prefab list that is too short gives an empty template name instead of a read past
            // its end.
            flight = {
                _booster ? &_booster->gameObject() : nullptr, hud->PlayButtonAnimationPoint,
                index < _boosterAnimationPrefabs.size() ? _boosterAnimationPrefabs[index] : std::string(),
                0.55f, kOtherPunch};
        }
    }
    // Nothing flies without a start, a target or a template, and the claim still completes.
    const int flyCount =
        flight.start && flight.target && Engine::Templates::Has(flight.flyer) ? FlyCount(_container) : 0;
    // This only times the coin count-up: 4 flyers give 0.4 s, and with the 0.5 s tail the number
    // runs for 0.9 s after its delay of 1 s.
    const float dur = static_cast<float>(flyCount) * kFlyerSeconds;
    const bool coins = reward && reward->kind == RewardType::Coins;
    if (coins && flyCount > 0) {
        _startedTweens.clear();
        const int old = Core::Instance()->GameController()->GetCoins();
        // hud is not null here, because a positive flyCount needs a start and a target, which are
        // set only when the HUD and the reward were found.
        const Engine::Ref<UICurrencyItem> item(CoinsItem(*hud));
        _startedTweens.push_back(Engine::Tweens::Count(old, old + _container.amount, dur + kCountUpTail,
                                                       [item](int value) {
                                                           if (item) item->SetText(std::to_string(value));
                                                       })
                                     .SetDelay(kCountUpDelay)
                                     .SetEase(Engine::Ease::Linear));
    }
    if (flyCount > 0) {
        const Engine::Vector3 start = GameObjectExtensions::ViewPoint(*flight.start);
        const Engine::Vector3 end = GameObjectExtensions::ViewPoint(*flight.target);
        // The path passes through the midpoint moved left by 1.25: between x = 0 and x = 4 it goes
        // through x = 0.75 instead of 2.
        Engine::Vector3 middle = (start + end) * 0.5f;
        middle.x -= kPathLeft;
        const std::vector<Engine::Vector3> path{middle, end};
        StartRoutine(RewardToTarget(flight.target, flyCount, flight.punch));
        Engine::Transform* parent = dailyBonusPopup ? &dailyBonusPopup->transform() : &transform();
        for (int i = 0; i < flyCount; ++i) {
            Engine::GameObject* flyer = Engine::Instantiate(flight.flyer, parent, false);
            flyer->transform().SetLocalScale({1, 1, 1});
            flyer->transform().SetAsLastSibling();
            GameObjectExtensions::PlaceOnView(*flyer, start);
            hud->ScaleParticles(gameObject());
            flyer->transform().SetLocalScale(Engine::Vector3{1, 1, 1} * flight.scale);
            const float particles = ScaleParticles(*flyer, flight.scale);
            if (AudioManager::HasInstance())
                AudioManager::Instance()->PlayDefaultUISound(coins ? AudioClipType::Coin
                                                                   : AudioClipType::RewardHeart);
            // Coins grow from 0.5 to full size on the way and boosters from 0.55 to 0.75, while a
            // heart keeps its 0.75.
            if (coins) {
                for (Engine::ParticleSystem* system :
                     flyer->GetComponentsInChildren<Engine::ParticleSystem>())
                    Engine::Tweens::Scale(system->transform(), particles, 1.5f);
                Engine::Tweens::Scale(flyer->transform(), 1, kFlightSeconds);
            } else if (reward->kind != RewardType::UnlimitedLives) {
                Engine::Tweens::Scale(flyer->transform(), 0.75f, kFlightSeconds);
            }
            // The flyer is destroyed on arrival; the Ref covers one that is gone sooner, for
            // example together with its parent window.
            _startedTweens.push_back(GameObjectExtensions::FlyThrough(*flyer, path, kFlightSeconds)
                                         .OnComplete([kept = Engine::Ref<Engine::GameObject>(flyer)] {
                                             if (kept) Engine::Destroy(*kept);
                                         }));
            co_await Engine::WaitForSeconds(kFlyerGap);
        }
    }
    // The loop also waits 0.3 s after the last flyer, so with 4 flyers the callback comes about
    // 2.2 s after the start, and with none after 1 s.
    co_await Engine::WaitForSeconds(kFlightSeconds);
    if (onComplete) onComplete();
}
