/*
 * Links animator states to the character's components: entering, updating or leaving a state shows
 * objects, sets parameters or reports the end of an animation to CharacterAnimatorController.
 * Register has to run before controllers that name these types are read. Components are found on
 * the animator's object at first use and kept in the behaviour.
 */
#include "island/CharacterStateBehaviours.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/animation/StateBehaviours.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "island/AnimationObjectsActivator.h"
#include "island/BaseCharacter.h"
#include "island/CharacterAnimatorController.h"

namespace {

// Characters whose held animation outlives the states that play it.
constexpr std::array<std::string_view, 4> kKeepAnimation{"Pig", "Fisher", "Shaman", "Inga"};

// An empty reference is looked up again on each call, so a component added later is still found.
template <class T>
T* Kept(Engine::Ref<T>& kept, const Engine::Animator& animator) {
    if (!kept) kept = animator.GetComponent<T>();
    return kept.Get();
}

}  // namespace

void CharacterStateBehaviours::Register() {
    StateBehaviours::Add<CallEvent>("CallEvent");
    StateBehaviours::Add<CallEventOnEnter>("CallEventOnEnter");
    StateBehaviours::Add<CallEventOnUpdate>("CallEventOnUpdate");
    StateBehaviours::Add<ResetTrigger>("ResetTrigger");
    StateBehaviours::Add<SetBool>("SetBool");
}

void CallEvent::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Activate(animator);
}

void CallEvent::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // With onlyActivate set, leaving the state does nothing: no end is reported and the object is
    // not deactivated here.
    if (onlyActivate) return;
    if (CharacterAnimatorController* controller = Kept(animController, animator))
        controller->AnimationEnd();
    else
        ContentError(animator, "CharacterAnimatorController");
    const std::string& objectName = animator.gameObject().name();
    // The match is on the exact object name; "Pig" keeps currentAnim, while "Pig2" has it cleared.
    if (std::find(kKeepAnimation.begin(), kKeepAnimation.end(), objectName) == kKeepAnimation.end()) {
        if (BaseCharacter* character = animator.GetComponent<BaseCharacter>())
            character->currentAnim.clear();
        else
            ContentError(animator, "BaseCharacter");
    }
    // Runs the entering steps again, child trigger included, before the deactivation. It also
    // ensures that animObjActivator is set for the next line.
    if (!Activate(animator)) return;
    animObjActivator->DeactivateObjectByEndOfAnimation(AnimationName);
}

// A missing activator is not logged, unlike the parts checked on exit. A missing entry, object or
// child animator only skips the trigger, and the result is still true.
bool CallEvent::Activate(Engine::Animator& animator) {
    AnimationObjectsActivator* activator = Kept(animObjActivator, animator);
    if (!activator) return false;
    activator->SetActiveGameObject(AnimationName, true);
    if (childControllTrigger.empty()) return true;
    const AnimationObjectsActivator::AnimationObjectData* entry = activator->Find(AnimationName);
    if (entry && entry->gObject)
        if (auto* child = entry->gObject->GetComponent<Engine::Animator>())
            child->SetTrigger(childControllTrigger);
    return true;
}

void CallEvent::ContentError(const Engine::Animator& animator, const char* part) {
    // One flag serves both parts: if the controller and the character are missing, only the
    // controller is logged.
    if (reported_) return;
    reported_ = true;
    Engine::Debug::LogError("CallEvent " + AnimationName + " on " + animator.gameObject().name() +
                            ": the object has no " + part);
}

void CallEventOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    CharacterAnimatorController* controller = Kept(animController, animator);
    // An end is reported only for the animation the controller holds, so passing through this
    // state during another one does not end it.
    if (controller && controller->currentAnimation == AnimationName) controller->AnimationEnd();
}

void CallEventOnUpdate::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    CharacterAnimatorController* controller = Kept(animController, animator);
    // Updates repeat while the state plays, so the wait flag is tested too; without a wait nothing
    // is reported.
    if (controller && controller->isWaitEndAnimation && controller->currentAnimation == AnimationName)
        controller->AnimationEnd();
}

void ResetTrigger::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    for (const std::string& trigger : resetTriggers) animator.ResetTrigger(trigger);
}

void SetBool::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetBool(name, value);
}
