/*
 * Plays the opening of a reward chest and the flight of its reward to the HUD. A tap makes Apply
 * create a second chest from the template, give it the same window and let it run the show, while
 * the first asks the window to save the result. The copy then goes through a chain of routines:
 * grow, open, show the reward, fly it, close the window and destroy itself. Init must come before
 * that chain, since it sets the container and the window the later steps read.
 */
#include "economy/RewardBonus.h"

#include <algorithm>
#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/content/ResourceManager.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/model/GameRewardsNames.h"
#include "core/settings/AD_RewardBalance_SO.h"
#include "core/settings/GameSettings.h"
#include "economy/DailyBonusElement.h"
#include "economy/UIThanxForWatching.h"
#include "engine/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"

namespace {

void PlaySound(AudioClipType clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(clip);
}

}  // namespace

// A reward whose flyer template does not exist gets no flight, as the flight asks Templates::Has
// for this name first.
std::string RewardBonus::FlyerTemplate(const std::string& reward) {
    return std::string(kTemplateName) + "Flyer_" + reward;
}

// Coins send one flyer per coin up to kMostFlyers, and a zero or negative amount sends none.
// Hearts and the other known rewards send a single flyer, an unknown type none.
int RewardBonus::FlyCount(const DailyBonusContainer& container) {
    const DailyBonusRewardName* reward = FindDailyBonusReward(container.rewardType);
    if (!reward && container.rewardType != GameRewardsNames::HEARTS) return 0;
    if (reward && reward->kind == RewardType::Coins) return std::clamp(container.amount, 0, kMostFlyers);
    return 1;
}

// Resets the chest to its closed look. Without an owner or its background button the views are
// still prepared, but no tap is listened for.
void RewardBonus::Init(const DailyBonusContainer& container, UIThanxForWatching* owner) {
    _container = container;
    window = owner;
    SetData(container);
    // All views start transparent. SetData only chooses which one StartReciveBonus will reveal.
    for (const auto& item : _goItems)
        if (item) item->SetAlpha(0);
    if (_animChest) _animChest->SetActive(false);
    if (_goChest) _goChest->SetActive(true);
    if (!owner || !owner->BackgroundButton) return;
    Engine::Event<>& taps = owner->BackgroundButton->onClick();
    // A repeated Init drops the earlier handler first, so one tap does not call Apply twice.
    if (_tap) taps.Unsubscribe(_tap);
    _tap = taps.Subscribe([self = Engine::Ref<RewardBonus>(this)] {
        if (self) self->Apply();
    });
}

// An empty or unknown reward type returns early and leaves the chosen view as it was.
void RewardBonus::SetData(const DailyBonusContainer& container) {
    const std::string& name = container.rewardType;
    if (name.empty()) return;
    auto choose = [this](View view) {
        const auto index = static_cast<std::size_t>(view);
        if (index < _goItems.size()) _goItem = _goItems[index];
    };
    const DailyBonusRewardName* reward = FindDailyBonusReward(name);
    // Hearts are tested before the lookup result, so they get their view even when the lookup
    // finds nothing.
    if (name == GameRewardsNames::HEARTS) {
        choose(HeartsView);
    } else if (!reward) {
        return;
    } else if (reward->kind == RewardType::UnlimitedLives) {
        if (endlessHearts)
            endlessHearts->SetText(std::to_string(container.amount / AD_RewardBalance_SO::SECONDS_IN_MINUTE) +
                                   " min");
        choose(EndlessHeartsView);
    } else if (reward->kind == RewardType::Coins) {
        if (count) count->SetText(std::to_string(container.amount));
        choose(CoinsView);
    } else {
        // A negative index turns into a huge number here, fails the size test and leaves the
        // sprite alone.
        const auto index = static_cast<std::size_t>(reward->boosterIndex);
        if (boosterImage && index < boosterSprites.size()) boosterImage->SetSprite(boosterSprites[index]);
        choose(BoosterView);
    }
}

void RewardBonus::Apply() {
    // The flag lives on the window, so it also covers the copy: that one subscribes to the same
    // button in its own Init, and its Apply returns here on later taps.
    if (!window || window->isOneClick) return;
    window->isOneClick = true;
    if (window->TapOnTheChestText) window->TapOnTheChestText->SetActive(false);
    Engine::Transform* under = window->root ? &window->root->transform() : &window->transform();
    // Built from the template: a copy of this object would keep references into this chest.
    Engine::GameObject* copy = Engine::Instantiate(kTemplateName, under, false);
    if (copy) {
        tempBonus = copy;
        // The copy takes the place of this chest's parent, or of the chest itself when it has
        // none, and starts from the same scale.
        const Engine::Transform* parent = transform().parent();
        GameObjectExtensions::PlaceOnScreen(
            *copy, GameObjectExtensions::ScreenPoint(parent ? parent->gameObject() : gameObject()));
        copy->transform().SetLocalScale(transform().localScale());
        // Init goes first because the routine started next ends by closing the window that Init
        // stores.
        if (auto* opened = copy->GetComponent<RewardBonus>()) {
            opened->Init(_container, window.Get());
            opened->StartScaleBonus();
        }
    }
    // Runs even when no copy could be made, so saving does not depend on the animation.
    window->SaveRewardResult();
}

