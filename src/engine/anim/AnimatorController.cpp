/*
 * Reads animator controllers from JSON into plain data that many animators can share, and keeps
 * the registry of behaviour types the JSON may name. Text is parsed first, then parameters and
 * layers are read through small helpers that throw on bad input; one catch at the top turns that
 * into a logged error and a null result. State, machine and parameter names stay text here, as the
 * animator resolves them when it takes the controller. Behaviours become factories, so each
 * animator can make its own instances.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/anim/JsonFields.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {

// Built on the first call, so types can be registered from static initialisers in other source
// files. The std::less<> comparator lets IsRegistered search with a string_view without making a
// string.
std::map<std::string, StateMachineBehaviour::JsonFactory, std::less<>>& BehaviourTypes() {
    static detail::NoDestructor<std::map<std::string, StateMachineBehaviour::JsonFactory, std::less<>>> types;
    return *types;
}

// The spelling must match exactly. An unknown type throws, which rejects the whole controller in
// FromJson.
AnimatorControllerParameterType ParameterType(const std::string& text) {
    if (text == "Float") return AnimatorControllerParameterType::Float;
    if (text == "Int") return AnimatorControllerParameterType::Int;
    if (text == "Bool") return AnimatorControllerParameterType::Bool;
    if (text == "Trigger") return AnimatorControllerParameterType::Trigger;
    throw std::invalid_argument("unknown parameter type '" + text + "'");
}

AnimatorConditionMode ConditionMode(const std::string& text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    throw std::invalid_argument("unknown condition mode '" + text + "'");
}

// Only the destination is required. The other fields fall back to the defaults of a new
// AnimatorStateTransition, so those are set in one place, the struct.
AnimatorStateTransition ReadTransition(const Json& j) {
    AnimatorStateTransition t;
    t.destinationState = j.at("to").get<std::string>();
    t.hasExitTime = j.value("hasExitTime", t.hasExitTime);
    t.exitTime = j.value("exitTime", t.exitTime);
    t.canTransitionToSelf = j.value("canTransitionToSelf", t.canTransitionToSelf);
    for (const auto& c : detail::ArrayMember(j, "conditions")) {
        AnimatorCondition condition;
        condition.parameter = c.at("parameter").get<std::string>();
        // A condition without a mode tests that its Bool or Trigger is true.
        condition.mode = ConditionMode(c.value("mode", std::string("If")));
        condition.threshold = c.value("threshold", condition.threshold);
        t.conditions.push_back(std::move(condition));
    }
    return t;
}

std::vector<StateMachineBehaviour::Factory> ReadBehaviours(const Json& j, const std::string& where,
                                                           const std::string& owner) {
    std::vector<StateMachineBehaviour::Factory> behaviours;
    for (const auto& b : detail::ArrayMember(j, "behaviours")) {
        const std::string type = b.value("$type", std::string());
        // Types must be registered before the controller is read. Unlike other bad input, an
        // unknown one is logged and left out while the rest still loads.
        auto it = BehaviourTypes().find(type);
        if (it == BehaviourTypes().end()) {
            Debug::LogError(where + ": unknown state behaviour '" + type + "' in " + owner);
            continue;
        }
        // The registered function is given the JSON now and returns a factory; the instances are
        // made later, whenever an animator builds its states.
        behaviours.push_back(it->second(b));
    }
    return behaviours;
}

AnimatorState ReadState(const Json& j, const std::string& controllerName) {
    AnimatorState s;
    s.name = j.at("name").get<std::string>();
    s.length = j.value("length", s.length);
    s.loop = j.value("loop", s.loop);
    s.speed = j.value("speed", s.speed);
    for (const auto& t : detail::ArrayMember(j, "transitions")) s.transitions.push_back(ReadTransition(t));
    // An event's time is a fraction of the cycle, not seconds: 0.5 fires halfway through the state
    // whatever its length.
    for (const auto& e : detail::ArrayMember(j, "events"))
        s.events.push_back({e.value("time", 0.0f), e.at("function").get<std::string>(),
                            e.value("parameter", std::string())});
    s.stateMachine = j.value("stateMachine", std::string());
    s.behaviours =
        ReadBehaviours(j, "Animator controller '" + controllerName + "'", "state '" + s.name + "'");
    return s;
}

}  // namespace

void StateMachineBehaviour::Register(std::string typeName, JsonFactory factory) {
    // Registering a name again replaces its entry, but controllers already read keep the factories
    // they were given.
    BehaviourTypes()[std::move(typeName)] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(std::string_view typeName) {
    return BehaviourTypes().find(typeName) != BehaviourTypes().end();
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json) {
    auto controller = std::make_shared<AnimatorController>();
    try {
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        // Read before everything else, so that errors further down can name the controller.
        controller->name = json.value("name", std::string());
        for (const auto& p : detail::ArrayMember(json, "parameters")) {
            AnimatorControllerParameter parameter;
            parameter.name = p.at("name").get<std::string>();
            parameter.type = ParameterType(p.value("type", std::string("Bool")));
            // The default is read as the parameter's own type, so the type has to be known first.
            // A trigger's default is ignored.
            if (auto d = p.find("default"); d != p.end()) {
                switch (parameter.type) {
                    case AnimatorControllerParameterType::Float:
                        parameter.defaultFloat = d->get<float>();
                        break;
                    case AnimatorControllerParameterType::Int:
                        parameter.defaultInt = d->get<int>();
                        break;
                    case AnimatorControllerParameterType::Bool:
                        parameter.defaultBool = d->get<bool>();
                        break;
                    case AnimatorControllerParameterType::Trigger:
                        break;
                }
            }
            controller->parameters.push_back(std::move(parameter));
        }
        for (const auto& l : detail::ArrayMember(json, "layers")) {
            AnimatorControllerLayer layer;
            layer.name = l.value("name", layer.name);
            layer.defaultState = l.value("defaultState", std::string());
            for (const auto& s : detail::ArrayMember(l, "states"))
                layer.states.push_back(ReadState(s, controller->name));
            for (const auto& t : detail::ArrayMember(l, "anyStateTransitions"))
                layer.anyStateTransitions.push_back(ReadTransition(t));
            for (const auto& m : detail::ArrayMember(l, "stateMachines")) {
                AnimatorStateMachine machine;
                machine.name = m.at("name").get<std::string>();
                machine.behaviours = ReadBehaviours(m, "Animator controller '" + controller->name + "'",
                                                    "state machine '" + machine.name + "'");
                layer.stateMachines.push_back(std::move(machine));
            }
            controller->layers.push_back(std::move(layer));
        }
    } catch (const std::exception& e) {
        Debug::LogError("Animator controller '" + controller->name + "' could not be read: " + e.what());
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text) {
    std::string error;
    auto json = ParseJson(text, &error);
    // The error is already logged here or in FromJson, so callers only need to test for null.
    if (!json) {
        Debug::LogError("Animator controller could not be read: " + error);
        return nullptr;
    }
    return FromJson(*json);
}

// The result points into the parameters vector, and the animator subtracts the vector's start to
// get an index, so it must not point to a copy. With duplicate names the first wins and the later
// ones can't be reached by name.
const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

}  // namespace Engine
