#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/anim/AnimatorController.h"

namespace Engine {
class Animator;
}
class MovementController;

// A character's animator as the cut-scenes use it: named animations (a trigger, or a bool held for a time)
// and the end-of-animation flags the cut-scene engine polls. Every frame the walking speed goes into the
// float "forward".
class CharacterAnimatorController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "CharacterAnimatorController";
    static constexpr const char* FORWARD = "forward";

    Engine::Animator* Animator() const { return animator_.Get(); }
    // Sets the bool of that name when the animator has one.
    void PlayBoolAnimation(const std::string& animName, bool isPlay);
    // A known trigger is set (playCount not 0), or every bool cleared and the named one held for animTime
    // seconds (playCount 0); the end is then awaited. An unknown name ends at once, an empty one changes
    // nothing, and so does reverse. Without a working animator the animation ends at once.
    void PlayAnimation(const std::string& animName, float animTime, int playCount, bool reverse);
    // Clears the bool animation last started.
    void ResetAnimations();
    // Animation-event entry points: an awaited animation has ended.
    void AnimationEnd();
    void AnimationEnd(const std::string& unused);
    // Switches the animator on or off; an awaited animation counts as ended.
    void AnimatorActivate(bool enable);

    // What a frame reads comes first, with the animator and "forward" below.
    Engine::Ref<MovementController> _movementAgent;
    float forwardDampTime = 0.1f;
    bool isSetAnimationEnd = false;
    bool isWaitEndAnimation = false;

private:
    Engine::Ref<Engine::Animator> animator_;
    // "forward" in the controller last played: its index is looked up once per controller.
    std::shared_ptr<const Engine::AnimatorController> forwardOf_;
    int forward_ = -1;

public:
    std::string currentAnimation;
    std::string _lastBoolAnim;

    ENGINE_JSON_FIELDS(forwardDampTime)
    ENGINE_PREFAB_REFS(_movementAgent)

protected:
    void Awake() override;
    void Update() override;

private:
    // An animator on an active object with a controller.
    bool AnimatorReady() const;
    const Engine::AnimatorControllerParameter* Parameter(const std::string& name) const;

    std::vector<Engine::AnimatorControllerParameter> parameters_;
};
