#pragma once

#include <string>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/anim/AnimatorController.h"

class AnimationObjectsActivator;
class CharacterAnimatorController;

// Animator state behaviours of the island's characters. Controllers name them in "$type"; Register makes
// them known.
namespace CharacterStateBehaviours {
void Register();
}

// Shows the animation's object while the state plays, fires the object's own trigger, and on leaving the
// state reports the end of the animation and clears the character's held animation.
class CallEvent : public Engine::StateMachineBehaviour {
public:
    bool onlyActivate = false;
    bool isDeactivateByEndOfAnimation = false;
    std::string AnimationName;
    std::string childControllTrigger;
    ENGINE_JSON_FIELDS(onlyActivate, isDeactivateByEndOfAnimation, AnimationName, childControllTrigger)

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;

private:
    // The activator steps of entering; false without an activator.
    bool Activate(Engine::Animator& animator);
    // A part of the character the state machine relies on is missing: logged once.
    void ContentError(const Engine::Animator& animator, const char* part);

    Engine::Ref<CharacterAnimatorController> animController;
    Engine::Ref<AnimationObjectsActivator> animObjActivator;
    bool reported_ = false;
};

// Reports the end when the state is entered while its animation is the one held.
class CallEventOnEnter : public Engine::StateMachineBehaviour {
public:
    std::string AnimationName;
    ENGINE_JSON_FIELDS(AnimationName)
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;

private:
    Engine::Ref<CharacterAnimatorController> animController;
};

// Reports the end on any update of the state while its animation is the one awaited.
class CallEventOnUpdate : public Engine::StateMachineBehaviour {
public:
    std::string AnimationName;
    ENGINE_JSON_FIELDS(AnimationName)
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;

private:
    Engine::Ref<CharacterAnimatorController> animController;
};

// Resets the triggers, in list order, when the state is entered.
class ResetTrigger : public Engine::StateMachineBehaviour {
public:
    std::vector<std::string> resetTriggers;
    ENGINE_JSON_FIELDS(resetTriggers)
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
};

// Sets the bool when the state is entered.
class SetBool : public Engine::StateMachineBehaviour {
public:
    std::string name;
    bool value = false;
    ENGINE_JSON_FIELDS(name, value)
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
};
