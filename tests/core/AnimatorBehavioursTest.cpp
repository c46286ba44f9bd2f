/*
 * Runs animator state behaviours inside a small controller parsed from JSON, then checks a few
 * components used along with animations. The fixture registers the behaviours, builds an animator
 * that rests in Idle, and moves it into and out of Busy with two triggers, so a test can look at
 * parameters, speed and state on either side of a transition. Nothing happens between steps: a
 * trigger or a float has its effect in the next Step, and that step moves every live animator, not
 * just the one a helper was given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/animation/SpawnBox.h"
#include "core/animation/StateBehaviours.h"
#include "core/animation/TrailSortLayer.h"
#include "core/animation/ZStep.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

namespace {

using TestSupport::Step;

class AnimatorBehavioursTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before a test parses a controller, since its behaviours are named there by
        // $type.
        StateBehaviours::Register();
    }

    // Idle, and Busy carrying the given behaviours; "go" leads Idle to Busy and "back" returns.
    Engine::Animator* Make(const std::string& behaviours, const std::string& busyMachine = "") {
        // The first argument lands in the Busy state, the second in the state machine Group that
        // contains it; both are spliced in as raw JSON and may be empty. Busy is 100 s long, far
        // beyond what the tests step through, and leaves through the "back" trigger. The default
        // of -1 for "pick" tells an integer that was never set from a drawn 0.
        const std::string json = R"({"name": "Test",
          "parameters": [{"name": "go", "type": "Trigger"}, {"name": "back", "type": "Trigger"},
                         {"name": "flag", "type": "Bool"}, {"name": "pick", "type": "Int", "default": -1},
                         {"name": "forward", "type": "Float"}, {"name": "fire", "type": "Trigger"}],
          "layers": [{"stateMachines": [{"name": "Group", "behaviours": [)" +
                                 (busyMachine.empty() ? "" : busyMachine) + R"(]}],
            "states": [
              {"name": "Idle", "transitions": [{"to": "Busy", "conditions": [{"parameter": "go"}]}]},
              {"name": "Busy", "stateMachine": "Group", "length": 100, "behaviours": [)" +
                                 behaviours + R"(],
               "transitions": [{"to": "Idle", "conditions": [{"parameter": "back"}]}]}]}]})";
        auto* animator = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::AnimatorController::Parse(json));
        // Lets the animator settle in Idle before a test sets its first trigger.
        Step(0.1f);
        return animator;
    }
    // The trigger is taken in the update, so without the step the caller would still find the
    // animator in Idle.
    void Enter(Engine::Animator& a) {
        a.SetTrigger("go");
        Step(0.1f);
    }
    void Leave(Engine::Animator& a) {
        a.SetTrigger("back");
        Step(0.1f);
    }
};

TEST_F(AnimatorBehavioursTest, BoolsAreSetOnEnterAndOnExit) {
    Engine::Animator* onEnter =
        Make(R"({"$type": "SetBoolOnEnter", "variableName": "flag", "variableValue": true})");
    Engine::Animator* onExit =
        Make(R"({"$type": "SetBoolOnExit", "variableName": "flag", "variableValue": true})");
    Enter(*onEnter);
    // This also steps the first animator, which stays in Busy because its "back" trigger has not
    // been set.
    Enter(*onExit);
    EXPECT_TRUE(onEnter->GetBool("flag"));
    // The flag starts as false, so this shows that entering the state leaves it alone.
    EXPECT_FALSE(onExit->GetBool("flag"));
    Leave(*onExit);
    EXPECT_TRUE(onExit->GetBool("flag"));
}

TEST_F(AnimatorBehavioursTest, SubStateMachineBoolsFollowTheGroup) {
    // No value is given here: this behaviour writes true when the group is entered and false when
    // it is left. The one below writes its given value on leaving and nothing before.
    Engine::Animator* both = Make("", R"({"$type": "SetStateMachineBool", "variableName": "flag"})");
    Engine::Animator* onExit =
        Make("", R"({"$type": "SetStateMachineBoolOnExit", "variableName": "flag", "variableValue": true})");
    // Idle lies outside the group and Busy inside it, so going to Busy enters the group as well.
    Enter(*both);
    Enter(*onExit);
    EXPECT_TRUE(both->GetBool("flag"));
    EXPECT_FALSE(onExit->GetBool("flag"));
    Leave(*both);
    Leave(*onExit);
    EXPECT_FALSE(both->GetBool("flag"));
    EXPECT_TRUE(onExit->GetBool("flag"));
}

// numberOfStates is an upper bound that is itself never drawn: 1 gives 0 alone, 4 gives 0 to 3.
TEST_F(AnimatorBehavioursTest, RandomIntsStayInRange) {
    Engine::Animator* one =
        Make(R"({"$type": "SetRandomInt", "intParameterName": "pick", "numberOfStates": 1})");
    Engine::Animator* four =
        Make(R"({"$type": "SetRandomInt", "intParameterName": "pick", "numberOfStates": 4})");
    std::vector<bool> seen(4, false);
    // Forty rounds make a missed value very unlikely: with even draws a given one of the four
    // stays out with a chance of 0.75 to the power of 40, about 1 in 100,000.
    for (int i = 0; i < 40; ++i) {
        Enter(*one);
        Enter(*four);
        EXPECT_EQ(one->GetInteger("pick"), 0);
        ASSERT_GE(four->GetInteger("pick"), 0);
        ASSERT_LT(four->GetInteger("pick"), 4);
        // The assertions above guard this index: a value of -1 or 4 would write outside the
        // vector.
        seen[static_cast<size_t>(four->GetInteger("pick"))] = true;
        Leave(*one);
        Leave(*four);
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

TEST_F(AnimatorBehavioursTest, SpeedUpFollowsForwardAndResetsOnExit) {
    Engine::Animator* a = Make(R"({"$type": "SpeedUpBehaviour"})");
    Enter(*a);
    // The speed is a third of "forward" and not less than 1: 6 gives 2 and 4.5 gives 1.5, while
    // 1.5 would give 0.5 and is held at 1. Going from 6 to 3 shows that it also drops again.
    for (const auto& [forward, speed] :
         std::vector<std::pair<float, float>>{{1.5f, 1}, {6, 2}, {3, 1}, {4.5f, 1.5f}}) {
        a->SetFloat("forward", forward);
        Step(0.1f);
        EXPECT_FLOAT_EQ(a->speed(), speed) << forward;
    }
    // Raises the speed to 2 first, so that the return to 1 on leaving can be seen.
    a->SetFloat("forward", 6);
    Step(0.1f);
    Leave(*a);
    EXPECT_FLOAT_EQ(a->speed(), 1);
}

TEST_F(AnimatorBehavioursTest, WaitingBehavioursActAfterTheirWait) {
    Engine::Animator* trigger =
        Make(R"({"$type": "WaitAndSetTrigger", "waitingTime": 1, "trigger": "back"})");
    Engine::Animator* random = Make(
        R"({"$type": "WaitAndSetRandomInt", "waitingTime": 0.5, "trigger": "back", "intParameterName": "pick", "numberOfStates": 1})");
    // The triggers are set directly because Enter would step after the first one and the two waits
    // would start apart.
    trigger->SetTrigger("go");
    random->SetTrigger("go");
    Step(0.25f);  // both enter Busy; their waits start
    Step(0.25f);
    // A quarter of a second has been waited, half of this behaviour's time, so the integer still
    // has its default.
    EXPECT_EQ(random->GetInteger("pick"), -1);
    // The wait of 0.5 s ends: the integer is set before the trigger, which the same update's transition
    // takes.
    Step(0.25f);
    EXPECT_EQ(random->GetInteger("pick"), 0);
    EXPECT_EQ(random->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(trigger->GetCurrentAnimatorStateInfo().name, "Busy");
    // At 0.5 s already waited, two more steps of 0.25 s bring the other animator to its full
    // second.
    Step(0.25f, 2);
    EXPECT_EQ(trigger->GetCurrentAnimatorStateInfo().name, "Idle");
}

// The fields are read once with the controller: every animator of it waits on its own, and fields that do
// not fit are logged for every animator.
TEST_F(AnimatorBehavioursTest, AnimatorsOfOneControllerHaveBehavioursOfTheirOwn) {
    // Parsed once and shared. The name of the second behaviour is a number where a string belongs,
    // so that behaviour cannot be read, while the wait beside it still works.
    const auto controller = Engine::AnimatorController::Parse(R"({"name": "Shared",
      "parameters": [{"name": "go", "type": "Trigger"}, {"name": "back", "type": "Trigger"}],
      "layers": [{"states": [
        {"name": "Idle", "transitions": [{"to": "Busy", "conditions": [{"parameter": "go"}]}]},
        {"name": "Busy", "length": 100,
         "behaviours": [{"$type": "WaitAndSetTrigger", "waitingTime": 1, "trigger": "back"},
                        {"$type": "SetBoolOnEnter", "variableName": 5}],
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "back"}]}]}]}]})");
    ASSERT_TRUE(controller);
    std::vector<Engine::Animator*> animators;
    for (int i = 0; i < 2; ++i) {
        animators.push_back(Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>());
        animators.back()->SetRuntimeAnimatorController(controller);
    }
    // Read before any step: the message is logged when the controller is assigned, once for each
    // of the two animators.
    const auto messages = log->Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) {
                                return m.starts_with("State behaviour SetBoolOnEnter could not be read");
                            }),
              2);
    Step(0.1f);
    animators[0]->SetTrigger("go");
    Step(0.5f);  // the first enters Busy
    // The second animator starts half a second after the first. If they shared one timer, they
    // could not return to Idle half a second apart as checked below.
    animators[1]->SetTrigger("go");
    Step(0.5f);  // the second enters Busy
    Step(0.5f);  // the first's second has passed
    EXPECT_EQ(animators[0]->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(animators[1]->GetCurrentAnimatorStateInfo().name, "Busy");
    // The second animator has now waited its own full second.
    Step(0.5f);
    EXPECT_EQ(animators[1]->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorBehavioursTest, SpawnBoxAnswersItsAnimationEvents) {
    auto* object = Engine::GameObject::Create("Box");
    auto* box = object->AddComponent<SpawnBox>();
    object->SendMessage("OnCompleteAnimationEvent");  // no subscriber: nothing happens
    int completed = 0;
    box->OnComplete.Subscribe([&] { ++completed; });
    object->SendMessage("OnCompleteAnimationEvent");
    EXPECT_EQ(completed, 1);
    // The raw pointer cannot tell whether the object still exists; the handle turns false once it
    // is destroyed.
    const Engine::Ref<Engine::GameObject> handle(object);
    object->SendMessage("OnDestroyAnimationEvent");
    // The destruction asked for by the event takes effect with the frame, so the handle is tested
    // after a step.
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(AnimatorBehavioursTest, TrailsMoveToTheParticlesLayerWhenTheyStart) {
    auto* object = Engine::GameObject::Create("Comet");
    auto* trail = object->AddComponent<Engine::TrailRenderer>();
    object->AddComponent<TrailSortLayer>();
    // Adding the component changes nothing yet; the layer is switched when it starts, in the first
    // step.
    EXPECT_EQ(trail->sortingLayerName(), "Default");
    Step();
    EXPECT_EQ(trail->sortingLayerName(), "Particles");
}

TEST_F(AnimatorBehavioursTest, ZStepStaggersResetsAndReverses) {
    auto* root = Engine::GameObject::Create("Root");
    auto* step = root->AddComponent<ZStep>();
    std::vector<Engine::GameObject*> children;
    for (const char* name : {"A", "B", "C"}) {
        children.push_back(Engine::GameObject::Create(name, &root->transform()));
        // A sorting order other than 0 makes the later reset visible.
        children.back()->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(7);
    }
    step->onlyZ = true;
    step->Step();
    // Depth starts at one step rather than zero: the children get 0.001, 0.002 and 0.003.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(children[k]->transform().localPosition().z, 0.001f * (k + 1));
    EXPECT_EQ(step->stepsObj.size(), 3u);

    step->onlyZ = false;
    step->xStep = 1;
    // Without this reset the second Step could add to the offsets left by the first; z is again
    // 0.003 for the third child afterwards.
    step->ResetPozition();
    step->Step();
    // Sideways the first child stays at 0, so the third is two steps of 1 away, while its depth
    // counts three steps.
    EXPECT_FLOAT_EQ(children[2]->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(children[2]->transform().localPosition().z, 0.003f);

    step->ResetSortLayer();
    for (auto* child : children) EXPECT_EQ(child->GetComponent<Engine::SpriteRenderer>()->sortingOrder(), 0);

    // Reverses the order of the children under the root, which is why they are read back through
    // GetChild and not from the vector.
    step->ReverseObject();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "C");
    EXPECT_EQ(root->transform().GetChild(1)->gameObject().name(), "B");
    EXPECT_EQ(root->transform().GetChild(2)->gameObject().name(), "A");
}

}  // namespace
