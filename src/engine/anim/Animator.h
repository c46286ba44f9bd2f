#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/anim/AnimatorController.h"
#include "engine/detail/FrameSystems.h"

namespace Engine {

// What an animator layer is playing.
struct AnimatorStateInfo {
    std::string name;      // the state's name; empty without a controller
    std::string fullPath;  // "<layer>.<state>"
    float normalizedTime =
        0;             // cycles played: grows past 1 (the fraction is the position in a looping state)
    float length = 0;  // seconds of one cycle at speed 1
    float speed = 1;   // the state's speed
    bool loop = false;
    // True for the state's name or its "<layer>.<state>" path.
    bool IsName(std::string_view stateName) const { return stateName == name || stateName == fullPath; }
};

// Plays an AnimatorController in the frame loop (scaled time). Each frame, per layer: the state's time
// advances by deltaTime x state speed x animator speed, the animation events passed fire, the behaviours get
// OnStateUpdate, then the first transition whose conditions hold (any-state ones first) is taken: the state's
// behaviours get OnStateExit, the new state starts at time 0 and its behaviours get OnStateEnter. The
// triggers a transition tests are consumed when it is taken. A change of state that leaves a sub-state
// machine calls its behaviours' OnStateMachineExit after the old state's OnStateExit, and one that enters a
// sub-state machine calls OnStateMachineEnter before the new state's OnStateEnter. A disabled animator stops;
// enabled again it restarts from the default states with the parameters at their defaults.
class Animator final : public Component {
public:
    static constexpr std::string_view ClassName = "Animator";
    // What an object template sets: the controller as AnimatorController::FromJson reads it, read once with
    // the template and shared by the animators made from it, played from when the animator wakes (a broken
    // one is logged and leaves it without a controller).
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("controller", self.authoredController_);
    }

    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts the new controller from its default states, parameters at their defaults; nullptr stops playing.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Parameters; an unknown name or a parameter of another type is logged and changes nothing.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    // Moves the float toward value as a damper with time constant dampTime over deltaTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    // The same by the parameter's index (ParameterIndex); -1 changes nothing.
    void SetFloat(int index, float value, float dampTime, float deltaTime);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;  // reads triggers too
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    const std::vector<AnimatorControllerParameter>& parameters() const;
    // The index of the parameter of that name and type in the controller's parameters, or -1 (logged); it
    // holds while the controller is the same.
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // Switches the layer to the state at its next update (exit and enter callbacks then run). An unknown
    // state is logged and ignored.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    // What a frame reads of the controller, copied next to the animator's own state.
    struct Condition {
        int parameter;  // index into the parameters
        AnimatorControllerParameterType type;
        AnimatorConditionMode mode;
        float threshold;
    };
    // A run of the animator's transitions or conditions.
    struct Span {
        int first = 0;
        int count = 0;
    };
    struct Transition {
        int destination;
        Span conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };
    struct State {
        const AnimatorState* data;
        Span transitions;
        std::vector<int> eventOrder;  // indices of the events by time
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
        int machine = -1;  // index into the layer's machines
        float length = 1;
        float speed = 1;
        bool updates = true;  // a behaviour may override OnStateUpdate
    };
    struct Machine {
        const AnimatorStateMachine* data;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Layer {
        const AnimatorControllerLayer* data;
        std::vector<State> states;
        Span anyState;
        std::vector<Machine> machines;
        int defaultState = -1;
        int current = -1;
        double time = 0;       // normalized
        bool entered = false;  // OnStateEnter of the current state has run
        bool fresh = false;    // entered and not yet advanced: events and exit times at `time` still count
        int pending = -1;      // Play request
        float pendingTime = 0;
    };

    friend detail::FrameSystem detail::AnimatorFrameSystem();
    static void Tick();
    // Each returns false when a callback destroyed, disabled or restarted the animator.
    bool StepLayer(int layer, float dt);
    // OnStateUpdate of the current state's behaviours that override it.
    bool UpdateBehaviours(int layer);
    bool Enter(int layer, int state, float normalizedTime);
    bool Exit(int layer);
    // Leaves the current state (when entered), crosses sub-state machine borders and enters the target.
    bool SwitchTo(int layer, int state, float normalizedTime);
    bool ForMachine(int layer, int machine, bool enter);
    bool FireEvents(int layer, double from, double to, bool inclusive);
    template <typename F>
    bool ForBehaviours(int layer, F&& call);
    const Transition* PickTransition(const Layer& layer, double from, double to, bool inclusive) const;
    bool ConditionsHold(const Transition& t) const;
    std::span<const Transition> Transitions(Span span) const {
        return {transitions_.data() + span.first, static_cast<size_t>(span.count)};
    }
    std::span<const Condition> Conditions(const Transition& t) const {
        return {conditions_.data() + t.conditions.first, static_cast<size_t>(t.conditions.count)};
    }
    void Rebuild();
    void Restart();
    bool ResolveTransition(const AnimatorControllerLayer& layer, const AnimatorStateTransition& data,
                           const std::string& from, Span& out);
    int FindState(const Layer& layer, std::string_view name) const;
    AnimatorStateInfo Info(int layer) const;

    // What a frame reads comes first.
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    // Every layer's transitions and their conditions, in one place each.
    std::vector<Transition> transitions_;
    std::vector<Condition> conditions_;
    std::vector<Value> values_;
    float speed_ = 1;
    unsigned generation_ = 0;  // bumped by every restart
    bool stopped_ = false;     // disabled since it last played
    std::shared_ptr<const AnimatorController> authoredController_;
};

}  // namespace Engine
