#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/animation/BaseWaitingBehaviour.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

// Animator state behaviours that set the animator's parameters. Controllers name them in "$type" with their
// fields beside it; Register makes them known.
namespace StateBehaviours {
void Register();

// Makes the behaviour class T (ENGINE_JSON_FIELDS) known under the name. The fields are read once, and each
// animator gets a copy of what they give; fields that do not fit T are logged whenever an animator would get
// its behaviour.
template <class T>
void Add(std::string typeName) {
    Engine::StateMachineBehaviour::Register(
        typeName, [typeName](const Engine::Json& fields) -> Engine::StateMachineBehaviour::Factory {
            std::string error;
            auto behaviour = Engine::FromJson<T>(fields, &error);
            if (!behaviour)
                return [message = "State behaviour " + typeName + " could not be read: " +
                                  error]() -> std::unique_ptr<Engine::StateMachineBehaviour> {
                    Engine::Debug::LogError(message);
                    return nullptr;
                };
            return [read = std::move(*behaviour)] { return std::make_unique<T>(read); };
        });
}
}  // namespace StateBehaviours

class SetBoolOnEnter : public Engine::StateMachineBehaviour {
public:
    std::string variableName;
    bool variableValue = false;
    ENGINE_JSON_FIELDS(variableName, variableValue)
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        animator.SetBool(variableName, variableValue);
    }
};

class SetBoolOnExit : public Engine::StateMachineBehaviour {
public:
    std::string variableName;
    bool variableValue = false;
    ENGINE_JSON_FIELDS(variableName, variableValue)
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        animator.SetBool(variableName, variableValue);
    }
};

// The int parameter takes a uniform random value from 0 to numberOfStates - 1 on entry.
class SetRandomInt : public Engine::StateMachineBehaviour {
public:
    std::string intParameterName;
    int numberOfStates = 0;
    ENGINE_JSON_FIELDS(intParameterName, numberOfStates)
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    virtual void Action(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}
};

// True while the layer is inside the sub-state machine, false once it has left.
class SetStateMachineBool : public Engine::StateMachineBehaviour {
public:
    std::string variableName;
    ENGINE_JSON_FIELDS(variableName)
    void OnStateMachineEnter(Engine::Animator& animator, std::string_view) override {
        animator.SetBool(variableName, true);
    }
    void OnStateMachineExit(Engine::Animator& animator, std::string_view) override {
        animator.SetBool(variableName, false);
    }
};

class SetStateMachineBoolOnExit : public Engine::StateMachineBehaviour {
public:
    std::string variableName;
    bool variableValue = false;
    ENGINE_JSON_FIELDS(variableName, variableValue)
    void OnStateMachineExit(Engine::Animator& animator, std::string_view) override {
        animator.SetBool(variableName, variableValue);
    }
};

// Plays the state faster when the float parameter "forward" exceeds baseSpeed: speed forward / baseSpeed,
// never below 1; leaving the state gives speed 1 again.
class SpeedUpBehaviour : public Engine::StateMachineBehaviour {
public:
    float baseSpeed = 3;
    ENGINE_JSON_FIELDS(baseSpeed)
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        animator.SetSpeed(1);
    }
};

// Fires the trigger when the wait has elapsed.
class WaitAndSetTrigger : public BaseWaitingBehaviour {
public:
    std::string trigger;
    ENGINE_JSON_FIELDS(waitingTime, loop, trigger)

protected:
    void Action(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                int layerIndex) override;
};

// Sets the int parameter to a uniform random value from 0 to numberOfStates - 1, then fires the trigger.
class WaitAndSetRandomInt : public WaitAndSetTrigger {
public:
    std::string intParameterName;
    int numberOfStates = 0;
    ENGINE_JSON_FIELDS(waitingTime, loop, trigger, intParameterName, numberOfStates)

protected:
    void Action(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                int layerIndex) override;
};
