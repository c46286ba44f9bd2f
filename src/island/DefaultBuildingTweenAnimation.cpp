/*
 * Plays the click squeeze as two scale tweens in a row and ignores clicks until the running pair
 * has had time to end.
 */
#include "island/DefaultBuildingTweenAnimation.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

void DefaultBuildingTweenAnimation::AnimateClick() {
    const double now = Engine::Time::time();
    if (!_transform || !animRoot || now < _endAnimTime) return;
    // At the default 0.15 s, a click at 10.0 blocks others until 10.3.
    _endAnimTime = now + 2 * animDuration;
    Engine::Transform& root = animRoot->transform();
    const Engine::Vector3 scale = _transform->localScale();
    Engine::Tweens::CreateSequence()
        .Append(Engine::Tweens::Scale(root, scale * minScale, animDuration))
        .Append(Engine::Tweens::Scale(root, scale, animDuration))
        .SetTarget(animRoot.Get());
}
