#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/TweenAnimation.h"

// Restarts the authored tweens of a name on its targets, on demand.
class UITweenElementAnimation : public Engine::Component {
public:
    // Restarts, on each target, the tweens with that id (from the beginning, delays included).
    void PlayAnimation(std::string_view name);
    // Whether a collected tween with exactly that id plays.
    bool IsAnimationPlaying(std::string_view name) const;

    // Not read by the operations, which take the name as an argument.
    std::string animName;
    std::vector<Engine::Ref<Engine::GameObject>> goTargets;

protected:
    // Collects the tween components of the targets.
    void Awake() override;

    std::vector<Engine::Ref<Engine::TweenAnimation>> _tweenAnimations;
};
