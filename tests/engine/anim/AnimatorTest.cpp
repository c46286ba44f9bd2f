#include <gtest/gtest.h>
#include "engine/Json.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

std::vector<std::string> calls;  // what the recording behaviours saw

// Logs "<what>:<state>" for each callback.
class RecordingBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        calls.push_back("enter:" + info.name);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        calls.push_back("update:" + info.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        calls.push_back("exit:" + info.name);
    }
    void OnStateMachineEnter(Animator&, std::string_view machine) override {
        calls.push_back("machine enter:" + std::string(machine));
    }
    void OnStateMachineExit(Animator&, std::string_view machine) override {
        calls.push_back("machine exit:" + std::string(machine));
    }
};

// Sets a bool parameter when its state is entered (as content behaviours do).
class SetBoolOnEnter : public StateMachineBehaviour {
public:
    explicit SetBoolOnEnter(std::string name) : name_(std::move(name)) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.SetBool(name_, true);
    }

private:
    std::string name_;
};

// A character: Idle loops; the trigger "jump" leads to Jump (0.5 s), which returns to Idle at its end; any
// state goes to Hit on the trigger "hit".
const char* kCharacter = R"({
  "name": "Character",
  "parameters": [{"name": "jump", "type": "Trigger"}, {"name": "hit", "type": "Trigger"},
                 {"name": "landed", "type": "Bool"}],
  "layers": [{
    "defaultState": "Idle",
    "anyStateTransitions": [{"to": "Hit", "conditions": [{"parameter": "hit"}]}],
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "behaviours": [{"$type": "Recording"}],
       "transitions": [{"to": "Jump", "conditions": [{"parameter": "jump", "mode": "If"}]}]},
      {"name": "Jump", "length": 0.5, "behaviours": [{"$type": "Recording"}, {"$type": "SetLanded"}],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Hit", "length": 0.25, "behaviours": [{"$type": "Recording"}]}
    ]}]
})";

class AnimatorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        StateMachineBehaviour::Register("Recording", [](const Json&) -> StateMachineBehaviour::Factory {
            return [] { return std::make_unique<RecordingBehaviour>(); };
        });
        StateMachineBehaviour::Register("SetLanded", [](const Json&) -> StateMachineBehaviour::Factory {
            return [] { return std::make_unique<SetBoolOnEnter>("landed"); };
        });
    }

    Animator* MakeAnimator(const char* json) {
        GameObject* go = GameObject::Create("Hero");
        auto* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(AnimatorController::Parse(json));
        return animator;
    }

    static std::string State(const Animator& a) { return a.GetCurrentAnimatorStateInfo().name; }
};

TEST_F(AnimatorTest, TriggerTransitionRunsExitThenEnterAndConsumesTheTrigger) {
    Animator* a = MakeAnimator(kCharacter);
    Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter:Idle", "update:Idle"}));

    calls.clear();
    a->SetTrigger("jump");
    Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update:Idle", "exit:Idle", "enter:Jump"}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Base Layer.Jump"));
    EXPECT_FALSE(a->GetBool("jump"));
    EXPECT_TRUE(a->GetBool("landed"));  // set by the behaviour on entering

    // Jump lasts 0.5 s: with 0.1-s frames the exit time passes on the fifth frame after entering.
    Step(0.1f, 4);
    EXPECT_EQ(State(*a), "Jump");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.8f, 1e-4f);
    Step(0.1f);
    EXPECT_EQ(State(*a), "Idle");

    // The trigger was used up by the first transition: Idle stays.
    Step(0.1f, 3);
    EXPECT_EQ(State(*a), "Idle");
}

// Idle -> Windup -> Strike (both in sub-state machine "Attack") -> Idle, each on the trigger "next".
const char* kAttack = R"({
  "name": "Attack",
  "parameters": [{"name": "next", "type": "Trigger"}],
  "layers": [{
    "stateMachines": [{"name": "Attack", "behaviours": [{"$type": "Recording"}]}],
    "states": [
      {"name": "Idle", "transitions": [{"to": "Windup", "conditions": [{"parameter": "next"}]}]},
      {"name": "Windup", "stateMachine": "Attack", "behaviours": [{"$type": "Recording"}],
       "transitions": [{"to": "Strike", "conditions": [{"parameter": "next"}]}]},
      {"name": "Strike", "stateMachine": "Attack",
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "next"}]}]}
    ]}]
})";

