/*
 * Runs story nodes one at a time in small hand-made stages and checks what they queue, return and
 * log. The hand-over test adds its own graph to the fixture's assets, points a node at an entry of
 * it and compares the owner's queue before and after. The condition tests evaluate a node against
 * a live character or building, then evaluate the same node again without its target, so a kept
 * result can be told from one worked out anew.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "island/BuildingGameObject.h"
#include "island/CharacterAnimatorController.h"
#include "story/FlowNodes.h"
#include "story/IdleFixture.h"

namespace {

using namespace Assets::Scripts::Cutscene;

// Idle entries for the hand-over, in the quest graphs' folder.
constexpr const char* kHandedGraph = R"({"$type": "IdleObject", "stage": [
  {"$type": "ActionIdleNode", "stageName": "wave", "weight": 4, "action": [{"$type": "TestWaitNode", "steps": 1000}]},
  {"$type": "ActionIdleNode", "stageName": "light", "weight": 0, "action": [{"$type": "TestWaitNode", "steps": 1000}]},
  {"$type": "ActionIdleNode", "stageName": "blocked", "weight": 3,
   "condition": [{"$type": "TestCondition", "holds": false}], "action": [{"$type": "TestInstantNode"}]}]})";

class FlowNodesTest : public IdleFixture {
protected:
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        auto assets = IdleFixture::MoreSettingsAssets();
        // The file's name is what a node gives as its idleObject: Handed.asset is found as Handed.
        // The fixture's own assets stay in the map beside it.
        assets[kQuestFolder + std::string("Handed.asset")] = kHandedGraph;
        return assets;
    }
    // The node run in a stage of the walker's AI (or of nobody).
    void RunIn(const std::shared_ptr<ActionNode>& node, bool ownedByWalker) {
        // The node finds its owner through the stage, so passing no AI leaves only the node's own
        // characterName to go by. The stage is updated once, so a node tested through here has to
        // finish in a single update.
        auto stage = Stage({node}, ownedByWalker ? &AI("Walker") : nullptr);
        stage->Update();
    }
    // Points the node at the stage and updates the node directly; the stage itself is not updated
    // here. The same node comes back, so a caller can chain GetState, and a second evaluation
    // starts from the state the first one left.
    template <class T>
    static std::shared_ptr<T> Evaluated(std::shared_ptr<T> node, const std::shared_ptr<ActionStage>& stage) {
        node->ParentStage = stage;
        node->Update();
        return node;
    }
};

TEST_F(FlowNodesTest, AHandOverQueuesTheEntryOnTheOwnersAIWhenItsConditionsHold) {
    Place("Walker");
    MainCharacterAI& ai = AI("Walker");
    // Paused before its queue is replaced, since the checks below compare that queue entry by
    // entry.
    ai.Pause(true);
    auto kept = std::make_shared<ActionStage>();
    ai.ActionQueue = {kept};

    // Where nothing is logged, the expected weight also tells the outcome: 0 means the entry's
    // conditions fail and the queue stays. The light entry has weight 0 in the graph and is
    // expected at 1, while wave keeps its 4.
    const struct {
        const char* graph;
        const char* entry;
        bool reset;
        const char* logged;  // none: handed over
        int weight;
    } cases[] = {{"Missing", "wave", true, "AddActionStageNode: no graph Missing", 0},
                 {"Handed", "none", true, "Graph Handed has no stage none", 0},
                 {"Handed", "blocked", true, nullptr, 0},
                 {"Handed", "light", false, nullptr, 1},
                 {"Handed", "wave", true, nullptr, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + "/" + c.entry);
        log->Clear();
        // A copy for each case, as the queue carries over from one to the next: light joins kept
        // and makes two, then wave with reset leaves one.
        const auto before = ai.ActionQueue;
        auto node = std::make_shared<AddActionStageNode>();
        node->idleObject = c.graph;
        node->stage = c.entry;
        node->reset = c.reset;
        RunIn(node, true);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_TRUE(node->characterName.empty()) << "the owner's name is for this hand-over only";
        if (c.logged) {
            EXPECT_TRUE(log->ContainsSubstring(c.logged));
            EXPECT_EQ(ai.ActionQueue, before);
            continue;
        }
        if (c.weight == 0) {
            EXPECT_EQ(ai.ActionQueue, before) << "failing conditions leave the queue, also with reset";
            continue;
        }
        ASSERT_FALSE(ai.ActionQueue.empty());
        EXPECT_EQ(ai.ActionQueue.back(), node->_stage);
        EXPECT_EQ(ai.ActionQueue.size(), c.reset ? 1u : before.size() + 1);
        EXPECT_EQ(node->_stage->Owner, ActionStage::StageType::Character);
        EXPECT_EQ(node->_stage->ActionOwner, &ai);
        EXPECT_EQ(node->_stage->BaseWeight, c.weight);
    }

    // No such character: nothing is looked up.
    log->Clear();
    // A graph lookup would log that Missing is absent, as the first case shows, so a log without
    // errors means the node stopped at the character.
    auto nobody = std::make_shared<AddActionStageNode>();
    nobody->characterName = "Ghost";
    nobody->idleObject = "Missing";
    RunIn(nobody, false);
    EXPECT_TRUE(nobody->IsCompleted());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(FlowNodesTest, CharacterConditionsReadTheNamedOrOwningCharacterAndKeepTheirResultWithoutIt) {
    Place("Walker");
    // Both stages serve only as a ParentStage: one gives the nodes an owner to fall back on, the
    // other none.
    auto owned = Stage({std::make_shared<StoryTest::TestInstantNode>()}, &AI("Walker"));
    auto unowned = Stage({std::make_shared<StoryTest::TestInstantNode>()});
    Engine::Animator* animator = island->LC->GetCharacterByName("Walker")->AnimController->Animator();
    ASSERT_NE(animator, nullptr);
    animator->SetBool("walk", true);

    // The animator's bool, by the owner's name, which the node keeps.
    auto walking = std::make_shared<AnimatorBoolNode>();
    walking->Animation = "walk";
    walking->Value = true;
    EXPECT_TRUE(Evaluated(walking, owned)->GetState());
    EXPECT_EQ(walking->CharacterName, "Walker");
    // The bool is turned round while the node's last result is true, so the false that follows
    // proves a fresh read of Walker's animator, under a stage that has no owner to name him.
    animator->SetBool("walk", false);
    EXPECT_FALSE(Evaluated(walking, unowned)->GetState());

    // The skin: Exists when it matches, false otherwise.
    const struct {
        const char* skin;
        bool exists;
        bool holds;
    } skins[] = {{"default", true, true}, {"winter", true, false}, {"default", false, false}};
    // Exists is the answer given on a match, not a wish to find the skin absent: default with
    // Exists false gives false although Walker wears it.
    for (const auto& c : skins) {
        auto skin = std::make_shared<CharacterSkinConditionNode>();
        skin->CharacterName = "Walker";
        skin->SkinName = c.skin;
        skin->Exists = c.exists;
        EXPECT_EQ(Evaluated(skin, unowned)->GetState(), c.holds) << c.skin << " " << c.exists;
    }

    auto onScene = std::make_shared<CharacterOnSceneConditionNode>();
    onScene->CharacterName = "Walker";
    EXPECT_TRUE(Evaluated(onScene, unowned)->GetState());
    EXPECT_TRUE(
        log->ContainsSubstring("[x] CharacterOnSceneConditionNode >> character = Walker | _state = True"));

    // The character gone: the on-scene condition says so, the others keep their last result.
    auto held = std::make_shared<AnimatorBoolNode>();
    // Value stays at its default; walk was set to false above, and the node is expected to hold.
    held->CharacterName = "Walker";
    held->Animation = "walk";
    auto wearing = std::make_shared<CharacterSkinConditionNode>();
    wearing->CharacterName = "Walker";
    wearing->SkinName = "default";
    wearing->Exists = true;
    // Both results have to be true before Walker leaves, so that a node falling back to false
    // afterwards would be noticed.
    ASSERT_TRUE(Evaluated(held, unowned)->GetState());
    ASSERT_TRUE(Evaluated(wearing, unowned)->GetState());
    island->LC->RemoveCharacterFromScene("Walker");
    log->Clear();
    EXPECT_TRUE(Evaluated(held, unowned)->GetState());
    EXPECT_TRUE(Evaluated(wearing, unowned)->GetState());
    EXPECT_TRUE(log->ContainsSubstring("Character Walker null"));
    // This node treats absence as an answer, not as a failed lookup. Its log line shows an empty
    // name although it was asked about Walker.
    EXPECT_FALSE(Evaluated(onScene, unowned)->GetState());
    EXPECT_TRUE(log->ContainsSubstring("[x] CharacterOnSceneConditionNode >> character =  | _state = False"));
}

TEST_F(FlowNodesTest, BuildingConditionsCompareTheBuildingsSkinAndKeepTheirResultWithoutIt) {
    BuildingGameObject* tent = AddBuilding("Tent");
    // Skins are numbered in the order they are added: Ruin is 0 and Raised is 1.
    for (const char* skin : {"Ruin", "Raised"})
        tent->AddSkin(*Engine::GameObject::Create(skin, &tent->transform()));
    auto stage = Stage({std::make_shared<StoryTest::TestInstantNode>()});
    // A new node for each call, so no result is carried over from the check before.
    const auto built = [&](bool wanted) {
        auto node = std::make_shared<BuildingCompliteNode>();
        node->BuildingName = "Tent";
        node->IsBuilded = wanted;
        return Evaluated(node, stage)->GetState();
    };
    // The wanted skin is matched either by its number written as text or by its name: 0 and Ruin
    // both hold at the start.
    const auto shows = [&](const char* skin) {
        auto node = std::make_shared<BuildingCurrentSkinNode>();
        node->BuildingName = "Tent";
        node->BuildingCurrentSkin = skin;
        return Evaluated(node, stage)->GetState();
    };
    // With skin 0 showing, the building counts as not built. After the change to skin 1 both
    // answers swap.
    EXPECT_FALSE(built(true));
    EXPECT_TRUE(built(false));
    EXPECT_TRUE(shows("0"));
    EXPECT_TRUE(shows("Ruin"));
    EXPECT_FALSE(shows("Raised"));
    tent->ChangeSkin(1, false);
    EXPECT_TRUE(built(true));
    EXPECT_FALSE(built(false));
    EXPECT_TRUE(shows("1"));
    EXPECT_TRUE(shows("Raised"));
    EXPECT_FALSE(shows("Ruin"));

    // A building the island lacks is logged and the result stays.
    auto kept = std::make_shared<BuildingCompliteNode>();
    kept->BuildingName = "Tent";
    // One node is used twice here: Tent, on skin 1, gives it a true, and the name is then switched
    // to a building that was never added.
    ASSERT_TRUE(Evaluated(kept, stage)->GetState());
    kept->BuildingName = "Shed";
    log->Clear();
    EXPECT_TRUE(Evaluated(kept, stage)->GetState());
    EXPECT_TRUE(log->ContainsSubstring("buildingName Shed"));
}

}  // namespace
