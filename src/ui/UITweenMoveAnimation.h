#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"
#include "ui/UIElementBaseAnimation.h"

// Moves one element's anchored position between its shown and hidden places. `isElementShown` follows each
// call after `duration` seconds; the timers of earlier calls are not cancelled, so the last to fire decides.
// An optional clip player on the element plays attention bursts while the element is shown.
class UITweenMoveAnimation : public UIElementBaseAnimation {
public:
    void ShowElement(UIAnimationMode mode) override;
    void HideElement(UIAnimationMode mode) override;
    bool IsAnimationPlaying() const override { return _lastTween.IsPlaying(); }
    // Hides while counted as shown, else shows.
    void Toggle();

    float duration = 0;
    // Anchored position when shown.
    Engine::Vector2 fromPosition;
    // Anchored position when hidden.
    Engine::Vector2 toPosition;
    bool useSnapping = false;
    bool isElementShown = true;
    Engine::Ref<Engine::Animation> _buttonAnimation;
    int _timesToPlayNotificationAnimation = 5;
    float _delay = 15;

protected:
    Engine::Tween _lastTween;
    Engine::RoutineHandle animateButton;

private:
    void Move(Engine::Vector2 from, Engine::Vector2 to, UIAnimationMode mode);
    Engine::Routine SetShownAfterDuration(bool shown);
    Engine::Routine AnimateButton();
};
