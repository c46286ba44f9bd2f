/*
 * Checks that story graph assets become the expected stages and action nodes, and that broken
 * assets are refused with one readable error. The fixture's Graph helper loads a graph by asset
 * name, and the tests cast it to QuestObject or IdleObject before reading stages by list or by
 * name. Nodes are shared between reads of one graph, so a state set through one stage must be gone
 * after the next read. Refusals are judged by the fixture's log, which has to be cleared before a
 * line count says anything about one graph.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"

using Assets::Scripts::Cutscene::ActionNode;
using Assets::Scripts::Cutscene::IdleObject;
using Assets::Scripts::Cutscene::QuestObject;
using State = ActionNode::State;

class GraphTest : public StoryFixture {
protected:
    // Keeps the queue's order, so comparing the result with {"a"} checks the number of nodes and
    // their order as well as the names.
    std::vector<std::string> NodeNames(const ActionStage& stage) const {
        std::vector<std::string> names;
        for (const auto& node : stage.ActionQueue) names.push_back(node->name);
        return names;
    }
};

TEST_F(GraphTest, QuestGraphReadsEnabledStagesInOrderSkippingEmptyEntries) {
    auto graph = std::dynamic_pointer_cast<QuestObject>(Graph("ThreeStages"));
    // The cast gives null both for a graph that did not load and for one of another type, so this
    // stops the test before graph is used.
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Name(), "ThreeStages");
    std::vector<std::shared_ptr<ActionStage>> stages;
    graph->GetActionStages(stages);
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(NodeNames(*stages[0]), std::vector<std::string>{"a"});
    EXPECT_EQ(NodeNames(*stages[1]), std::vector<std::string>{"b"});
    EXPECT_EQ(NodeNames(*stages[2]), std::vector<std::string>{"c"});
    for (const auto& stage : stages) {
        // Stages read through the list have an empty name here, unlike the one fetched by name
        // below.
        EXPECT_EQ(stage->Name, "");
        // ParentStage is a weak pointer, so this checks that the link was set to this very stage
        // and that the stage is still alive.
        EXPECT_EQ(stage->ActionQueue[0]->ParentStage.lock(), stage);
    }
    // The disabled stage is still found by name, and named after its entry.
    const auto hidden = graph->GetStageByName("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->Name, "hidden");
    EXPECT_EQ(NodeNames(*hidden), std::vector<std::string>{"off"});
}

TEST_F(GraphTest, EveryReadSharesTheCachedNodesAndResetsThem) {
    auto graph = std::dynamic_pointer_cast<QuestObject>(Graph("ThreeStages"));
    // Compares pointers, so two loads must give the same object and not just equal content.
    EXPECT_EQ(Graph("ThreeStages"), Graph("ThreeStages"));
    std::vector<std::shared_ptr<ActionStage>> first, second;
    graph->GetActionStages(first);
    // Leaves a mark on the shared node that the second read has to wipe.
    first[0]->ActionQueue[0]->CurrentState = State::Completed;
    graph->GetActionStages(second);
    ASSERT_EQ(second.size(), 3u);
    const auto& node = second[0]->ActionQueue[0];
    EXPECT_EQ(node, first[0]->ActionQueue[0]);
    EXPECT_EQ(node->CurrentState, State::Waiting);
    // A shared node has one ParentStage, so it must name the stage of the latest read.
    EXPECT_EQ(node->ParentStage.lock(), second[0]);
}

TEST_F(GraphTest, AnUnknownStageNameGivesNoStageAndALoggedError) {
    EXPECT_EQ(Graph("ThreeStages")->GetStageByName("Arrive"), nullptr);
    EXPECT_TRUE(log->Contains("Graph ThreeStages has no stage Arrive"));
}

TEST_F(GraphTest, DuplicateSharesOrClonesTheNodesResetToWaiting) {
    auto stage = Graph("Steps")->GetStageByName("steps");
    ASSERT_NE(stage, nullptr);
    // Sets both the stage and one node running: a copy keeps the stage's IsRunning but puts each
    // node back to Waiting.
    stage->ActionQueue[1]->CurrentState = State::Running;
    stage->IsRunning = true;
    // In the first pass the copy holds the original's own nodes, so resetting them and giving them
    // a new parent changes the original's queue too. In the second pass the copy gets nodes of its
    // own.
    for (bool clone : {false, true}) {
        SCOPED_TRACE(clone);
        const auto copy = stage->Duplicate(clone);
        ASSERT_EQ(copy->ActionQueue.size(), stage->ActionQueue.size());
        EXPECT_TRUE(copy->IsRunning);
        EXPECT_EQ(copy->Name, "steps");
        for (size_t i = 0; i < copy->ActionQueue.size(); ++i) {
            const auto& node = copy->ActionQueue[i];
            // Holds both ways: without cloning the pointers are equal and !clone is true, with
            // cloning they differ and !clone is false.
            EXPECT_EQ(node == stage->ActionQueue[i], !clone);
            EXPECT_EQ(node->CurrentState, State::Waiting);
            EXPECT_EQ(node->ParentStage.lock(), copy);
            EXPECT_EQ(node->ClassName(), stage->ActionQueue[i]->ClassName());
            EXPECT_EQ(node->DoNotWaitForFinish, stage->ActionQueue[i]->DoNotWaitForFinish);
        }
    }
    // A clone copies the authored fields only.
    const auto waiting = std::static_pointer_cast<StoryTest::TestWaitNode>(stage->ActionQueue[1]);
    // Stands for progress made while running: the clone must start again at 0, yet bring along
    // steps and name.
    waiting->updates = 5;
    const auto clone = std::static_pointer_cast<StoryTest::TestWaitNode>(waiting->Clone());
    EXPECT_EQ(clone->steps, 2);
    EXPECT_EQ(clone->updates, 0);
    EXPECT_EQ(clone->name, "waiting");
}

TEST_F(GraphTest, IdleGraphStagesCarryNameWeightAndConditions) {
    auto graph =
        std::dynamic_pointer_cast<IdleObject>(Graph("IdleWeights", "CharacterActionsScriptableObjects"));
    ASSERT_NE(graph, nullptr);
    std::vector<std::shared_ptr<ActionStage>> stages;
    graph->GetActionStages(stages);
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(stages[1]->Name, "rare");
    EXPECT_EQ(stages[1]->Weight, 1);
    EXPECT_EQ(stages[1]->Conditions.size(), 1u);
    EXPECT_EQ(stages[3]->Conditions.size(), 3u);
    // Conditions are linked to their stage just as action nodes are.
    EXPECT_EQ(stages[3]->Conditions[0]->ParentStage.lock(), stages[3]);
    EXPECT_EQ(graph->GetStageByName("often")->Weight, 15);
    // An idle graph is no quest graph for the runner.
    EXPECT_FALSE(
        runner->ReadFromScriptableObject("CharacterActionsScriptableObjects", "IdleWeights", nullptr, true));
    // The asset was read as an IdleObject above, so "not found" here comes from the wrong graph
    // type and not from a missing file.
    EXPECT_TRUE(log->Contains("Asset not found IdleWeights"));
}

TEST_F(GraphTest, ABrokenGraphIsRefusedWithOneLineNamingFileAndPlace) {
    // A graph's asset name and a fragment its error line must contain. Fragments are matched as
    // substrings, so the last case can stop before the detail of the message.
    struct Broken {
        const char* graph;
        const char* why;
    };
    const Broken cases[] = {
        {"NotJson", "is not a JSON object"},
        {"UnknownNode",
         "cannot be read as QuestObject: stage 2, action 5: names the unknown node class NoSuchNode"},
        {"ConditionInAction",
         "cannot be read as QuestObject: stage 1, action 1: TestCondition is a condition node, not an action "
         "node"},
        {"WrongField", "cannot be read as QuestObject: stage 1, action 1: TestWaitNode: "},
    };
    // Puts one stage in the queue, so that the size check in the loop can show both a cleared
    // queue and an added stage.
    ASSERT_TRUE(runner->ReadFromScriptableObject("Waiting", nullptr, true));
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.graph);
        // Without this the count of errors below would include lines from the setup and from
        // earlier cases.
        log->Clear();
        EXPECT_EQ(Graph(broken.graph), nullptr);
        const std::string file = std::string(kQuestFolder) + broken.graph + ".asset of bundle settings";
        ASSERT_EQ(log->Count(Engine::LogType::Error), 1u);
        const std::string& line = log->Entries()[0].message;
        EXPECT_NE(line.find(file), std::string::npos) << line;
        EXPECT_NE(line.find(broken.why), std::string::npos) << line;
        // It reads as missing, and the queue stays as it was.
        EXPECT_FALSE(runner->ReadFromScriptableObject(broken.graph, nullptr, true));
        EXPECT_TRUE(log->Contains(std::string("Asset not found ") + broken.graph));
        EXPECT_EQ(runner->StageQueue.size(), 1u);
    }
}
