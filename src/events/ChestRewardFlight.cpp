/*
 * Plays a chest's rewards as one coroutine that waits between flyers and between rewards. For each
 * reward, AimOf picks the HUD target, the part to lift, the part to punch and the flyer template;
 * the amounts start counting, Lift moves the part, and the flyers leave one by one while Punches
 * runs beside them. One list of lifted parts serves the whole run, and PutBack empties it after
 * the last wait. A missing HUD, picture or template drops the flyers of a reward but not its wait.
 */
#include "events/ChestRewardFlight.h"

#include <algorithm>
#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/content/ResourceManager.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/model/GameRewardsNames.h"
#include "core/settings/GameSettings.h"
#include "engine/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "ui/RewardPieces.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"

namespace {

using namespace GameRewardsNames;

constexpr Engine::Vector3 kPunch{0.2f, 0.2f, 1};
constexpr float kCoinsPunch = 0.1f;
constexpr float kOtherPunch = 0.2f;
constexpr float kHeartScale = 0.75f;
constexpr float kCoinScale = 0.5f;

bool IsBooster(const std::string& type) {
    return type == BOOSTER_A || type == BOOSTER_B || type == BOOSTER_C;
}

void PlaySound(AudioClipType clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(clip);
}

// A HUD part moved under the window while rewards fly to it, with where it came from and the buttons it
// switched off.
struct Lifted {
    // These are Refs rather than raw pointers because the routine waits between Lift and PutBack,
    // and an object can go away in that time.
    Engine::Ref<Engine::GameObject> part;
    Engine::Ref<Engine::GameObject> parent;
    int sibling = 0;
    std::vector<Engine::Ref<Engine::UI::Button>> buttons;
};

// Records where the part came from, then moves it. A part already in the list is left alone: a
// second record would name the lift parent as its origin, and PutBack, going through the list in
// order, would leave the part there. This is what lets several boosters share one lifted play
// button.
void Lift(Engine::GameObject& part, Engine::GameObject* liftParent, std::vector<Lifted>& lifted) {
    if (!liftParent) return;
    for (const Lifted& entry : lifted)
        if (entry.part.Get() == &part) return;
    // The sibling index and the parent are read before the move below, which changes both.
    Lifted entry{&part, {}, part.transform().GetSiblingIndex(), {}};
    if (Engine::Transform* parent = part.transform().parent()) entry.parent = &parent->gameObject();
    for (Engine::UI::Button* button : part.GetComponentsInChildren<Engine::UI::Button>()) {
        // Only buttons that were on are noted, so PutBack does not switch on one that was already
        // off before the lift.
        if (!button->interactable()) continue;
        button->SetInteractable(false);
        entry.buttons.emplace_back(button);
    }
    GameObjectExtensions::SetParentKeepingScreenPoint(part, &liftParent->transform());
    part.transform().SetAsFirstSibling();
    lifted.push_back(std::move(entry));
}

void PutBack(std::vector<Lifted>& lifted) {
    for (Lifted& entry : lifted) {
        if (!entry.part) continue;
        GameObjectExtensions::SetParentKeepingScreenPoint(
            *entry.part, entry.parent ? &entry.parent->transform() : nullptr);
        // The index counts among the children of the parent, so it is set after the part is back
        // under it.
        entry.part->transform().SetSiblingIndex(entry.sibling);
        for (const auto& button : entry.buttons)
            if (button) button->SetInteractable(true);
    }
    lifted.clear();
}

// The target, the part lifted, the punch's length and the flyer of a reward; no target off the island HUD.
struct Aim {
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::GameObject> lifted;
    Engine::Ref<Engine::GameObject> punched;
    float punch = kOtherPunch;
    std::string flyer;
};

// Without a HUD, or for a type no branch knows, the Aim returned has no target, and Fly takes that
// as no flyers and nothing to lift.
Aim AimOf(const std::string& type, const ChestRewardFlight::Flyers& flyers,
          const ChestRewardFlight::Timing& timing) {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    Aim aim;
    if (!hud) return aim;
    if (type == COINS) {
        if (UICurrencyItem* coins = CoinsItem(*hud); coins && coins->GetIconTransform()) {
            aim.target = &coins->GetIconTransform()->gameObject();
            aim.lifted = &coins->gameObject();
        }
        aim.punched = aim.target;
        aim.punch = kCoinsPunch;
        aim.flyer = flyers.coin;
    } else if (type == ENDLESS_HEARTS) {
        if (Engine::GameObject* icon = HeartIcon(*hud)) {
            aim.target = icon;
            if (Engine::Transform* panel = icon->transform().parent()) aim.lifted = &panel->gameObject();
        }
        aim.punched = aim.target;
        aim.flyer = flyers.heart;
    } else if (IsBooster(type)) {
        // Boosters fly to the animation point if the HUD has one, else to the button itself. The
        // button is what gets lifted in both cases.
        aim.target = hud->PlayButtonAnimationPoint ? hud->PlayButtonAnimationPoint : hud->PlayButton;
        aim.lifted = hud->PlayButton;
        aim.punched = timing.punchPlayButtonPoint ? aim.target : hud->PlayButton;
        // The same order as Flyers::boosters: A is 0, B is 1 and C is 2.
        aim.flyer = flyers.boosters[type == BOOSTER_A ? 0 : type == BOOSTER_B ? 1 : 2];
    }
    return aim;
}

// Waits out one flight, then punches at the pace the flyers were sent. Flyer i leaves at i * 0.2 s
// and lands `delay` later, which is when punch i comes, so both loops have to use kFlyerGap. The
// target is checked again each time, since it can go away during a wait.
Engine::Routine Punches(Engine::Ref<Engine::GameObject> target, int count, float punch, float delay) {
    co_await Engine::WaitForSeconds(delay);
    for (int i = 0; i < count; ++i) {
        if (target) Engine::Tweens::PunchScale(target->transform(), kPunch, punch, 1, 1);
        co_await Engine::WaitForSeconds(ChestRewardFlight::kFlyerGap);
    }
}

}  // namespace

