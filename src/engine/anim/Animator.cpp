/*
 * Turns shared, read-only controllers into per-animator state machines and steps them each frame.
 * Setting a controller resolves its names into indices over flat arrays, so choosing a transition
 * needs no name lookup. Enabled animators sit in one global list; for each layer a step applies a
 * queued Play request, advances the time, sends events, updates behaviours and takes at most one
 * transition. Parameter setters and Play only store what later steps read. A callback may destroy,
 * disable or restart the animator, so the stepping methods return false to unwind, and callers
 * must then leave its members alone.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/TickList.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"

namespace Engine {

namespace {

using ParamType = AnimatorControllerParameterType;

// The function-local static is built on the first call, so the list is ready whatever order other
// static objects are set up in.
detail::TickList<Animator>& Animators() {
    static detail::NoDestructor<detail::TickList<Animator>> list;
    return *list;
}

const char* TypeName(ParamType type) {
    switch (type) {
        case ParamType::Float:
            return "Float";
        case ParamType::Int:
            return "Int";
        case ParamType::Bool:
            return "Bool";
        case ParamType::Trigger:
            return "Trigger";
    }
    return "";
}

bool IsNumeric(ParamType type) {
    return type == ParamType::Float || type == ParamType::Int;
}

// If and IfNot need a Bool or Trigger, the comparing modes a Float or Int. ResolveTransition
// checks this once, which lets ConditionsHold read the matching field of a Value without checking
// again.
bool ModeFits(AnimatorConditionMode mode, ParamType type) {
    const bool truth = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    return truth ? !IsNumeric(type) : IsNumeric(type);
}

// Whether `mark` (repeated every cycle when `repeat`) lies in the span one update covered.
bool Passes(double mark, bool repeat, double from, double to, bool inclusive) {
    // Consecutive updates must meet without gap or overlap: one ends at to plus epsilon, and the
    // next starts just past that same point, so a mark on the border counts once. An inclusive
    // span starts below from instead, so a mark exactly at the entry time counts too.
    const double lo = inclusive ? from - detail::kTimeEpsilon : from + detail::kTimeEpsilon;
    // Moves the mark to its first repeat past lo: for mark 0.3 and a span from 2.2 to 2.4,
    // floor(1.9) + 1 adds 2 and gives 2.3, which passes.
    if (repeat && mark <= lo) mark += std::floor(lo - mark) + 1;
    return mark > lo && mark <= to + detail::kTimeEpsilon;
}

}  // namespace

void Animator::Tick() {
    Animators().ForEach([](Animator& a) {
        // After a false step the animator may already be destroyed, so the loop must break before
        // layerCount() is read again.
        for (int i = 0; i < a.layerCount(); ++i)
            if (!a.StepLayer(i, Time::deltaTime())) break;
    });
}

detail::FrameSystem detail::AnimatorFrameSystem() {
    return {FramePhase::Animation, "Animators", &Animator::Tick, [] { Animators().Clear(); }};
}

Animator::~Animator() {
    Animators().Remove(*this);
}

void Animator::Awake() {
    // A controller set from code before waking wins over the authored one.
    if (controller_ || !authoredController_) return;
    SetRuntimeAnimatorController(std::move(authoredController_));
}

void Animator::OnEnable() {
    Animators().Add(*this);
    // On the first enable stopped_ is still false, so parameters set or a Play requested after
    // waking are kept; only a disabled animator starts over.
    if (stopped_) Restart();
    stopped_ = false;
}

void Animator::OnDisable() {
    // The current state gets no OnStateExit here. The restart on the next enable clears entered,
    // so the default state is then entered without an exit first.
    Animators().Remove(*this);
    stopped_ = true;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebuild();
}

// Layers, states and machines keep raw pointers into the controller, which controller_ keeps
// alive; its lists must not change while an animator uses it. Old behaviours are dropped without
// exit callbacks, and the factories make new instances for this animator alone.
void Animator::Rebuild() {
    layers_.clear();
    transitions_.clear();
    conditions_.clear();
    if (controller_) {
        layers_.reserve(controller_->layers.size());
        // Room for every transition and condition the controller names, resolved or not.
        std::size_t transitions = 0, conditions = 0;
        const auto count = [&](const std::vector<AnimatorStateTransition>& list) {
            transitions += list.size();
            for (const auto& t : list) conditions += t.conditions.size();
        };
        for (const auto& layerData : controller_->layers) {
            count(layerData.anyStateTransitions);
            for (const auto& stateData : layerData.states) count(stateData.transitions);
        }
        transitions_.reserve(transitions);
        conditions_.reserve(conditions);
        for (const auto& layerData : controller_->layers) {
            Layer layer{&layerData, {}, {}, {}};
            layer.states.reserve(layerData.states.size());
            layer.machines.reserve(layerData.stateMachines.size());
            for (const auto& machineData : layerData.stateMachines) {
                Machine machine{&machineData, {}};
                machine.behaviours.reserve(machineData.behaviours.size());
                // A factory that returns null adds nothing, so stored behaviours can be
                // dereferenced without a check.
                for (const auto& make : machineData.behaviours)
                    detail::World::Guard(this, [&] {
                        if (auto behaviour = make()) machine.behaviours.push_back(std::move(behaviour));
                    });
                layer.machines.push_back(std::move(machine));
            }
            for (const auto& stateData : layerData.states) {
                // Every authored state gets an entry, in the same order, because ResolveTransition
                // takes a destination's position in the controller's list as its index in
                // layer.states.
                State state{&stateData, {}, {}, {}, -1, stateData.length, stateData.speed};
                state.behaviours.reserve(stateData.behaviours.size());
                // Without a machine name, or with an unknown one, machine stays -1 and the state
                // plays outside sub-state machines. Of machines with equal names the first is
                // used.
                if (!stateData.stateMachine.empty()) {
                    for (size_t m = 0; m < layerData.stateMachines.size() && state.machine < 0; ++m)
                        if (layerData.stateMachines[m].name == stateData.stateMachine)
                            state.machine = static_cast<int>(m);
                    if (state.machine < 0)
                        Debug::LogError("Animator controller '" + controller_->name + "': state '" +
                                        stateData.name + "' names unknown state machine '" +
                                        stateData.stateMachine + "'");
                }
                // A span is just a start and a count, so one state's transitions must be appended
                // in an unbroken run, with nothing else added to transitions_ in between.
                state.transitions.first = static_cast<int>(transitions_.size());
                for (const auto& t : stateData.transitions)
                    ResolveTransition(layerData, t, stateData.name, state.transitions);
                state.eventOrder.resize(stateData.events.size());
                std::iota(state.eventOrder.begin(), state.eventOrder.end(), 0);
                // Sorts indices and leaves the shared event list as it is; stable, so events at
                // the same time fire in authored order. Times 0.5, 0.2, 0.5 give the order 1, 0,
                // 2.
                std::stable_sort(state.eventOrder.begin(), state.eventOrder.end(), [&](int a, int b) {
                    return stateData.events[a].time < stateData.events[b].time;
                });
                for (const auto& make : stateData.behaviours)
                    detail::World::Guard(this, [&] {
                        if (auto behaviour = make()) state.behaviours.push_back(std::move(behaviour));
                    });
                layer.states.push_back(std::move(state));
            }
            layer.anyState.first = static_cast<int>(transitions_.size());
            for (const auto& t : layerData.anyStateTransitions)
                ResolveTransition(layerData, t, "Any State", layer.anyState);
            // A layer with no states keeps defaultState at -1, which makes StepLayer pass over it.
            if (!layer.states.empty()) {
                layer.defaultState =
                    layerData.defaultState.empty() ? 0 : FindState(layer, layerData.defaultState);
                if (layer.defaultState < 0) {
                    Debug::LogError("Animator controller '" + controller_->name + "': default state '" +
                                    layerData.defaultState + "' does not exist; the first state is used");
                    layer.defaultState = 0;
                }
            }
            layers_.push_back(std::move(layer));
        }
    }
    // Runs for a null controller too: it empties the values and changes the generation, so a step
    // in progress stops.
    Restart();
}

// Appends the transition and its conditions to the flat arrays and extends the caller's span. One
// bad condition drops the whole transition, since leaving out only that test would let it fire too
// easily. Destinations are matched by plain state name, without the layer prefix that FindState
// accepts.
bool Animator::ResolveTransition(const AnimatorControllerLayer& layer, const AnimatorStateTransition& data,
                                 const std::string& from, Span& out) {
    const auto where = [&] {
        return "Animator controller '" + controller_->name + "': transition from '" + from + "' to '" +
               data.destinationState + "'";
    };
    int destination = -1;
    for (size_t i = 0; i < layer.states.size() && destination < 0; ++i)
        if (layer.states[i].name == data.destinationState) destination = static_cast<int>(i);
    if (destination < 0) {
        Debug::LogError(where() + " leads to no state; it is left out");
        return false;
    }
    Transition t{destination,
                 {static_cast<int>(conditions_.size()), 0},
                 data.hasExitTime,
                 data.exitTime,
                 data.canTransitionToSelf};
    for (const auto& condition : data.conditions) {
        const AnimatorControllerParameter* p = controller_->FindParameter(condition.parameter);
        if (!p || !ModeFits(condition.mode, p->type)) {
            Debug::LogError(where() +
                            (p ? " tests parameter '" + condition.parameter + "' of the wrong type"
                               : " tests unknown parameter '" + condition.parameter + "'") +
                            "; it is left out");
            // Takes back the conditions already added for this transition: if it began at 7 and
            // two were stored before the bad one, the size returns from 9 to 7.
            conditions_.resize(static_cast<size_t>(t.conditions.first));
            return false;
        }
        // FindParameter points into the parameters vector, so the subtraction gives an index. It
        // fits values_ as well, because Restart fills that in the same order.
        conditions_.push_back({static_cast<int>(p - controller_->parameters.data()), p->type, condition.mode,
                               condition.threshold});
        ++t.conditions.count;
    }
    transitions_.push_back(t);
    ++out.count;
    return true;
}

void Animator::Restart() {
    // Callback loops compare this number with the one they started with, so a restart from inside
    // a callback ends them before they go on with outdated state.
    ++generation_;
    for (auto& layer : layers_) {
        layer.current = layer.defaultState;
        layer.time = 0;
        layer.entered = false;
        layer.fresh = false;
        layer.pending = -1;
    }
    values_.clear();
    if (!controller_) return;
    values_.reserve(controller_->parameters.size());
    for (const auto& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Calls the function for each behaviour of the current state, which must exist. After each
// callback it checks that the animator is alive, enabled and not restarted; self has to be tested
// first, as the other checks read members.
template <typename F>
bool Animator::ForBehaviours(int layer, F&& call) {
    const Ref<Animator> self(this);
    const unsigned generation = generation_;
    // Taken once, so all behaviours get the same info even if one of them changes something.
    const AnimatorStateInfo info = Info(layer);
    const int state = layers_[layer].current;
    for (size_t k = 0; k < layers_[layer].states[state].behaviours.size(); ++k) {
        StateMachineBehaviour& behaviour = *layers_[layer].states[state].behaviours[k];
        detail::World::Guard(this, [&] { call(behaviour, info); });
        if (!self || generation_ != generation || !isActiveAndEnabled()) return false;
    }
    return true;
}

bool Animator::Enter(int layer, int state, float normalizedTime) {
    Layer& l = layers_[layer];
    l.current = state;
    l.time = normalizedTime;
    // Set before the callbacks run, so a Play from inside OnStateEnter leads to a proper exit of
    // this state at the next step.
    l.entered = true;
    l.fresh = true;
    return ForBehaviours(layer, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateEnter(*this, info, layer);
    });
}

bool Animator::Exit(int layer) {
    if (!ForBehaviours(layer, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateExit(*this, info, layer);
        }))
        return false;
    // Cleared only after the callbacks have finished; on failure the members may no longer exist.
    layers_[layer].entered = false;
    return true;
}

bool Animator::ForMachine(int layer, int machine, bool enter) {
    const Ref<Animator> self(this);
    const unsigned generation = generation_;
    Machine& m = layers_[layer].machines[machine];
    for (size_t k = 0; k < m.behaviours.size(); ++k) {
        StateMachineBehaviour& behaviour = *m.behaviours[k];
        detail::World::Guard(this, [&] {
            if (enter)
                behaviour.OnStateMachineEnter(*this, m.data->name);
            else
                behaviour.OnStateMachineExit(*this, m.data->name);
        });
        if (!self || generation_ != generation || !isActiveAndEnabled()) return false;
    }
    return true;
}

// Both machine indices are read first, because Exit clears entered. Going from machine 0 to 1 runs
// state exit, machine 0 exit, machine 1 enter, state enter; within one machine only the state
// callbacks run. A layer not yet entered has from at -1 and skips the exits. Switching to the
// current state exits and enters it again.
bool Animator::SwitchTo(int layer, int state, float normalizedTime) {
    const bool wasEntered = layers_[layer].entered;
    const int from = wasEntered ? layers_[layer].states[layers_[layer].current].machine : -1;
    const int to = layers_[layer].states[state].machine;
    if (wasEntered && !Exit(layer)) return false;
    if (from != to && from >= 0 && !ForMachine(layer, from, false)) return false;
    if (from != to && to >= 0 && !ForMachine(layer, to, true)) return false;
    return Enter(layer, state, normalizedTime);
}

bool Animator::StepLayer(int layer, float dt) {
    if (layers_[layer].current < 0) return true;
    if (layers_[layer].pending >= 0) {
        // The request is cleared before the switch, so a Play made by one of its callbacks stays
        // queued for the next step.
        const int target = std::exchange(layers_[layer].pending, -1);
        if (!SwitchTo(layer, target, layers_[layer].pendingTime)) return false;
    } else if (!layers_[layer].entered && !SwitchTo(layer, layers_[layer].current, 0)) {
        return false;
    }

    // These references are taken only after the switch, which may have changed the current state.
    Layer& l = layers_[layer];
    const State& state = l.states[l.current];
    const double from = l.time;
    // Time counts in cycles: 0.5 seconds at speed 1 in a state 2 seconds long adds 0.25. A state
    // without length jumps straight to 1, so its events and exit times up to 1 are passed in a
    // single step.
    const double to =
        state.length > 0 ? from + dt * state.speed * speed_ / state.length : std::max(from, 1.0);
    const bool inclusive = std::exchange(l.fresh, false);
    // Stored before events fire, so their handlers see the advanced time.
    l.time = to;
    if (!FireEvents(layer, from, to, inclusive)) return false;
    if (state.updates && !UpdateBehaviours(layer)) return false;

    const Transition* t = PickTransition(layers_[layer], from, to, inclusive);
    if (!t) return true;
    // Triggers are cleared before the switch, so one set again by an exit or enter callback
    // survives. The target starts at time 0 and first advances on the next step.
    for (const Condition& c : Conditions(*t))
        if (c.type == ParamType::Trigger) values_[c.parameter].b = false;
    return SwitchTo(layer, t->destination, 0);
}

bool Animator::UpdateBehaviours(int layer) {
    if (!ForBehaviours(layer, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            if (b.updates_) b.OnStateUpdate(*this, info, layer);
        }))
        return false;
    State& state = layers_[layer].states[layers_[layer].current];
    // Once no behaviour has updates_ set, later steps skip this pass altogether; the flag returns
    // to true only when Rebuild makes new states.
    state.updates = std::any_of(state.behaviours.begin(), state.behaviours.end(),
                                [](const auto& b) { return b->updates_; });
    return true;
}

const Animator::Transition* Animator::PickTransition(const Layer& layer, double from, double to,
                                                     bool inclusive) const {
    // An exit time below 1 comes round every cycle, even in a state that does not loop, as its
    // time keeps growing: 0.75 is passed at 0.75, 1.75 and so on. From 1 up it is passed once.
    auto fires = [&](const Transition& t) {
        return ConditionsHold(t) &&
               (!t.hasExitTime || Passes(t.exitTime, t.exitTime < 1, from, to, inclusive));
    };
    // Without the self check, an any-state transition whose condition stays true would enter its
    // own target again on every step.
    for (const auto& t : Transitions(layer.anyState))
        if ((t.canTransitionToSelf || t.destination != layer.current) && fires(t)) return &t;
    for (const auto& t : Transitions(layer.states[layer.current].transitions))
        if (fires(t)) return &t;
    return nullptr;
}

// All conditions must hold, so a transition with none depends on its exit time alone, or fires at
// once if it has none.
bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& condition : Conditions(t)) {
        const Value& v = values_[condition.parameter];
        const float number = condition.type == ParamType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::FireEvents(int layer, double from, double to, bool inclusive) {
    const State& state = layers_[layer].states[layers_[layer].current];
    // Time running backwards, as with a negative speed, fires no events.
    if (state.eventOrder.empty() || to < from) return true;
    const Ref<Animator> self(this);
    const unsigned generation = generation_;
    const AnimatorState& data = *state.data;
    const double lastCycle = data.loop ? std::floor(to + detail::kTimeEpsilon) : 0;
    // Walks cycle by cycle, then by event time, so events fire in the order they are passed. A
    // looping step from 0.9 to 1.2 covers cycles 0 and 1: an event at 0.95 fires first, then one
    // at 0.1, as 1.1. Without looping only cycle 0 exists.
    for (double cycle = data.loop ? std::max(0.0, std::floor(from - detail::kTimeEpsilon)) : 0;
         cycle <= lastCycle; ++cycle)
        for (int index : state.eventOrder) {
            const AnimationEvent& e = data.events[index];
            if (!Passes(cycle + e.time, false, from, to, inclusive)) continue;
            gameObject().SendMessage(e.functionName, MessageArg(e.stringParameter));
            // The handler may have replaced the controller that data and state point into, so this
            // must come before the next event is read.
            if (!self || generation_ != generation || !isActiveAndEnabled()) return false;
        }
    return true;
}

int Animator::ParameterIndex(std::string_view name, ParamType type) const {
    const AnimatorControllerParameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
    if (!p) {
        Debug::LogWarning(
            "Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' does not exist",
            this);
        return -1;
    }
    if (p->type != type) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) +
                              "' is not of type " + TypeName(type),
                          this);
        return -1;
    }
    return static_cast<int>(p - controller_->parameters.data());
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, ParamType::Bool); i >= 0) values_[i].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterIndex(name, ParamType::Int); i >= 0) values_[i].i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name, ParamType::Float); i >= 0) values_[i].f = value;
}

// ParameterIndex returns an int, so this picks the index overload below, which ignores the -1 of a
// failed lookup.
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(ParameterIndex(name, ParamType::Float), value, dampTime, deltaTime);
}

void Animator::SetFloat(int index, float value, float dampTime, float deltaTime) {
    if (index < 0 || static_cast<size_t>(index) >= values_.size()) return;
    float& current = values_[static_cast<size_t>(index)].f;
    // Closes a share of the gap that depends on the elapsed time only: from 0 to 10 with dampTime
    // and deltaTime both 0.1 gives about 6.32, and two steps of 0.05 end at the same value. A
    // dampTime of 0 or less sets the value at once.
    current = dampTime > 0 ? current + (value - current) * (1 - std::exp(-deltaTime / dampTime)) : value;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition testing it is taken, ResetTrigger is called or the animator
    // restarts.
    if (int i = ParameterIndex(name, ParamType::Trigger); i >= 0) values_[i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, ParamType::Trigger); i >= 0) values_[i].b = false;
}

bool Animator::GetBool(std::string_view name) const {
    // Triggers are looked up directly, since asking ParameterIndex for a Bool would log a type
    // warning for them.
    const AnimatorControllerParameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
    const int i = p && p->type == ParamType::Trigger ? static_cast<int>(p - controller_->parameters.data())
                                                     : ParameterIndex(name, ParamType::Bool);
    return i >= 0 && values_[i].b;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, ParamType::Int);
    return i >= 0 ? values_[i].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, ParamType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // Gives the returned reference something lasting to refer to when there is no controller.
    static const std::vector<AnimatorControllerParameter> none;
    return controller_ ? controller_->parameters : none;
}

int Animator::FindState(const Layer& layer, std::string_view name) const {
    // Accepts both forms: in a layer "Base", "Base.Run" and "Run" find the same state.
    const std::string prefix = layer.data->name + ".";
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].data->name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int state = layer >= 0 && layer < layerCount() ? FindState(layers_[layer], stateName) : -1;
    if (state < 0) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': state '" + std::string(stateName) +
                              "' could not be found in layer " + std::to_string(layer),
                          this);
        return;
    }
    // Only one request is kept per layer, so the last Play before a step wins. A normalizedTime of
    // 0.5 starts halfway through the state.
    layers_[layer].pending = state;
    layers_[layer].pendingTime = normalizedTime;
}

// Needs a valid layer with a current state; GetCurrentAnimatorStateInfo checks both for outside
// callers.
AnimatorStateInfo Animator::Info(int layer) const {
    const Layer& l = layers_[layer];
    const AnimatorState& s = *l.states[l.current].data;
    return {s.name, l.data->name + "." + s.name, static_cast<float>(l.time), s.length, s.speed, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].current < 0) return {};
    return Info(layer);
}

}  // namespace Engine
