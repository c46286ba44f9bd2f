/*
 * Covers two reactions of a building to a click: sending a character on a stage of an idle graph,
 * and squeezing the building's root. The graphs come from InteractGraphs as JSON text, Modifier
 * makes a gate that refers to one by name, and StartInteract draws a stage and a target and puts
 * the stage in that character's action queue. The tests read the queues directly and step time
 * where a walk or an animation has to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "island/BuildingInteractGoToModifier.h"
#include "island/DefaultBuildingTweenAnimation.h"
#include "story/GoToNodes.h"
#include "story/IdleFixture.h"

namespace {

using Assets::Scripts::Cutscene::GoToNamedPointNode;

class BuildingInteractModifierTest : public IdleFixture {
protected:
    std::map<std::string, std::string> InteractGraphs() const override {
        return {
            {"Visit", R"({"$type": "IdleObject", "stage": [
               {"$type": "ActionIdleNode", "stageName": "walk", "weight": 2,
                "action": [{"$type": "TestInstantNode"}, {"$type": "GoToNamedPointNode", "pointName": "P1", "Speed": 50}]},
               {"$type": "ActionIdleNode", "stageName": "wait", "weight": 1,
                "action": [{"$type": "TestWaitNode", "steps": 1000}]}]})"},
            {"Weightless", R"({"$type": "IdleObject", "stage": [
               {"$type": "ActionIdleNode", "stageName": "a", "weight": 0, "action": [{"$type": "TestInstantNode"}]},
               {"$type": "ActionIdleNode", "stageName": "b", "weight": 0, "action": [{"$type": "TestInstantNode"}]}]})"},
            {"Empty", R"({"$type": "IdleObject", "stage": []})"},
            {"One", R"({"$type": "IdleObject", "stage": [
               {"$type": "ActionIdleNode", "stageName": "only", "weight": 7, "action": [{"$type": "TestInstantNode"}]}]})"},
        };
    }

    // The point P4 and the direction differ from what the graph holds, P1 and no direction, so a
    // test can tell that the modifier's values were put in.
    BuildingInteractGoToModifier* Modifier(const std::string& graph) {
        auto* modifier = Engine::GameObject::Create("Gate")->AddComponent<BuildingInteractGoToModifier>();
        modifier->objectName = graph;
        modifier->targets = {"Walker", "Runner"};
        modifier->pointName = "P4";
        modifier->directionToLook = 5;
        return modifier;
    }
};

// Weights 2 and 1 fill stagesByWeight with three entries, walk twice and wait once, and a draw
// takes one of them. Of 900 draws about 600 should be walk and about 450 should go to Walker; the
// margin of 50 is more than three standard deviations (about 14 and 15), and the fixed seed makes
// the run repeatable.
TEST_F(BuildingInteractModifierTest, AGoToModifierSendsAStageDrawnTwoToOneToATargetWithItsPoint) {
    BaseCharacter* walker = Place("Walker", {0, 0, 0}, false);
    Place("Runner", {0, 0, 0}, false);
    TestSupport::Step();
    BuildingInteractGoToModifier* gate = Modifier("Visit");
    Engine::Random::Seed(5);
    std::map<std::string, int> stages, targets;
    constexpr int kTimes = 900;
    for (int i = 0; i < kTimes; ++i) {
        gate->StartInteract();
        for (const char* name : {"Walker", "Runner"}) {
            auto& queue = AI(name).ActionQueue;
            if (queue.empty()) continue;
            ASSERT_EQ(queue.size(), 1u) << "the stage replaced the queue";
            ++stages[queue.front()->Name];
            ++targets[name];
            // Emptied after counting, so that a stage found in the next round comes from that
            // round's draw.
            queue.clear();
        }
    }
    EXPECT_EQ(stages["walk"] + stages["wait"], kTimes);
    EXPECT_NEAR(stages["walk"], kTimes * 2 / 3, 50);
    EXPECT_NEAR(targets["Walker"], kTimes / 2, 50);
    EXPECT_EQ(gate->stagesByWeight.size(), 3u);
    EXPECT_TRUE(log->ContainsSubstring("stage wait has no walk to a named point; it goes as it is"));

    // The walk goes to the modifier's point and faces its direction, on fresh nodes named by the walker.
    auto& walk = static_cast<GoToNamedPointNode&>(*gate->stagesByWeight.front()->ActionQueue[1]);
    EXPECT_EQ(walk.pointName, "P4");
    EXPECT_EQ(walk.DirectionToLookAfter, 5);
    MainCharacterAI& ai = AI("Walker");
    ai.Enable(true);
    ai.AiIsRunning = true;
    // A draw gives Walker the walk with a chance of 2/3 * 1/2 = 1/3, so the loop takes three
    // rounds on average. Clearing the queue first keeps an earlier wait stage from standing before
    // the walk.
    do {
        ai.ActionQueue.clear();
        gate->StartInteract();
    } while (ai.ActionQueue.empty() || ai.ActionQueue.front()->Name != "walk");
    ASSERT_TRUE(TestSupport::StepUntil([walker] {
        return Engine::Vector3::Distance(walker->GetPosition(), {4, 0, 0}) < 0.05f;
    }));
    EXPECT_TRUE(walk.CharacterName.empty()) << "the graph's node is left as authored";
}

// A failed Init must leave StartInteract harmless: it is called anyway, and the target's queue has
// to stay empty.
TEST_F(BuildingInteractModifierTest, AModifierWithoutGraphStagesWeightsOrTargetsDoesNothingAndSaysWhy) {
    Place("Walker", {0, 0, 0}, false);
    const struct {
        const char* graph;
        const char* logged;
    } cases[] = {{"Missing", "BuildingInteractScriptableObjects/Missing Transform:Gate"},
                 {"Weightless", "Weightless sum of weights is 0"},
                 {"Empty", "BuildingInteractScriptableObjects/Empty has no stages"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graph);
        log->Clear();
        BuildingInteractGoToModifier* gate = Modifier(c.graph);
        gate->targets = {"Walker"};
        EXPECT_FALSE(gate->Init());
        gate->StartInteract();
        EXPECT_TRUE(AI("Walker").ActionQueue.empty());
        EXPECT_TRUE(log->ContainsSubstring(c.logged));
    }
    // The log was last cleared for the empty graph, so the count covers that case: Init and
    // StartInteract together give one error.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << "an empty graph is said once";

    // One stage: its weight does not matter for the draw.
    BuildingInteractGoToModifier* one = Modifier("One");
    ASSERT_TRUE(one->Init());
    // A weight of 7 does not give seven entries here, as a single stage needs no repeating.
    EXPECT_EQ(one->stagesByWeight.size(), 1u);

    // No targets: said once, nothing queued.
    log->Clear();
    one->targets.clear();
    one->StartInteract();
    one->StartInteract();
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains("Gate BuildingInteractGoToModifier \"Targets\" are empty."));
}

// The root's scale is measured from the object's 2, so the squeeze reaches 2 * 0.94 = 1.88 after
// 0.15 s and is back at 2 after 0.3 s. Had the click at 0.15 s restarted it, the scale would be
// 1.88 at 0.3 s. The click at 0.35 s is taken again.
TEST_F(BuildingInteractModifierTest, TheClickAnimationSqueezesTheRootAndIgnoresClicksUntilItIsBack) {
    Engine::GameObject* object = Engine::GameObject::Create("Hall");
    object->transform().SetLocalScale({2, 2, 1});
    Engine::GameObject* root = Engine::GameObject::Create("Root", &object->transform());
    auto* squeeze = object->AddComponent<DefaultBuildingTweenAnimation>();
    squeeze->animRoot = root;
    squeeze->AnimateClick();
    TestSupport::Step(0.15f);
    EXPECT_NEAR(root->transform().localScale().x, 2 * 0.94f, 1e-4f);
    squeeze->AnimateClick();
    TestSupport::Step(0.15f);
    EXPECT_NEAR(root->transform().localScale().x, 2, 1e-4f) << "the second click came too early";
    TestSupport::Step(0.05f);
    squeeze->AnimateClick();
    TestSupport::Step(0.15f);
    EXPECT_NEAR(root->transform().localScale().x, 2 * 0.94f, 1e-4f);
}

}  // namespace