// The amount of endless hearts is in minutes, so it says nothing about how many should fly. For
// the other types 12 gives 4, 2 gives 2, and zero or less gives 0.
int ChestRewardFlight::FlyCount(const std::string& type, int amount) {
    if (type == ENDLESS_HEARTS) return 1;
    return std::clamp(amount, 0, kMostFlyers);
}

Engine::Routine ChestRewardFlight::Fly(Engine::Component& window, std::vector<Reward> rewards, Flyers flyers,
                                       Engine::Ref<Engine::GameObject> liftParent, Timing timing,
                                       std::vector<Engine::Tween>& tweens) {
    // This overload is a plain function, not a coroutine: it moves its arguments into the routine
    // of the other overload and returns that one.
    return Fly(window, std::move(rewards), std::move(flyers), std::move(liftParent), timing, tweens,
               Counts{});
}

// `window` and `tweens` are references used again after each wait, so both must outlive the
// routine. The other arguments are copies kept in the coroutine's frame.
Engine::Routine ChestRewardFlight::Fly(Engine::Component& window, std::vector<Reward> rewards, Flyers flyers,
                                       Engine::Ref<Engine::GameObject> liftParent, Timing timing,
                                       std::vector<Engine::Tween>& tweens, Counts counts) {
    const auto settings = ResourceManager::GetGameSettings();
    const float t = settings ? settings->flyCoinTime : 0.0f;
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    std::vector<Lifted> lifted;
    // With no rewards this wraps around, but the loop does not run then, so the value goes unread.
    const std::size_t last = rewards.size() - 1;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const Reward& reward = rewards[i];
        const Aim aim = AimOf(reward.type, flyers, timing);
        Engine::UI::Image* startImage = reward.start.Get();
        // Flyers need a target, a picture to start from and a registered template. With any of
        // them missing the count is 0, and the amounts below still count, just over their tails
        // alone.
        const int count = aim.target && startImage && Engine::Templates::Has(aim.flyer)
                              ? FlyCount(reward.type, reward.amount)
                              : 0;
        const float d = static_cast<float>(count) * kFlyerSeconds;
        const bool coins = reward.type == COINS;
        if (coins && hud) {
            if (UICurrencyItem* item = CoinsItem(*hud)) {
                // The count starts from the balance at this moment: 120 coins and a reward of 50
                // run from 120 to 170. A balance that already held the reward would have it shown
                // twice.
                const int old = Core::Instance()->GameController()->GetCoins();
                const Engine::Ref<UICurrencyItem> counter(item);
                // With the default Counts, a flight of 1 s and four flyers, the counter starts
                // after 0.95 s, just before the first coin lands, and runs for 0.4 + 0.25 = 0.65
                // s.
                tweens.push_back(Engine::Tweens::Count(old, old + reward.amount, d + counts.hudTail,
                                                       [counter](int value) {
                                                           if (counter)
                                                               counter->SetText(std::to_string(value));
                                                       })
                                     .SetDelay(counts.hudDelay.value_or(t - counts.lead))
                                     .SetEase(Engine::Ease::Linear));
            }
        }
        if (reward.label) {
            const Engine::Ref<Engine::UI::Text> amount = reward.label;
            const float tail = coins ? counts.coinsTail : timing.boosterCountTail;
            // Four coin flyers with the default Counts give a wait of 0.05 s and a count-down of
            // 0.4 + 0.2 = 0.6 s.
            tweens.push_back(Engine::Tweens::Count(reward.amount, 0, d + tail,
                                                   [amount](int value) {
                                                       if (amount) amount->SetText(std::to_string(value));
                                                   })
                                 .SetDelay(counts.lead)
                                 .SetEase(Engine::Ease::Linear));
        }
        if (count > 0) {
            // The lift comes before the two points are read, so the path ends at the target's
            // place under its new parent.
            if (aim.lifted) Lift(*aim.lifted, liftParent.Get(), lifted);
            const Engine::Vector3 start = GameObjectExtensions::ViewPoint(startImage->gameObject());
            const Engine::Vector3 end = GameObjectExtensions::ViewPoint(*aim.target);
            // The bend lies 65% of the way along and is then shifted left. From (0, 0) to (4, 2)
            // it is (2.6, 1.3) less 1.25 in x, so (1.35, 1.3). The path leaves out the start
            // because each flyer is placed there first.
            Engine::Vector3 bend = start + (end - start) * kPathShare;
            bend.x -= kPathLeft;
            const std::vector<Engine::Vector3> path{bend, end};
            window.StartRoutine(Punches(aim.punched, count, aim.punch, t));
            for (int flyer = 0; flyer < count; ++flyer) {
                Engine::GameObject* icon = Engine::Instantiate(aim.flyer, &window.transform(), false);
                icon->transform().SetLocalScale({1, 1, 1});
                icon->transform().SetAsLastSibling();
                GameObjectExtensions::PlaceOnView(*icon, start);
                if (hud) hud->ScaleParticles(window.gameObject());
                // A coin starts at half size and grows to full size over the flight. Its particle
                // systems are scaled by separate tweens, to the value ScaleParticles returns.
                if (coins) {
                    icon->transform().SetLocalScale(Engine::Vector3{1, 1, 1} * kCoinScale);
                    const float full = ScaleParticles(*icon, kCoinScale);
                    for (Engine::ParticleSystem* system :
                         icon->GetComponentsInChildren<Engine::ParticleSystem>())
                        tweens.push_back(Engine::Tweens::Scale(system->transform(), full, t));
                    tweens.push_back(Engine::Tweens::Scale(icon->transform(), 1, t));
                    PlaySound(AudioClipType::Coin);
                } else {
                    // Endless hearts and boosters both come here and keep this scale for the whole
                    // flight.
                    icon->transform().SetLocalScale(Engine::Vector3{1, 1, 1} * kHeartScale);
                    ScaleParticles(*icon, kHeartScale);
                    PlaySound(AudioClipType::RewardHeart);
                }
                // The flyer is destroyed when it lands. The callback holds a Ref because the icon
                // may already be gone by then.
                const Engine::Ref<Engine::GameObject> kept(icon);
                tweens.push_back(GameObjectExtensions::FlyThrough(
                                     *icon, path, t, Engine::PathType::CatmullRom, kPathResolution)
                                     .OnComplete([kept] {
                                         if (kept) Engine::Destroy(*kept);
                                     }));
                // The gap follows the last flyer too, so four flyers take 0.8 s before the
                // reward's own wait begins.
                co_await Engine::WaitForSeconds(kFlyerGap);
            }
        }
        // A lone reward, or the last of four or more, gets otherRewardWait. A wait set on the
        // reward itself overrides both.
        const bool lastOfMany = i == last && rewards.size() >= 2 && rewards.size() <= 3;
        co_await Engine::WaitForSeconds(
            reward.wait.value_or(lastOfMany ? timing.lastRewardWait : timing.otherRewardWait));
    }
    PutBack(lifted);
}
