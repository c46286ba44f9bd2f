#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"

// A drakkar's sail: each enabling plays its first animation on track 0 (the opening one with its sound),
// then, once that animation's time is over, its second one.
class SailSpineAnimate : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "SailSpineAnimate";
    static constexpr const char* kAppear = "Appear";
    static constexpr const char* kAppearSound = "sail_opening_q";

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::string animationName_1;
    bool isLoop1stAnim = false;
    std::string animationName_2;
    bool isLoop2ndAnim = true;

    ENGINE_JSON_FIELDS(animationName_1, isLoop1stAnim, animationName_2, isLoop2ndAnim)
    ENGINE_PREFAB_REFS(skeleton)

    // Stops a wait still running and waits the animation's duration before the completion. An animation the
    // skeleton lacks is logged and completes at once.
    void EndOfAnimation(const std::string& animationName, std::function<void()> complete);
    Engine::Routine WaitForAnimationComplete(float duration, std::function<void()> complete);
    // The second animation on track 0.
    void Complete();

protected:
    void OnEnable() override;

private:
    Engine::RoutineHandle _waiting;
};
