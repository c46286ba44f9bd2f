/*
 * Drives a character's animator: the movement speed feeds a forward parameter each frame, and
 * named animations are started as triggers or as booleans held for a time. PlayAnimation marks a
 * wait as begun, and an "AnimationEnd" message or a direct call marks it as ended. Requests that
 * cannot be played are mostly reported as ended at once, so code watching isSetAnimationEnd is not
 * left waiting.
 */
#include "island/CharacterAnimatorController.h"

#include <any>

#include "core/helpers/InvokeHelper.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "island/BaseCharacter.h"
#include "island/MovementController.h"

using ParamType = Engine::AnimatorControllerParameterType;

void CharacterAnimatorController::Awake() {
    animator_ = GetComponent<Engine::Animator>();
    if (!animator_)
        animator_ = transform().root().gameObject().GetComponentInChildren<Engine::Animator>(true);
    // Name checks in Parameter search this list, so it must be filled before animations are
    // requested.
    if (animator_) parameters_ = animator_->parameters();
    RegisterMessage("AnimationEnd", [this](const Engine::MessageArg&) { AnimationEnd(); });
}

void CharacterAnimatorController::Update() {
    if (!_movementAgent || !animator_) return;
    const auto& controller = animator_->runtimeAnimatorController();
    if (!controller) return;
    // The parameter index belongs to one animator controller, so it is looked up again only when
    // the controller changes.
    if (controller != forwardOf_) {
        forwardOf_ = controller;
        forward_ = animator_->ParameterIndex(FORWARD, ParamType::Float);
    }
    animator_->SetFloat(forward_, _movementAgent->CurrentSpeed(), forwardDampTime, Engine::Time::deltaTime());
}

bool CharacterAnimatorController::AnimatorReady() const {
    return animator_ && animator_->isActiveAndEnabled() && animator_->runtimeAnimatorController();
}

const Engine::AnimatorControllerParameter* CharacterAnimatorController::Parameter(
    const std::string& name) const {
    for (const auto& parameter : parameters_)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

// An unknown name is ignored, and the end flags and currentAnimation stay as they are.
void CharacterAnimatorController::PlayBoolAnimation(const std::string& animName, bool isPlay) {
    if (animator_ && Parameter(animName)) animator_->SetBool(animName, isPlay);
}

void CharacterAnimatorController::PlayAnimation(const std::string& animName, float animTime, int playCount,
                                                bool /*reverse*/) {
    if (!AnimatorReady()) {
        isSetAnimationEnd = true;
        isWaitEndAnimation = false;
        return;
    }
    const Engine::AnimatorControllerParameter* parameter = Parameter(animName);
    if (!parameter) {
        // An unknown name counts as ended; an empty one changes nothing.
        if (!animName.empty()) isSetAnimationEnd = true;
        return;
    }
    isSetAnimationEnd = false;
    // A nonzero playCount fires a trigger; zero holds a boolean for animTime.
    isWaitEndAnimation = true;
    // A trigger cannot be held: one saved as the running animation and played again fires once.
    if (playCount != 0 || parameter->type == ParamType::Trigger) {
        animator_->SetTrigger(animName);
        return;
    }
    // Clears the other booleans first, so that no earlier held animation competes with the new
    // one.
    for (const auto& parameter : parameters_)
        if (parameter.type == ParamType::Bool) animator_->SetBool(parameter.name, false);
    animator_->SetBool(animName, true);
    _lastBoolAnim = animName;
    currentAnimation = animName;
    // Bound to the character: once the island lets it go, the reset does nothing. The call is skipped once
    // this controller is gone, so the action may hold it by pointer.
    InvokeHelper::Invoke(
        this,
        [this] {
            const BaseCharacter* character = GetComponent<BaseCharacter>();
            if (character && character->IsRemoved()) return;
            // Only the parameter is reset; the end flags still wait for AnimationEnd.
            if (animator_ && Parameter(currentAnimation)) animator_->SetBool(currentAnimation, false);
        },
        animTime);
}

void CharacterAnimatorController::ResetAnimations() {
    if (!currentAnimation.empty()) PlayBoolAnimation(currentAnimation, false);
}

// An end that arrives while nothing is awaited is dropped and cannot set the flag.
void CharacterAnimatorController::AnimationEnd() {
    if (!isWaitEndAnimation) return;
    isSetAnimationEnd = true;
    isWaitEndAnimation = false;
}

// The name is ignored: whichever animation is awaited ends.
void CharacterAnimatorController::AnimationEnd(const std::string&) {
    AnimationEnd();
}

// Ends the wait whether enabling or disabling, since a disabled animator would not finish its
// animation.
void CharacterAnimatorController::AnimatorActivate(bool enable) {
    if (animator_) animator_->SetEnabled(enable);
    AnimationEnd();
}