TEST_F(AnimatorTest, SubStateMachineBehavioursHearOnlyTheBorderCrossings) {
    Animator* a = MakeAnimator(kAttack);
    Step(0.1f);
    a->SetTrigger("next");
    Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"machine enter:Attack", "enter:Windup"}));

    calls.clear();
    a->SetTrigger("next");
    Step(0.1f);  // Windup -> Strike stays inside
    EXPECT_EQ(calls, (std::vector<std::string>{"update:Windup", "exit:Windup"}));

    calls.clear();
    a->SetTrigger("next");
    Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"machine exit:Attack"}));
    EXPECT_EQ(State(*a), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveWhateverStatePlays) {
    Animator* a = MakeAnimator(kCharacter);
    a->SetTrigger("jump");
    Step(0.1f);
    ASSERT_EQ(State(*a), "Jump");

    calls.clear();
    a->SetTrigger("hit");
    Step(0.1f);
    EXPECT_EQ(State(*a), "Hit");
    EXPECT_EQ(calls, (std::vector<std::string>{"update:Jump", "exit:Jump", "enter:Hit"}));
    Step(0.1f, 5);
    EXPECT_EQ(State(*a), "Hit");  // Hit has no way out and the trigger is spent
}

TEST_F(AnimatorTest, AnyStateTransitionToSelfOnlyWhenAllowed) {
    for (bool toSelf : {true, false}) {
        SCOPED_TRACE(toSelf);
        Application::Reset();
        calls.clear();
        const std::string json = std::string(R"({"parameters": [{"name": "dead", "type": "Bool"}],
          "layers": [{"anyStateTransitions": [{"to": "Dead", "canTransitionToSelf": )") +
                                 (toSelf ? "true" : "false") + R"(, "conditions": [{"parameter": "dead"}]}],
          "states": [{"name": "Alive"}, {"name": "Dead", "behaviours": [{"$type": "Recording"}]}]}]})";
        Animator* a = MakeAnimator(json.c_str());
        a->SetBool("dead", true);
        Step(0.1f, 3);
        EXPECT_EQ(State(*a), "Dead");
        const auto enters = std::count(calls.begin(), calls.end(), "enter:Dead");
        EXPECT_EQ(enters, toSelf ? 3 : 1);
    }
}

TEST_F(AnimatorTest, ConditionsOnEachParameterKind) {
    struct Case {
        const char* type;
        const char* mode;
        float threshold;
        float value;  // as the parameter's type
        bool moves;
    };
    const Case cases[] = {
        {"Bool", "If", 0, 1, true},
        {"Bool", "If", 0, 0, false},
        {"Bool", "IfNot", 0, 0, true},
        {"Bool", "IfNot", 0, 1, false},
        {"Int", "Greater", 2, 3, true},
        {"Int", "Greater", 2, 2, false},
        {"Int", "Less", 2, 1, true},
        {"Int", "Equals", 2, 2, true},
        {"Int", "NotEqual", 2, 2, false},
        {"Float", "Greater", 0.5f, 0.75f, true},
        {"Float", "Less", 0.5f, 0.75f, false},
        {"Float", "Equals", 0.5f, 0.5f, true},
        {"Float", "NotEqual", 0.5f, 0.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.mode + " " + std::to_string(c.value));
        Application::Reset();
        Json j = {
            {"parameters", {{{"name", "p"}, {"type", c.type}}}},
            {"layers",
             {{{"states",
                {{{"name", "A"},
                  {"transitions",
                   {{{"to", "B"},
                     {"conditions", {{{"parameter", "p"}, {"mode", c.mode}, {"threshold", c.threshold}}}}}}}},
                 {{"name", "B"}}}}}}}};
        GameObject* go = GameObject::Create("Go");
        auto* a = go->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(AnimatorController::FromJson(j));
        if (std::string(c.type) == "Bool") a->SetBool("p", c.value != 0);
        if (std::string(c.type) == "Int") a->SetInteger("p", static_cast<int>(c.value));
        if (std::string(c.type) == "Float") a->SetFloat("p", c.value);
        Step(0.1f);
        EXPECT_EQ(State(*a), c.moves ? "B" : "A");
    }
}

TEST_F(AnimatorTest, AnimationEventsCallTheNamedHandlerEveryCycle) {
    class Feet : public Component {
    public:
        std::vector<std::string> steps;
        void Awake() override {
            RegisterMessage(
                "Step", [this](const MessageArg& arg) { steps.push_back(std::any_cast<std::string>(arg)); });
        }
    };
    Animator* a = MakeAnimator(R"({"layers": [{"states": [{"name": "Walk", "length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Step", "parameter": "right"},
                   {"time": 0, "function": "Step", "parameter": "left"}]}]}]})");
    auto* feet = a->gameObject().AddComponent<Feet>();
    Step(0.25f);
    EXPECT_EQ(feet->steps, (std::vector<std::string>{"left"}));
    Step(0.25f, 6);  // up to 1.75 cycles
    EXPECT_EQ(feet->steps, (std::vector<std::string>{"left", "right", "left", "right"}));
}

