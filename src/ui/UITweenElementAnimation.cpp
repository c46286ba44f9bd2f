/*
 * Restarts tweens by id on a list of target objects and tells whether they play. Playing looks the
 * tweens up afresh on the targets, while the check reads the list gathered once in Awake, so a
 * tween added afterwards can be restarted but is not seen by the check.
 */
#include "ui/UITweenElementAnimation.h"

void UITweenElementAnimation::Awake() {
    for (const auto& target : goTargets)
        if (target)
            for (Engine::TweenAnimation* tween : target->GetComponents<Engine::TweenAnimation>())
                _tweenAnimations.emplace_back(tween);
}

void UITweenElementAnimation::PlayAnimation(std::string_view name) {
    for (const auto& target : goTargets)
        if (target)
            for (Engine::TweenAnimation* tween : target->GetComponents<Engine::TweenAnimation>())
                if (tween->id == name) tween->Restart();
}

bool UITweenElementAnimation::IsAnimationPlaying(std::string_view name) const {
    for (const auto& tween : _tweenAnimations)
        if (tween && tween->id == name && tween->IsPlaying()) return true;
    return false;
}
