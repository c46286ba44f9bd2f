/*
 * Slides an element between two anchored positions and keeps a shown flag, which a separate timer
 * sets rather than the tween. Showing also starts an endless loop of clip bursts when a clip
 * player is set, and hiding stops it.
 */
#include "ui/UITweenMoveAnimation.h"

#include "engine/GameObject.h"

void UITweenMoveAnimation::ShowElement(UIAnimationMode mode) {
    if (_buttonAnimation) {
        // Without this, a second show in a row would leave two burst loops driving the same clip
        // player.
        StopRoutine(animateButton);
        animateButton = StartRoutine(AnimateButton());
    }
    Move(toPosition, fromPosition, mode);
    StartRoutine(SetShownAfterDuration(true));
}

void UITweenMoveAnimation::HideElement(UIAnimationMode mode) {
    if (_buttonAnimation) StopRoutine(animateButton);
    Move(fromPosition, toPosition, mode);
    StartRoutine(SetShownAfterDuration(false));
}

void UITweenMoveAnimation::Toggle() {
    // The flag changes only once the timer has run, so a second toggle within that time repeats
    // the first direction instead of reversing it.
    if (isElementShown)
        HideElement(UIAnimationMode::Default);
    else
        ShowElement(UIAnimationMode::Default);
}

void UITweenMoveAnimation::Move(Engine::Vector2 from, Engine::Vector2 to, UIAnimationMode mode) {
    Engine::Transform& element = TargetElement->transform();
    switch (mode) {
        case UIAnimationMode::Immediate:
            element.SetAnchoredPosition(to);
            return;
        case UIAnimationMode::Force:
            // Force replays the whole path from its start, while Default leaves the element where
            // it is and moves on from there.
            element.SetAnchoredPosition(from);
            break;
        case UIAnimationMode::Default:
            break;
        default:
            return;
    }
    _lastTween = Engine::Tweens::AnchorPos(element, to, duration).SetSnapping(useSnapping);
}

Engine::Routine UITweenMoveAnimation::SetShownAfterDuration(bool shown) {
    co_await Engine::WaitForSeconds(duration);
    isElementShown = shown;
}

Engine::Routine UITweenMoveAnimation::AnimateButton() {
    while (true) {
        const Engine::AnimationClip* clip = _buttonAnimation->clip();
        const float length = clip ? clip->length : 0;
        _buttonAnimation->Stop();
        co_await Engine::WaitForSeconds(length);
        _buttonAnimation->Play();
        // With a clip of 2 seconds and the default fields, a cycle is 2 seconds still, 10 playing
        // (5 * 2) and 15 still.
        co_await Engine::WaitForSeconds(_timesToPlayNotificationAnimation * length);
        _buttonAnimation->Stop();
        co_await Engine::WaitForSeconds(_delay);
    }
}
