/*
 * Runs a gift chest through timed routines: a click plays the opening and calls onSend,
 * OnCloseGift plays the closing, and OnCloseWindow frees the chests and closes the popup. The
 * static wasUsed blocks clicks on all chests at once, while _opened marks the one that took the
 * click, so that only that one releases the block if it is destroyed early. PlayAnimation is a
 * separate visual flight that touches neither flag.
 */
#include "story/UIAdvertisementGift.h"

#include "core/helpers/GameObjectExtensions.h"
#include "core/model/RewardType.h"
#include "core/model/SoftCurrencyType.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"
#include "story/UIAnimatedGift.h"

namespace {

constexpr float kCloseGiftDelay = 1.0f;
constexpr float kCloseWindowDelay = 0.8f;
constexpr float kShrunk = 0.5f;
constexpr int kPathResolution = 10;

}  // namespace

void UIAdvertisementGift::OnGiftClick() {
    if (wasUsed) return;
    wasUsed = true;
    _opened = true;
    StartRoutine(Open());
}

Engine::Routine UIAdvertisementGift::Open() {
    // PlayGiftState returns 0 without an animator, and onSend then has no opening to wait for.
    co_await Engine::WaitForSeconds(PlayGiftState(animator.Get(), OPEN_ANIMATION));
    if (onSend) onSend();
}

void UIAdvertisementGift::OnCloseGift() {
    StartRoutine(CloseGiftLater());
}

Engine::Routine UIAdvertisementGift::CloseGiftLater() {
    co_await Engine::WaitForSeconds(kCloseGiftDelay);
    if (animator) animator->Play(CLOSE_ANIMATION);
}

void UIAdvertisementGift::OnCloseWindow() {
    StartRoutine(CloseWindowLater());
}

Engine::Routine UIAdvertisementGift::CloseWindowLater() {
    co_await Engine::WaitForSeconds(kCloseWindowDelay);
    // Both flags are cleared before the popup closes, so a later OnDestroy of this chest cannot
    // lift a block set by another.
    wasUsed = false;
    _opened = false;
    if (popup) popup->CloseWindow();
}

void UIAdvertisementGift::OnDestroy() {
    if (_opened) wasUsed = false;
}

void UIAdvertisementGift::SetGiftIcon() {
    if (!giftIcon) return;
    giftIcon->gameObject().SetActive(true);
    giftIcon->SetPreserveAspect(true);
}

Engine::Vector3 UIAdvertisementGift::GetEndPoint(int type) const {
    const Engine::GameObject* target = type == static_cast<int>(RewardType::Coins)
                                           ? UIAnimatedGift::CurrencyTarget(SoftCurrencyType::Coins)
                                           : UIAnimatedGift::HeartsTarget();
    return GameObjectExtensions::ViewPoint(target ? *target : gameObject());
}

void UIAdvertisementGift::PlayAnimation() {
    if (!giftIcon) return;
    if (gift) gift->SetActive(false);
    Engine::GameObject* clone = Engine::Instantiate(giftIcon->gameObject(), &transform());
    GameObjectExtensions::PlaceOnView(*clone, GameObjectExtensions::ViewPoint(gameObject()));
    const Engine::Vector3 icon = GameObjectExtensions::ViewPoint(giftIcon->gameObject());
    const Engine::Vector3 end = GetEndPoint(rewardType);
    Engine::Sequence flight = Engine::Tweens::CreateSequence();
    if (gift)
        flight.Join(GameObjectExtensions::FlyThrough(*clone, {GameObjectExtensions::ViewPoint(*gift)},
                                                     DURATION_PART_1, Engine::PathType::Linear));
    // The 0.1 s delay and the 0.4 s flight end at 0.5 s, after the 0.4 s shrink and fade.
    flight.Join(
        GameObjectExtensions::FlyThrough(*clone, {icon, GameObjectExtensions::FlightMiddle(icon, end), end},
                                         DURATION_PART_2, Engine::PathType::CatmullRom, kPathResolution)
            .SetDelay(DURATION_DELAY));
    flight.Join(
        Engine::Tweens::Scale(clone->transform(), Engine::Vector3{kShrunk, kShrunk, 0}, DURATION_PART_1));
    // A text on the icon's first child is hidden at once by a fade of zero length, while the
    // picture fades over 0.4 s.
    if (Engine::Transform* first =
            clone->transform().childCount() > 0 ? clone->transform().GetChild(0) : nullptr)
        if (auto* label = first->gameObject().GetComponent<Engine::UI::Text>())
            flight.Join(Engine::Tweens::Fade(*label, 0, 0));
    if (auto* image = clone->GetComponent<Engine::UI::Image>())
        flight.Join(Engine::Tweens::Fade(*image, 0, DURATION_PART_1));
    // The clone is a child of this view and may be destroyed with it before the flight ends, hence
    // the held reference and the test.
    flight.OnComplete([kept = Engine::Ref<Engine::GameObject>(clone)] {
        if (kept) Engine::Destroy(*kept);
    });
}