void RewardBonus::CloseReward(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

// Growing and closing share the scale handle, and the previous routine is stopped before a new one
// takes it.
void RewardBonus::StartScaleBonus() {
    StopRoutine(scale);
    scale = StartRoutine(Scale(true));
}

void RewardBonus::StartAppear() {
    StopRoutine(startRecive);
    startRecive = StartRoutine(StartReciveBonus());
}

void RewardBonus::CompleteReciveBonus() {
    StopRoutine(scale);
    scale = StartRoutine(Scale(false));
}

// Growing adds a fixed step per wait and then moves on to opening the chest. The other direction
// has no animation: it closes the window, then destroys this object.
Engine::Routine RewardBonus::Scale(bool up) {
    if (!up) {
        if (window) window->CloseWindow();
        Engine::Destroy(gameObject());
        co_return;
    }
    Engine::Transform& grown = tr ? tr->transform() : transform();
    Engine::Vector3 size = grown.localScale();
    // Only x is tested, while y grows by the same step. The last step may overshoot the goal by
    // less than one step, and a chest already large enough goes straight to StartAppear.
    while (size.x < kGrownScale) {
        size.x += kGrowStep;
        size.y += kGrowStep;
        grown.SetLocalScale({size.x, size.y, 0});
        co_await Engine::WaitForSeconds(kGrowWait);
    }
    StartAppear();
}

Engine::Routine RewardBonus::StartReciveBonus() {
    if (_goChest) _goChest->SetActive(false);
    if (_animChest) _animChest->SetActive(true);
    PlaySound(AudioClipType::ChestOpen);
    co_await Engine::WaitForSeconds(kOpenSeconds);
    if (_goItem) _goItem->SetAlpha(1);
    if (_animChest) _animChest->SetActive(false);
    co_await Engine::WaitForSeconds(kShowSeconds);
    // The flight may outlast this object, so the callback holds a Ref and checks it instead of
    // using a bare this.
    const Engine::Ref<RewardBonus> self(this);
    std::function<void()> close = [self] {
        if (self) self->CompleteReciveBonus();
    };
    StartRoutine(FlyRewardAnimationsRoutine(std::move(close)));
}

// Punches the target once per flyer, in time with the landings. The flyer with index 2 leaves
// after two gaps and flies for the delay, which is also when the third punch comes.
Engine::Routine RewardBonus::RewardToTarget(Engine::Ref<Engine::GameObject> target, int flyCount,
                                            float delay) {
    co_await Engine::WaitForSeconds(delay);
    for (int i = 0; i < flyCount; ++i) {
        if (target) Engine::Tweens::PunchScale(target->transform(), {0.2f, 0.2f, 1}, 0.1f, 1, 1);
        co_await Engine::WaitForSeconds(kFlyerGap);
    }
}

// Flies the reward to its HUD target and calls onComplete at the end, even when nothing can fly.
// The callback is taken by value because the routine suspends and must own it until then.
Engine::Routine RewardBonus::FlyRewardAnimationsRoutine(std::function<void()> onComplete) {
    _startedTweens.clear();
    UIGameController* hud = UIGameController::Instance();
    const auto settings = ResourceManager::GetGameSettings();
    // Without settings the flight time is zero.
    const float t = settings ? settings->flyCoinTime : 0.0f;
    const int amount = _container.amount;
    const DailyBonusRewardName* reward = FindDailyBonusReward(_container.rewardType);
    const bool coins = reward && reward->kind == RewardType::Coins;
    // Coins fly to the coins icon and count up there; hearts to the hearts icon, boosters to the play button.
    const Engine::Ref<UICurrencyItem> item(hud && coins ? CoinsItem(*hud) : nullptr);
    // Coins without a HUD item or icon leave the target empty. Rewards other than coins and
    // boosters go to the hearts icon.
    Engine::Ref<Engine::GameObject> target;
    if (item && item->GetIconTransform())
        target = &item->GetIconTransform()->gameObject();
    else if (hud && !coins)
        target = reward && reward->boosterIndex >= 0 ? hud->PlayButtonAnimationPoint.Get() : HeartIcon(*hud);
    const std::string flyerName = coins ? _coinPrefab : FlyerTemplate(_container.rewardType);
    // A missing target, start image or template gives zero flyers. That skips the counters and the
    // lifting of the coins item, but still reaches the closing callback.
    const int flyCount = target && coinsImage && Engine::Templates::Has(flyerName) ? FlyCount(_container) : 0;
    const float d = static_cast<float>(flyCount) * kFlyerSeconds;
    bool lifted = false;
    Engine::Ref<Engine::GameObject> oldParent;
    Engine::Vector3 start;
    if (flyCount > 0) {
        start = GameObjectExtensions::ViewPoint(coinsImage->gameObject());
        const Engine::Vector3 end = GameObjectExtensions::ViewPoint(*target);
        Engine::Vector3 bend = start + (end - start) * kPathShare;
        bend.x -= kPathLeft;
        const std::vector<Engine::Vector3> path{bend, end};
        if (item) {
            // The balance is expected to hold the reward already, so the label starts below it:
            // with 150 coins and a reward of 50 it counts from 100 to 150. The full amount is
            // counted even when fewer flyers are sent.
            const int old = Core::Instance()->GameController()->GetCoins() - amount;
            const Engine::Ref<UICurrencyItem> label = item;
            _startedTweens.push_back(Engine::Tweens::Count(old, old + amount, d + 0.25f,
                                                           [label](int value) {
                                                               if (label)
                                                                   label->SetText(std::to_string(value));
                                                           })
                                         .SetDelay(t - 0.05f)
                                         .SetEase(Engine::Ease::Linear));
            // The chest's number starts falling almost at once, as the first coin leaves, while
            // the HUD label waits for about one flight time.
            const Engine::Ref<Engine::UI::Text> chestCount = count;
            _startedTweens.push_back(Engine::Tweens::Count(amount, 0, d + 0.2f,
                                                           [chestCount](int value) {
                                                               if (chestCount)
                                                                   chestCount->SetText(std::to_string(value));
                                                           })
                                         .SetDelay(0.05f)
                                         .SetEase(Engine::Ease::Linear));
            // The coins item shows over the window while the coins reach it.
            lifted = true;
            // The old parent is kept as a Ref because it may be gone by the time the item is put
            // back.
            if (Engine::Transform* parent = item->transform().parent()) oldParent = &parent->gameObject();
            if (window && window->root)
                GameObjectExtensions::SetParentKeepingScreenPoint(item->gameObject(),
                                                                  &window->root->transform());
            if (item->currencyButton) item->currencyButton->SetInteractable(false);
            item->transform().SetAsFirstSibling();
        }
        // Started before the launches and delayed by one flight time, so the first punch meets the
        // first landing.
        StartRoutine(RewardToTarget(target, flyCount, t));
        for (int i = 0; i < flyCount; ++i) {
            Engine::GameObject* flyer =
                Engine::Instantiate(flyerName, window ? &window->transform() : &transform(), false);
            flyer->transform().SetAsLastSibling();
            GameObjectExtensions::PlaceOnView(*flyer, start);
            if (hud && window) hud->ScaleParticles(window->gameObject());
            flyer->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
            // The flyer starts at half size, and it and its particle systems grow to full size
            // during the flight.
            const float full = ScaleParticles(*flyer, 0.5f);
            for (Engine::ParticleSystem* system : flyer->GetComponentsInChildren<Engine::ParticleSystem>())
                _startedTweens.push_back(Engine::Tweens::Scale(system->transform(), full, t));
            PlaySound(coins ? AudioClipType::Coin : AudioClipType::RewardHeart);
            // Each flyer destroys itself on arrival; the Ref covers one that was removed earlier.
            _startedTweens.push_back(GameObjectExtensions::FlyThrough(*flyer, path, t)
                                         .OnComplete([kept = Engine::Ref<Engine::GameObject>(flyer)] {
                                             if (kept) Engine::Destroy(*kept);
                                         }));
            _startedTweens.push_back(Engine::Tweens::Scale(flyer->transform(), 1, t));
            co_await Engine::WaitForSeconds(kFlyerGap);
        }
    }
    co_await Engine::WaitForSeconds(kAfterFlight);
    // Undoes the lifting and enables the button again. This has to happen before onComplete, which
    // leads to closing the window the item was placed under.
    if (lifted && item) {
        GameObjectExtensions::SetParentKeepingScreenPoint(item->gameObject(),
                                                          oldParent ? &oldParent->transform() : nullptr);
        if (item->currencyButton) item->currencyButton->SetInteractable(true);
    }
    if (onComplete) onComplete();
}