TEST_F(AnimatorTest, SpeedScalesStateTime) {
    Animator* a = MakeAnimator(kCharacter);
    a->SetSpeed(2);
    a->SetTrigger("jump");
    Step(0.125f);
    ASSERT_EQ(State(*a), "Jump");
    Step(0.125f);
    EXPECT_EQ(State(*a), "Jump");
    Step(0.125f);  // 0.5 s of Jump at double speed in two frames
    EXPECT_EQ(State(*a), "Idle");
}

TEST_F(AnimatorTest, PlaySwitchesAtTheNextUpdateAndUnknownStatesAreLogged) {
    Animator* a = MakeAnimator(kCharacter);
    Step(0.1f);
    calls.clear();
    a->Play("Hit");
    EXPECT_EQ(State(*a), "Idle");
    Step(0.1f);
    EXPECT_EQ(State(*a), "Hit");
    EXPECT_EQ(calls, (std::vector<std::string>{"exit:Idle", "enter:Hit", "update:Hit"}));

    a->Play("Swim");
    a->SetBool("missing", true);
    a->SetBool("jump", true);  // a trigger, not a bool
    EXPECT_TRUE(log->ContainsSubstring("state 'Swim' could not be found"));
    EXPECT_TRUE(log->ContainsSubstring("parameter 'missing' does not exist"));
    EXPECT_TRUE(log->ContainsSubstring("parameter 'jump' is not of type Bool"));
    EXPECT_FALSE(a->GetBool("jump"));
}

TEST_F(AnimatorTest, DisablingStopsAndEnablingRestartsFromTheDefaultState) {
    Animator* a = MakeAnimator(kCharacter);
    a->SetTrigger("jump");
    Step(0.1f);
    ASSERT_EQ(State(*a), "Jump");

    a->SetEnabled(false);
    Step(0.1f, 10);
    EXPECT_EQ(State(*a), "Jump");
    EXPECT_TRUE(a->GetBool("landed"));

    calls.clear();
    a->SetEnabled(true);
    Step(0.1f);
    EXPECT_EQ(State(*a), "Idle");
    EXPECT_FALSE(a->GetBool("landed"));
    EXPECT_EQ(calls, (std::vector<std::string>{"enter:Idle", "update:Idle"}));
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneAfresh) {
    Animator* a = MakeAnimator(kCharacter);
    a->SetTrigger("jump");
    Step(0.1f);
    a->SetRuntimeAnimatorController(AnimatorController::Parse(
        R"({"parameters": [{"name": "speed", "type": "Float", "default": 0.5}],
            "layers": [{"states": [{"name": "Sail", "loop": true}]}]})"));
    EXPECT_EQ(State(*a), "Sail");
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
    ASSERT_EQ(a->parameterCount(), 1);

    a->SetRuntimeAnimatorController(nullptr);
    Step(0.1f);
    EXPECT_EQ(State(*a), "");
}

TEST_F(AnimatorTest, BrokenDefinitionsAreLoggedAndLeftOut) {
    EXPECT_EQ(AnimatorController::Parse("{ not json"), nullptr);
    EXPECT_EQ(AnimatorController::Parse(R"({"parameters": [{"name": "x", "type": "Vector"}]})"), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("unknown parameter type 'Vector'"));

    Animator* a = MakeAnimator(R"({"name": "Broken", "parameters": [{"name": "go", "type": "Trigger"}],
      "layers": [{"defaultState": "Nowhere", "states": [
        {"name": "A", "behaviours": [{"$type": "NoSuchBehaviour"}],
         "transitions": [{"to": "Missing"}, {"to": "B", "conditions": [{"parameter": "nope"}]},
                         {"to": "B", "conditions": [{"parameter": "go", "mode": "Greater"}]}]},
        {"name": "B"}]}]})");
    EXPECT_TRUE(log->ContainsSubstring("unknown state behaviour 'NoSuchBehaviour'"));
    EXPECT_TRUE(log->ContainsSubstring("transition from 'A' to 'Missing' leads to no state"));
    EXPECT_TRUE(log->ContainsSubstring("tests unknown parameter 'nope'"));
    EXPECT_TRUE(log->ContainsSubstring("tests parameter 'go' of the wrong type"));
    EXPECT_TRUE(log->ContainsSubstring("default state 'Nowhere' does not exist"));
    a->SetTrigger("go");
    Step(0.1f, 3);
    EXPECT_EQ(State(*a), "A");
}

}  // namespace
