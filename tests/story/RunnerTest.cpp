/*
 * Drives the cut-scene runner one step at a time and checks when queued nodes start, leave and
 * finish, and what a stop, a pause, a clearing read or a forced finish does to stages, saves and
 * characters. The tests load named graphs, mostly through the fixture's Play, and advance with
 * NextStep, so the expected numbers are step counts from 1, not times. Nodes that record their own
 * calls supply the evidence, such as startedAt, finishes and forceFinishes. TestEventNode::Done is
 * the outside event that lets a waiting or detached node end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/anim/Animator.h"
#include "island/CharacterAnimatorController.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "story/TrackQuestCompletedNode.h"
#include "support/FixtureCharacters.h"

using Assets::Scripts::Cutscene::ActionNode;
using Assets::Scripts::Cutscene::IdleObject;
using Assets::Scripts::Quests::Quest;
using State = ActionNode::State;
using StoryTest::TestEventNode;
using StoryTest::TestInstantNode;

// GoogleTest builds a fresh instance for each test, so walksEnded starts empty and characters
// added in one test do not show up in another's list.
class RunnerTest : public StoryFixture {
protected:
    // Steps until the runner stops (at most `limit` steps); the steps taken.
    int StepUntilStopped(int limit = 50) {
        int steps = 0;
        // The limit turns a runner that never stops into a wrong count instead of a hang. A result
        // equal to the limit may mean the run had not ended, so callers compare with an exact
        // count or with less than 50.
        while (runner->IsRunning && steps < limit) {
            NextStep();
            ++steps;
        }
        return steps;
    }
    // Places a character with an AI (walking, with the bool animation "walk" playing).
    BaseCharacter& AddCharacter(const std::string& name, bool ignoreQuestUnpause) {
        island->LC->CreateCharacterInScene(name, {}, {}, true, "idle");
        BaseCharacter& character = *island->LC->GetCharacterByName(name);
        character.AnimController->PlayAnimation("walk", 100, 0, false);
        // True keeps the character paused when a quest stage releases the others. The tests pair
        // Anna (false) with Dragon (true) to see both outcomes.
        character.CharacterAI->ignoreQuestUnpause = ignoreQuestUnpause;
        // One waypoint still ahead, a speed and the moving flag give a later hold a walk to break
        // off.
        character.MovementController->Path = {{50, 0, 0}};
        character.MovementController->SetCurrentSpeed(1);
        character.MovementController->IsMoving = true;
        // The name is captured by value because the reference parameter may be gone by the time
        // the walk ends.
        character.MovementController->OnMovementComplete = [this, name] { walksEnded.push_back(name); };
        return character;
    }
    // Reads the animator flag that AddCharacter's PlayAnimation raised. False after a hold means
    // the walk animation was switched off as well, not just the movement.
    static bool Walks(const BaseCharacter& character) {
        return character.AnimController->Animator()->GetBool("walk");
    }

    TestSupport::ServedCharacters served;

    // The cast is by reference, so a node of a class that does not record throws std::bad_cast and
    // fails the test at that point. The pointer is dereferenced first and must not be null.
    static StoryTest::RecordingNode& Recorded(const std::shared_ptr<ActionNode>& node) {
        return dynamic_cast<StoryTest::RecordingNode&>(*node);
    }

    // Names in the order their walks were reported ended, so a test can check both who stopped and
    // in which order.
    std::vector<std::string> walksEnded;
};

// Takes a snapshot of the stage's nodes before the first step, then notes after each step which of
// them the queue no longer holds. The shared pointers in the snapshot keep the nodes alive once
// the stage has dropped them, so their counters can still be read at the end.
TEST_F(RunnerTest, EachNodeStartsAndLeavesOnItsStep) {
    // Both numbers are steps counted from 1: starts is the node's startedAt, leaves is the first
    // step after which the queue no longer holds it. A node that leaves in step n lets the next
    // one start in n + 1: instant leaves in 2 and waiting starts in 3, waiting leaves in 5 and
    // detached starts in 6.
    struct Expected {
        const char* node;
        int starts;
        int leaves;
    };
    // Instant: starts, leaves the next step. Waiting two steps: leaves in its second update's step. Detached:
    // starts and leaves at once. Detached and done in its start: stays as completed while the node behind
    // starts in the same step.
    const Expected table[] = {{"instant", 1, 2},
                              {"waiting", 3, 5},
                              {"detached", 6, 6},
                              {"detachedInStart", 7, 8},
                              {"behind", 7, 9}};
    // A fatal assertion inside Play returns from Play alone. This wrapper ends the test too,
    // before the queue of a graph that failed to load is read.
    ASSERT_NO_FATAL_FAILURE(Play("Steps"));
    const auto stage = runner->StageQueue.front();
    std::map<std::string, std::shared_ptr<ActionNode>> nodes;
    // The map is keyed by name, so node names within the stage have to differ.
    for (const auto& node : stage->ActionQueue) nodes[node->name] = node;
    std::map<std::string, int> left;
    for (int step = 1; step <= 9; ++step) {
        NextStep();
        for (const auto& [name, node] : nodes) {
            const bool queued = std::find(stage->ActionQueue.begin(), stage->ActionQueue.end(), node) !=
                                stage->ActionQueue.end();
            // Only the first absence counts. Without the contains check a node gone in step 2
            // would end up with the last step, 9.
            if (!queued && !left.contains(name)) left[name] = step;
        }
    }
    for (const Expected& want : table) {
        SCOPED_TRACE(want.node);
        EXPECT_EQ(Recorded(nodes[want.node]).startedAt, want.starts);
        EXPECT_EQ(left[want.node], want.leaves);
    }
    // The detached node plays on outside the queue until its event.
    EXPECT_EQ(nodes["detached"]->CurrentState, State::RunningDetached);
    // After step 9 the queue is empty but the stage still runs. It takes one more step to find the
    // queue empty and finish, and the runner stops in that same step.
    EXPECT_TRUE(stage->ActionQueue.empty());
    EXPECT_TRUE(stage->IsRunning);
    NextStep();
    EXPECT_TRUE(stage->IsFinished);
    EXPECT_FALSE(runner->IsRunning);
    // The event still reaches the detached node although its stage has finished, and completes it
    // without another step.
    TestEventNode::Done.Raise();
    EXPECT_EQ(nodes["detached"]->CurrentState, State::Completed);
}

// Starts at 1, 4 and 7 with the stop at 9 give each stage three steps: one to start the node, one
// in which it leaves the queue, and one to find the queue empty.
TEST_F(RunnerTest, ThreeOneNodeStagesTakeThreeStepsEachAndStopOnce) {
    int notices = 0;
    const auto subscription = ActionManager::OnQueueFinished.Subscribe([&] { ++notices; });
    ASSERT_NO_FATAL_FAILURE(Play("ThreeStages"));
    std::vector<std::shared_ptr<ActionNode>> nodes;
    for (const auto& stage : runner->StageQueue) nodes.push_back(stage->ActionQueue.front());
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(StepUntilStopped(), 9);
    EXPECT_EQ(Recorded(nodes[0]).startedAt, 1);
    EXPECT_EQ(Recorded(nodes[1]).startedAt, 4);
    EXPECT_EQ(Recorded(nodes[2]).startedAt, 7);
    EXPECT_EQ(notices, 1);
    // One pair of calls covers the whole run, not one pair per stage, and SaveAll comes before
    // SaveGlobal.
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"SaveAll", "SaveGlobal"}));
    // Idle, the runner does not step or stop again.
    NextStep();
    EXPECT_EQ(notices, 1);
    // The event is static while the handler refers to a local counter, so a handler left behind
    // would write to a variable that no longer exists.
    ActionManager::OnQueueFinished.Unsubscribe(subscription);
}

// The event is raised during the pause on purpose: the node has what it waits for, yet stays
// queued because a step has to remove it and a paused runner takes none. The first step after
// resuming takes it out.
TEST_F(RunnerTest, APausedRunnerHoldsBetweenSteps) {
    ASSERT_NO_FATAL_FAILURE(Play("Waiting"));
    const auto waiting = Queued("wait");
    NextStep();
    runner->Pause(true);
    EXPECT_TRUE(runner->IsPaused());
    TestEventNode::Done.Raise();
    for (int i = 0; i < 3; ++i) NextStep();
    EXPECT_EQ(Queued("wait"), waiting);
    runner->Pause(false);
    NextStep();
    EXPECT_EQ(Queued("wait"), nullptr);
    // The node behind it is still queued, so the removal alone does not stop the runner.
    EXPECT_TRUE(runner->IsRunning);
}

TEST_F(RunnerTest, AppendingReadNamesTheNewQuestEverywhereAndAClearingReadDropsThePlayingStages) {
    Quest first, second, third;
    ASSERT_NO_FATAL_FAILURE(Play("Waiting", &first));
    NextStep();
    const auto waiting = Queued("wait");
    ASSERT_NE(waiting, nullptr);
    // The last argument chooses between appending and clearing first. One playing stage plus three
    // read ones make 4, while the clearing read further down leaves its own 3.
    ASSERT_TRUE(runner->ReadFromScriptableObject("ThreeStages", &second, false));
    ASSERT_EQ(runner->StageQueue.size(), 4u);
    for (const auto& stage : runner->StageQueue) {
        // The stage that was already playing is renamed too, so the whole queue belongs to the
        // quest of the latest read.
        EXPECT_EQ(stage->ParentQuest, &second);
        EXPECT_EQ(stage->ActionOwner, runner);
    }
    EXPECT_EQ(waiting->ParentQuest(), &second);
    ASSERT_TRUE(runner->ReadFromScriptableObject("ThreeStages", &third, true));
    EXPECT_EQ(runner->StageQueue.size(), 3u);
    // Being dropped is not being finished: the node keeps its Running state and gets no finish
    // call. The local shared pointer keeps it readable here.
    EXPECT_EQ(waiting->CurrentState, State::Running);
    EXPECT_EQ(Recorded(waiting).finishes, 0);
    // Reading changes nothing of the running flag.
    EXPECT_TRUE(runner->IsRunning);
}

TEST_F(RunnerTest, TheClosingMarkerGoesDetachedToTheLastStageOfTheQueue) {
    Quest quest;
    // Without a stage to hold it the marker is not added and no stage is made for it, so this call
    // has to come after the reads.
    runner->AddQuestFinishFinalActions(&quest);
    EXPECT_TRUE(runner->StageQueue.empty());
    ASSERT_TRUE(runner->ReadFromScriptableObject("Waiting", &quest, true));
    ASSERT_TRUE(runner->ReadFromScriptableObject("ThreeStages", &quest, false));
    runner->AddQuestFinishFinalActions(&quest);
    const auto& last = runner->StageQueue.back();
    // The last stage came with one node, and the marker behind it makes two.
    ASSERT_EQ(last->ActionQueue.size(), 2u);
    const auto marker = std::dynamic_pointer_cast<Assets::Scripts::Cutscene::TrackQuestCompletedNode>(
        last->ActionQueue.back());
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->DoNotWaitForFinish);
    // The node's link to its stage is a weak pointer, hence the lock before comparing.
    EXPECT_EQ(marker->ParentStage.lock(), last);
    EXPECT_EQ(marker->ParentQuest(), &quest);
}

TEST_F(RunnerTest, EveryStopNotifiesRunsTheCallbackOnceAndSavesThenUploads) {
    int notices = 0;
    std::vector<std::string> callbacks;
    const auto subscription = ActionManager::OnQueueFinished.Subscribe([&] { ++notices; });
    // A callback that sets the next one keeps it for the next Stop.
    ActionManager::OnFinishCallback = [&] {
        // For this to work, the slot must be emptied before the callback runs. Emptying it
        // afterwards would wipe out the successor set on the next line, and "second" would never
        // be recorded.
        callbacks.push_back("first");
        ActionManager::OnFinishCallback = [&] { callbacks.push_back("second"); };
    };
    // Stop on an idle runner still saves and uploads.
    EXPECT_TRUE(runner->Stop());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(callbacks, std::vector<std::string>{"first"});
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"SaveAll", "SaveGlobal"}));
    // DoStart on an empty queue stops too.
    EXPECT_FALSE(runner->DoStart());
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"first", "second"}));
    // Two stops with two calls each make 4.
    EXPECT_EQ(saves.calls.size(), 4u);
    // The second callback set no successor, so the slot is left empty and a further stop would
    // have nothing to call.
    EXPECT_FALSE(ActionManager::OnFinishCallback);
    ActionManager::OnQueueFinished.Unsubscribe(subscription);
}

// One step leaves "wait" running and "after" not yet started, so a single ForceFinish on the stage
// shows both treatments: a finish for the running node, a forced finish for the other.
TEST_F(RunnerTest, ForceFinishFinishesRunningNodesAndForceFinishesTheRest) {
    ASSERT_NO_FATAL_FAILURE(Play("Waiting"));
    NextStep();
    // Both nodes are fetched beforehand because Queued finds only nodes that are still in the
    // queue.
    const auto waiting = Queued("wait");
    const auto after = Queued("after");
    const auto stage = runner->StageQueue.front();
    stage->ForceFinish();
    EXPECT_TRUE(stage->ActionQueue.empty());
    EXPECT_TRUE(stage->IsRunning);
    EXPECT_EQ(Recorded(waiting).finishes, 1);
    EXPECT_EQ(Recorded(after).forceFinishes, 1);
    EXPECT_TRUE(after->IsCompleted());
    // The emptied stage stops on its next step and the runner with it.
    EXPECT_EQ(StepUntilStopped(), 1);
}

// The call goes through the queue in order and force-finishes nodes until it meets the given
// class. Here instant and waiting are forced, detached is the first TestEventNode and stays
// untouched, and behind is not reached.
TEST_F(RunnerTest, FinishActionYetNotFoundTypeStopsAtTheFirstNodeOfThatClass) {
    ASSERT_NO_FATAL_FAILURE(Play("Steps"));
    runner->FinishActionYetNotFoundType(typeid(TestEventNode));
    // Queued still finds the forced nodes, so the call itself does not take them out of the queue.
    EXPECT_EQ(Recorded(Queued("instant")).forceFinishes, 1);
    EXPECT_EQ(Recorded(Queued("waiting")).forceFinishes, 1);
    EXPECT_EQ(Recorded(Queued("detached")).forceFinishes, 0);
    EXPECT_EQ(Queued("behind")->CurrentState, State::Waiting);
}

// Follows one hold from start to release with two characters that differ in ignoreQuestUnpause.
// The hold begins as soon as Play has started the graph, before any step. The release ends the
// pause for Anna alone but resets the waypoint flag for both.
TEST_F(RunnerTest, QuestStagesHoldTheCharactersAndReleaseThoseNotToStayPaused) {
    BaseCharacter& anna = AddCharacter("Anna", false);
    BaseCharacter& dragon = AddCharacter("Dragon", true);
    // A character without an AI is not held.
    Engine::GameObject* prop = Engine::GameObject::Create("Prop");
    prop->AddComponent<BaseCharacter>()->characterName = "Prop";
    island->LC->AddCharacter(*prop->GetComponent<BaseCharacter>());
    // A stage of her own is queued first, so the later check can tell a dropped queue from one
    // that was empty all along.
    anna.CharacterAI->ActionQueue.push_back(
        Graph("IdleWeights", "CharacterActionsScriptableObjects")->GetStageByName("rare"));
    // Without this check, a false after the hold could also mean that the animation had never
    // played.
    ASSERT_TRUE(Walks(anna));
    ASSERT_NO_FATAL_FAILURE(Play("Waiting"));
    for (BaseCharacter* character : {&anna, &dragon}) {
        SCOPED_TRACE(character->characterName);
        EXPECT_TRUE(character->CharacterAI->IsPaused());
        EXPECT_TRUE(character->MovementController->ignoreLockedWaypoints);
        EXPECT_FALSE(character->MovementController->IsMoving);
        EXPECT_FALSE(Walks(*character));
    }
    // The hold ends a walk through OnMovementComplete instead of freezing it silently, so whoever
    // waits for the walk is told. The order is that in which the characters were added.
    EXPECT_EQ(walksEnded, (std::vector<std::string>{"Anna", "Dragon"}));
    // Pausing the AI dropped its own stages.
    EXPECT_TRUE(anna.CharacterAI->ActionQueue.empty());
    runner->StageQueue.front()->Stop();
    EXPECT_FALSE(anna.CharacterAI->IsPaused());
    EXPECT_TRUE(dragon.CharacterAI->IsPaused());
    EXPECT_FALSE(anna.MovementController->ignoreLockedWaypoints);
    EXPECT_FALSE(dragon.MovementController->ignoreLockedWaypoints);
    // A character's own stages hold nobody.
    auto idle = Graph("IdleWeights", "CharacterActionsScriptableObjects")->GetStageByName("often");
    // Anna is free at this point, so a hold taken by this stage would show as a pause.
    idle->Owner = ActionStage::StageType::Character;
    idle->Start();
    EXPECT_FALSE(anna.CharacterAI->IsPaused());
}

// The clearing read removes the holding stage before its own Stop could release anybody, so the
// runner's Stop has to do it, under the same rule: Anna goes free and Dragon stays paused.
TEST_F(RunnerTest, CharactersHeldByADroppedStageAreReleasedWhenTheRunnerStops) {
    BaseCharacter& anna = AddCharacter("Anna", false);
    BaseCharacter& dragon = AddCharacter("Dragon", true);
    ASSERT_NO_FATAL_FAILURE(Play("Waiting"));
    NextStep();
    // A clearing read drops the holding stage without stopping it.
    ASSERT_TRUE(runner->ReadFromScriptableObject("EmptyStage", nullptr, true));
    EXPECT_TRUE(anna.CharacterAI->IsPaused());
    runner->Stop();
    EXPECT_FALSE(anna.CharacterAI->IsPaused());
    EXPECT_TRUE(dragon.CharacterAI->IsPaused());
    EXPECT_FALSE(anna.MovementController->ignoreLockedWaypoints);
}

// The table has to list the stages in the order GetActionStages returns them. The name assertion
// reports a mismatch before numbers of the wrong stage are compared.
TEST_F(RunnerTest, IdleWeightsAreCappedAtTenAndZeroWhileAConditionFails) {
    std::vector<std::shared_ptr<ActionStage>> stages;
    std::dynamic_pointer_cast<IdleObject>(Graph("IdleWeights", "CharacterActionsScriptableObjects"))
        ->GetActionStages(stages);
    struct Expected {
        const char* stage;
        bool chosen;
        int baseWeight;
        int weight;
    };
    // Weight 0 is left as it was: the stage's own weight, set to 7 below.
    const Expected table[] = {
        {"never", false, 0, 7}, {"rare", true, 1, 1}, {"often", true, 10, 10}, {"blocked", false, 3, 0}};
    ASSERT_EQ(stages.size(), 4u);
    for (size_t i = 0; i < stages.size(); ++i) {
        const Expected& want = table[i];
        SCOPED_TRACE(want.stage);
        ActionStage& stage = *stages[i];
        ASSERT_EQ(stage.Name, want.stage);
        // The loaded weight becomes the base from which the update works. For "blocked" the base
        // is 3, the failing condition brings Weight to 0, and the base stays 3, so the original
        // weight is not lost.
        stage.BaseWeight = stage.Weight;
        // 7 is neither the base weight nor the 0 of a failed condition, so a write to Weight would
        // show.
        if (stage.BaseWeight == 0) stage.Weight = 7;
        EXPECT_EQ(stage.UpdateConditions(), want.chosen);
        EXPECT_EQ(stage.BaseWeight, want.baseWeight);
        EXPECT_EQ(stage.Weight, want.weight);
    }
    // The condition after the failing one is not evaluated.
    const auto& blocked = stages[3]->Conditions;
    // The condition at index 1 is the failing one: it is evaluated once, and evaluation stops
    // there.
    EXPECT_EQ(dynamic_cast<StoryTest::TestCondition&>(*blocked[1]).evaluations, 1);
    EXPECT_EQ(dynamic_cast<StoryTest::TestCondition&>(*blocked[2]).evaluations, 0);
}

TEST_F(RunnerTest, AStageWithoutNodesIsSkippedWithAWarning) {
    ASSERT_TRUE(runner->ReadFromScriptableObject("EmptyStage", nullptr, true));
    // Called directly, Start refuses an empty stage with false. DoStart does not stop at that: it
    // skips the stage, starts the next one and returns true, leaving one stage that plays for
    // three steps.
    EXPECT_FALSE(runner->StageQueue.front()->Start());
    ASSERT_TRUE(runner->DoStart());
    EXPECT_TRUE(log->Contains("Cut-scene graph EmptyStage, stage nothing has no nodes; skipped"));
    ASSERT_EQ(runner->StageQueue.size(), 1u);
    EXPECT_EQ(StepUntilStopped(), 3);
}

TEST_F(RunnerTest, ANodeThatThrowsIsLoggedAndCompletedAndTheStagePlaysOn) {
    ASSERT_NO_FATAL_FAILURE(Play("Throwing"));
    const auto after = Queued("after");
    // The exact count does not matter here, only that the runner stopped by itself before the
    // limit of 50.
    EXPECT_LT(StepUntilStopped(), 50);
    EXPECT_TRUE(log->Contains(
        "Cut-scene node TestThrowNode of graph Throwing, stage fails failed in Start: no start"));
    EXPECT_TRUE(log->Contains(
        "Cut-scene node TestThrowNode of graph Throwing, stage fails failed in Update: no update"));
    // The node behind the throwing ones was reached and completed, so neither exception ended the
    // stage early.
    EXPECT_TRUE(after->IsCompleted());
}
