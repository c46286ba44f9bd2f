#include "core/animation/StateBehaviours.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"

namespace {

template <class T>
void RegisterBehaviour(std::string typeName) {
    Engine::StateMachineBehaviour::Register(
        typeName,
        [typeName](const nlohmann::ordered_json& fields) -> std::unique_ptr<Engine::StateMachineBehaviour> {
            std::string error;
            auto behaviour = Engine::FromJson<T>(fields, &error);
            if (!behaviour) {
                Engine::Debug::LogError("State behaviour " + typeName + " could not be read: " + error);
                return nullptr;
            }
            return std::make_unique<T>(std::move(*behaviour));
        });
}

// 0 .. count - 1; 0 for a count below 1.
int RandomState(int count) {
    return count > 1 ? Engine::Random::Range(0, count) : 0;
}

}  // namespace

void StateBehaviours::Register() {
    RegisterBehaviour<SetBoolOnEnter>("SetBoolOnEnter");
    RegisterBehaviour<SetBoolOnExit>("SetBoolOnExit");
    RegisterBehaviour<SetRandomInt>("SetRandomInt");
    RegisterBehaviour<SetStateMachineBool>("SetStateMachineBool");
    RegisterBehaviour<SetStateMachineBoolOnExit>("SetStateMachineBoolOnExit");
    RegisterBehaviour<SpeedUpBehaviour>("SpeedUpBehaviour");
    RegisterBehaviour<WaitAndSetTrigger>("WaitAndSetTrigger");
    RegisterBehaviour<WaitAndSetRandomInt>("WaitAndSetRandomInt");
}

void SetRandomInt::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetInteger(intParameterName, RandomState(numberOfStates));
}

void SpeedUpBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (baseSpeed <= 0) return;  // no speed can be derived from it
    animator.SetSpeed(std::max(animator.GetFloat("forward"), baseSpeed) / baseSpeed);
}

void WaitAndSetTrigger::Action(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                               int layerIndex) {
    BaseWaitingBehaviour::Action(animator, stateInfo, layerIndex);
    animator.SetTrigger(trigger);
}

void WaitAndSetRandomInt::Action(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetInteger(intParameterName, RandomState(numberOfStates));
    animator.SetTrigger(trigger);
}
