#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonFwd.h"

namespace Engine {

class Animator;
struct AnimatorStateInfo;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or a trigger; the others compare an int or a float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// Transitions are instant. With an exit time below 1 the transition may fire at that fraction of every cycle
// of the state; from 1 up it may fire once, when the state's normalized time passes it.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = true;  // any-state transitions only
};

// Sends `functionName` with `stringParameter` (a std::string) to the animator's object when the state's
// normalized time passes `time` (0..1, every cycle of a looping state).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

// Code attached to a state. Every animator gets its own instances, made from the state's factories.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
    // For behaviours of a sub-state machine: the layer moved into it from a state outside it, or out of it.
    virtual void OnStateMachineEnter(Animator& /*animator*/, std::string_view /*stateMachine*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, std::string_view /*stateMachine*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Reads a behaviour's JSON object (the fields besides "$type") once, with the controller: what it gives
    // makes every animator's instance.
    using JsonFactory = std::function<Factory(const Json& fields)>;

    // Behaviour classes that controller JSON names in "$type".
    static void Register(std::string typeName, JsonFactory factory);
    static bool IsRegistered(std::string_view typeName);

private:
    friend class Animator;
    // The base version is private so that no override calls it: running it tells the animator that the
    // behaviour has no OnStateUpdate, and the animator stops calling it.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {
        updates_ = false;
    }
    bool updates_ = true;
};

struct AnimatorState {
    std::string name;
    std::string stateMachine;  // the sub-state machine holding the state; empty for the layer's own states
    float length = 1;          // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<AnimationEvent> events;
    std::vector<StateMachineBehaviour::Factory> behaviours;
};

// A group of a layer's states with behaviours of its own, told when the layer enters and leaves the group.
struct AnimatorStateMachine {
    std::string name;
    std::vector<StateMachineBehaviour::Factory> behaviours;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the current state's own
    std::vector<AnimatorStateMachine> stateMachines;
};

// A state machine described as data, shared by the animators that play it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Reads a controller from JSON:
    //   {"name": "Door", "parameters": [{"name": "open", "type": "Bool", "default": false}, ...],
    //    "layers": [{"name": "Base Layer", "defaultState": "Closed",
    //                "anyStateTransitions": [<transition>...],
    //                "stateMachines": [{"name": "Opening", "behaviours": [{"$type": ...}]}],
    //                "states": [{"name": "Closed", "length": 1, "loop": false, "speed": 1, "stateMachine":
    //                "",
    //                            "transitions": [{"to": "Open", "hasExitTime": false, "exitTime": 1,
    //                                             "conditions": [{"parameter": "open", "mode": "If"}]}],
    //                            "events": [{"time": 0.5, "function": "Sound", "parameter": "creak"}],
    //                            "behaviours": [{"$type": "SetBoolOnEnter", ...}]}]}]}
    // Parameter types are "Float", "Int", "Bool", "Trigger"; condition modes "If", "IfNot", "Greater",
    // "Less", "Equals", "NotEqual". Missing members keep their defaults. Broken input is logged and gives
    // nullptr.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json);
    static std::shared_ptr<AnimatorController> Parse(std::string_view text);

    const AnimatorControllerParameter* FindParameter(std::string_view parameterName) const;
};

}  // namespace Engine
