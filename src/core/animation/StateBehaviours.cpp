/*
 * Registers the state behaviours under their names and holds the bodies that compute a value or
 * fire a trigger. The waiting ones get their call to Action from the base class's countdown.
 */
#include "core/animation/StateBehaviours.h"

#include <algorithm>

#include "engine/Random.h"

namespace {

// 0 .. count - 1; 0 for a count below 1.
int RandomState(int count) {
    // The integer range excludes its upper end, so a count of 3 gives 0, 1 or 2.
    return count > 1 ? Engine::Random::Range(0, count) : 0;
}

}  // namespace

void StateBehaviours::Register() {
    Add<SetBoolOnEnter>("SetBoolOnEnter");
    Add<SetBoolOnExit>("SetBoolOnExit");
    Add<SetRandomInt>("SetRandomInt");
    Add<SetStateMachineBool>("SetStateMachineBool");
    Add<SetStateMachineBoolOnExit>("SetStateMachineBoolOnExit");
    Add<SpeedUpBehaviour>("SpeedUpBehaviour");
    Add<WaitAndSetTrigger>("WaitAndSetTrigger");
    Add<WaitAndSetRandomInt>("WaitAndSetRandomInt");
}

void SetRandomInt::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetInteger(intParameterName, RandomState(numberOfStates));
}

void SpeedUpBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (baseSpeed <= 0) return;  // no speed can be derived from it
    // With baseSpeed 3, a "forward" of 6 gives speed 2, while 1 is raised to 3 and gives speed 1.
    animator.SetSpeed(std::max(animator.GetFloat("forward"), baseSpeed) / baseSpeed);
}

void WaitAndSetTrigger::Action(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                               int layerIndex) {
    BaseWaitingBehaviour::Action(animator, stateInfo, layerIndex);
    animator.SetTrigger(trigger);
}

void WaitAndSetRandomInt::Action(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Set before the trigger, so a transition the trigger starts already sees the new number.
    animator.SetInteger(intParameterName, RandomState(numberOfStates));
    animator.SetTrigger(trigger);
}
