/*
 * Exercises how a character's idle AI picks, plays and drops its stages. The fixture serves small
 * idle graphs as JSON text under asset names. Each test places a character, takes its
 * MainCharacterAI, advances time with TestSupport::Step, and reads AvailableActions, the stages it
 * may choose from, and ActionQueue, the stages chosen. Because the graphs use different stage
 * names, the names in AvailableActions show which graph was loaded. Tests that need the AI's own
 * start or choice must step some frames before they look.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "island/CharacterAnimatorController.h"
#include "story/IdleFixture.h"

namespace {

using Assets::Scripts::Cutscene::IdleObject;

// An idle graph of stages (name, weight), each holding one node of that text.
std::string Idle(std::initializer_list<std::pair<const char*, int>> stages,
                 const std::string& node = R"({"$type": "TestInstantNode"})") {
    std::string text = R"({"$type": "IdleObject", "stage": [)";
    for (const auto& [name, weight] : stages) {
        // The text ends in '[' before the first stage and in '}' after each finished one, so a
        // comma goes only between stages: two stages give [{...},{...}].
        if (text.back() == '}') text += ",";
        // Name and node are pasted in unescaped, so a name must hold no quotes or backslashes and
        // a node must be complete JSON.
        text += R"({"$type": "ActionIdleNode", "stageName": ")" + std::string(name) + R"(", "weight": )" +
                std::to_string(weight) + R"(, "action": [)" + node + "]}";
    }
    return text + "]}";
}

class CharacterAITest : public IdleFixture {
protected:
    // A key is a name plus DefaultIdle, OnStartGame, OnBubblesWin or OnMatch3Lose, then optionally
    // a chapter and a day. Only chapter training has a day graph, for day 1, so other days
    // exercise the fallback. The Weigh graph is written out because Idle() cannot add a condition.
    std::map<std::string, std::string> IdleGraphs() const override {
        return {
            {"AnnDefaultIdle_training", Idle({{"training", 1}})},
            {"AnnDefaultIdle_harbour", Idle({{"harbour", 1}})},
            {"Ann LeeOnStartGame", Idle({{"start", 1}})},
            {"Ann LeeOnBubblesWin_training_1", Idle({{"win day", 1}})},
            {"Ann LeeOnBubblesWin_training", Idle({{"win chapter", 1}})},
            {"Ann LeeOnBubblesWin_evening", Idle({{"win evening", 1}})},
            {"Ann LeeOnMatch3Lose_training", Idle({{"lose", 1}})},
            {"WeighDefaultIdle_training",
             R"({"$type": "IdleObject", "stage": [
               {"$type": "ActionIdleNode", "stageName": "two", "weight": 2, "action": [{"$type": "TestInstantNode"}]},
               {"$type": "ActionIdleNode", "stageName": "zero", "weight": 0, "action": [{"$type": "TestInstantNode"}]},
               {"$type": "ActionIdleNode", "stageName": "fifteen", "weight": 15, "action": [{"$type": "TestInstantNode"}]},
               {"$type": "ActionIdleNode", "stageName": "blocked", "weight": 5,
                "condition": [{"$type": "TestCondition", "holds": false}], "action": [{"$type": "TestInstantNode"}]}]})"},
            {"WaitDefaultIdle_training",
             Idle({{"wait", 1}}, R"({"$type": "TestWaitNode", "steps": 100000})")},
            {"WaitOnStartGame", Idle({{"once", 1}})},
        };
    }
    // Extends the base fixture's assets instead of replacing them, since the base supplies its own
    // entries through the same hook.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        auto assets = IdleFixture::MoreSettingsAssets();
        assets[std::string(kQuestFolder) + "PigFound_Loc3.asset"] =
            R"({"$type": "QuestObject", "stage": [{"$type": "ActionStageNode", "action": [{"$type": "TestEventNode"}]}]})";
        return assets;
    }

    static std::set<std::string> Names(const MainCharacterAI& ai) {
        std::set<std::string> names;
        for (const auto& [name, stage] : ai.AvailableActions) names.insert(name);
        return names;
    }
    // The recording node of the idle graph's first stage.
    std::shared_ptr<StoryTest::RecordingNode> FirstNode(const std::string& graph) {
        // The idle graph must exist and have a stage with an action, as the pointer is used
        // unchecked and at(0) throws on an empty list. The result is null when the node is not a
        // recording one.
        auto idle = std::dynamic_pointer_cast<IdleObject>(Graph(graph, MainCharacterAI::kGraphFolder));
        return std::dynamic_pointer_cast<StoryTest::RecordingNode>(idle->stage.at(0)->action.at(0));
    }
};

using Set = std::set<std::string>;

// Each load replaces the available stages, so comparing the whole set also proves that nothing
// from the previous graph is left.
TEST_F(CharacterAITest, GraphNamesFollowTheFirstWordTheFullNameTheChapterAndTheDay) {
    ASSERT_NE(Place("Ann Lee"), nullptr);
    MainCharacterAI& ai = AI("Ann Lee");
    // The first frame runs the character's own start, which loads the default idles without a call
    // from the test.
    TestSupport::Step();
    EXPECT_EQ(Names(ai), Set{"training"}) << "the default idles by the name's first word";

    ai.LoadStartGameActions();
    EXPECT_EQ(Names(ai), Set{"start"}) << "the start of the game by the full name";
    ai.LoadAfterBubbleActions(true);
    EXPECT_EQ(Names(ai), Set{"win day"}) << "the day's graph";
    // There is no graph ending in _training_2, so on day 2 the lookup has to fall back from the
    // day to the chapter.
    Quests().GetCurrentChapter()->CurrentDayId = 2;
    EXPECT_EQ(ai.GetDefaultActionName("Ann LeeOnBubblesWin"), "Ann LeeOnBubblesWin_training")
        << "no day graph";
    ai.LoadAfterBubbleActions(false);
    EXPECT_EQ(Names(ai), Set{"lose"});
    // A non-empty idleChapter takes the place of the quest system's chapter in the name; clearing
    // it brings the quest chapter back.
    ai.idleChapter = "evening";
    EXPECT_EQ(ai.GetDefaultActionName("Ann LeeOnBubblesWin"), "Ann LeeOnBubblesWin_evening");
    ai.idleChapter.clear();
    // Only the name is checked here: with the chapter ignored it gets no suffix at all, and no
    // graph of that bare name is served.
    ai.IgnoreChapter = true;
    EXPECT_EQ(ai.GetDefaultActionName("Ann LeeOnBubblesWin"), "Ann LeeOnBubblesWin");
    ai.IgnoreChapter = false;

    // A chapter change reloads the default idles for it.
    ai.isDefActionsLoaded = true;
    // The AI is put by hand in the state of having loaded training, so that harbour differs from
    // the remembered chapter and forces a reload.
    ai.currentChapterName = "training";
    Quests().CurrentChaperId = "harbour";
    EXPECT_TRUE(ai.LoadDefaultActions());
    EXPECT_EQ(Names(ai), Set{"harbour"});
    EXPECT_EQ(ai.currentChapterName, "harbour");

    // A character without graphs stands: no error, nothing to choose.
    ASSERT_NE(Place("Bob"), nullptr);
    // Cleared so that the error count below covers only Bob's load and the five frames after it.
    log->Clear();
    AI("Bob").LoadStartGameActions();
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_TRUE(AI("Bob").AvailableActions.empty());
    EXPECT_TRUE(AI("Bob").ActionQueue.empty());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(CharacterAITest, TheChoiceWeighsEachStageUpToTenAndAFailingConditionAtZeroUntilItHolds) {
    // The false places the character without idling, so only the loop below fills the queue.
    ASSERT_NE(Place("Weigh", {}, false), nullptr);
    MainCharacterAI& ai = AI("Weigh");
    ASSERT_TRUE(ai.LoadDefaultActions());
    // A fixed seed repeats the same draws on each run, so the tolerance below cannot fail by
    // chance from one run to the next.
    Engine::Random::Seed(11);
    std::map<std::string, int> drawn;
    constexpr int kDraws = 2400;
    for (int i = 0; i < kDraws; ++i) {
        ai.AddRandomActionToQueue();
        ASSERT_EQ(ai.ActionQueue.size(), 1u);
        ++drawn[ai.ActionQueue.back()->Name];
        ai.ActionQueue.clear();
    }
    // Indexing the map adds a 0 for a name that was never drawn, so these checks work without a
    // lookup first.
    EXPECT_EQ(drawn["zero"], 0);
    EXPECT_EQ(drawn["blocked"], 0);
    // The weights in force are 2, 0, 10 and 0, which sum to 12, so "two" is expected 2400 * 2 / 12
    // = 400 times. Uncapped, 2 of 17 would give about 282, well outside the tolerance of 60.
    EXPECT_NEAR(drawn["two"], kDraws * 2 / 12, 60) << "2 against 15 capped at 10";
    EXPECT_EQ(drawn["two"] + drawn["fifteen"], kDraws);
    EXPECT_EQ(ai.AvailableActions.at("fifteen")->Weight, 10);
    EXPECT_EQ(ai.AvailableActions.at("blocked")->Weight, 0);

    // Once its condition holds, the next check of the running AI gives the stage its weight.
    ai.Enable(true);
    auto& condition =
        static_cast<StoryTest::TestCondition&>(*ai.AvailableActions.at("blocked")->Conditions.front());
    // Flipped on the condition object the AI itself holds, so the weight has to change without the
    // graph being loaded again.
    condition.holds = true;
    TestSupport::Step(0.25f, 5);
    EXPECT_EQ(ai.AvailableActions.at("blocked")->Weight, 5);
    condition.holds = false;
    TestSupport::Step(0.25f, 5);
    EXPECT_EQ(ai.AvailableActions.at("blocked")->Weight, 0);
}

TEST_F(CharacterAITest, OneOffStagesPlayOnceAndBringTheDefaultIdlesBack) {
    // Loaded as the island starts, before the character's first frame: its own start keeps them.
    ASSERT_NE(Place("Wait"), nullptr);
    MainCharacterAI& ai = AI("Wait");
    ai.LoadStartGameActions();
    // Fetched before any step, so that its finish count can still be read once the AI has dropped
    // the stage.
    const auto once = FirstNode("WaitOnStartGame");
    // The default idle's name can appear only after the one-off stages are used up, which makes it
    // the signal that they have ended.
    ASSERT_TRUE(TestSupport::StepUntil([&ai] { return ai.AvailableActions.contains("wait"); }, 20));
    EXPECT_EQ(once->finishes, 1) << "the start-of-game stage played first";
    EXPECT_EQ(Names(ai), Set{"wait"});
    TestSupport::Step(1.0f / 60, 3);
    // The wait node lasts 100000 steps, so the default idle cannot finish by itself and stays the
    // single running stage.
    ASSERT_EQ(ai.ActionQueue.size(), 1u);
    EXPECT_TRUE(ai.ActionQueue.front()->IsRunning) << "a default idle plays";

    // Pausing with a stage queued ends it and forgets the stages; resuming chooses again.
    const auto waiting = FirstNode("WaitDefaultIdle_training");
    ai.Pause(true);
    EXPECT_TRUE(ai.IsPaused());
    EXPECT_TRUE(ai.ActionQueue.empty());
    EXPECT_TRUE(ai.AvailableActions.empty());
    // Its steps are far from used up, so a completed node here means that the pause ended it.
    EXPECT_TRUE(waiting->IsCompleted());
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_TRUE(ai.AvailableActions.empty()) << "nothing runs while paused";
    ai.Pause(false);
    EXPECT_TRUE(ai.AiIsRunning);
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(Names(ai), Set{"wait"});
    ASSERT_EQ(ai.ActionQueue.size(), 1u);
    EXPECT_TRUE(ai.ActionQueue.front()->IsRunning);

    // Pausing an empty queue only sets the flag.
    ai.ActionQueue.clear();
    ai.Pause(true);
    EXPECT_EQ(Names(ai), Set{"wait"});
    ai.Pause(false);
}

TEST_F(CharacterAITest, AQueuedStageReplacesTheQueueWithResetAndNotWhileItsConditionsFail) {
    ASSERT_NE(Place("Wait"), nullptr);
    MainCharacterAI& ai = AI("Wait");
    TestSupport::Step(1.0f / 60, 3);
    ASSERT_EQ(ai.ActionQueue.size(), 1u);
    // This shared pointer keeps the stage alive after the queue drops it, so that IsFinished can
    // be read at the end.
    const auto running = ai.ActionQueue.front();
    ASSERT_TRUE(running->IsRunning);

    auto failing = Stage({std::make_shared<StoryTest::TestInstantNode>()}, &ai);
    auto condition = std::make_shared<StoryTest::TestCondition>();
    failing->Conditions.push_back(condition);
    // With reset requested, a queue emptied before the conditions were checked would lose the
    // running stage. The condition keeps its default state, which the test relies on to be
    // failing.
    ai.AddStageToActionQueue(failing, true);
    EXPECT_EQ(ai.ActionQueue, (std::vector<std::shared_ptr<ActionStage>>{running})) << "untouched";

    auto queued = Stage({std::make_shared<StoryTest::TestInstantNode>()}, &ai);
    ai.AddStageToActionQueue(queued, false);
    EXPECT_EQ(ai.ActionQueue.size(), 2u) << "appended";
    auto reset = Stage({std::make_shared<StoryTest::TestInstantNode>()}, &ai);
    ai.AddStageToActionQueue(reset, true);
    // The vectors compare shared pointers, so this asks for the very same stage object and not for
    // an equal one.
    EXPECT_EQ(ai.ActionQueue, (std::vector<std::shared_ptr<ActionStage>>{reset}));
    EXPECT_TRUE(running->IsFinished) << "the running stage was stopped";
}

TEST_F(CharacterAITest, ThePigAnswersItsFirstTapInAnyChapterAndALockedDragonNone) {
    ASSERT_NE(Place("Pig"), nullptr);
    MainCharacterAI& pig = AI("Pig");
    // Counts id 14 over both lists, so a result of 1 means one award, whichever list holds it.
    const auto detectives = [this] {
        int count = 0;
        for (const auto& entry : progress->CompletedAchievementsVisNotConnected) count += entry.id == 14;
        for (const auto& entry : progress->CompletedAchievements) count += entry.id == 14;
        return count;
    };
    // A tap while the feature is off must not set the clicked flag, or the first real tap would be
    // ignored.
    pig.OnCharacterClick("lookCamera");
    EXPECT_FALSE(pig.isCharacterClicked) << "find-the-pig is off";
    progress->isFindThePigEnable = true;
    pig.OnCharacterClick("lookCamera");
    EXPECT_TRUE(pig.isCharacterClicked);
    EXPECT_EQ(detectives(), 1) << "Detective in a chapter without a pig graph";
    EXPECT_FALSE(runner->IsRunning);

    // In the port the graph plays, with a plain quest of its own as its parent.
    pig.isCharacterClicked = false;
    // The clicked flag was reset just before, because the pig answers only while it is unset; the
    // new chapter alone would not bring a second answer.
    Quests().CurrentChaperId = "port";
    pig.OnCharacterClick("lookCamera");
    ASSERT_TRUE(runner->IsRunning);
    ASSERT_EQ(runner->StageQueue.size(), 1u);
    ASSERT_NE(runner->StageQueue.front()->ParentQuest, nullptr);
    EXPECT_TRUE(runner->StageQueue.front()->ParentQuest->Id.empty());
    pig.OnCharacterClick("lookCamera");
    EXPECT_EQ(runner->StageQueue.size(), 1u) << "the pig answers once";
    // The graph's event node keeps the runner busy until Done() is called, so the runner's stop
    // shows that the graph ended.
    TestSupport::Step(1.0f / 60, 2);
    StoryTest::TestEventNode::Done();
    ASSERT_TRUE(TestSupport::StepUntil([this] { return !runner->IsRunning; }, 20));

    // The dragon: nothing while its tricks are locked; then it stops, turns and looks.
    ASSERT_NE(Place("Dragon"), nullptr);
    TestSupport::Step(1.0f / 60, 3);
    MainCharacterAI& dragon = AI("Dragon");
    dragon.OnCharacterClick("walk");
    EXPECT_FALSE(dragon.IsPaused());
    progress->isDragonTricksUnlock = true;
    // Cleared after the locked tap, so that the event line found at the end must come from the
    // unlocked one.
    log->Clear();
    dragon.OnCharacterClick("walk");
    EXPECT_TRUE(dragon.IsPaused());
    EXPECT_TRUE(dragon.ActionQueue.empty());
    BaseCharacter* body = island->LC->GetCharacterByName("Dragon");
    EXPECT_TRUE(body->AnimController->Animator()->GetBool("walk"));
    // The turn takes several frames, so the angle is compared only after it has ended.
    ASSERT_TRUE(TestSupport::StepUntil([body] { return !body->MovementController->IsRotating(); }));
    EXPECT_NEAR(body->GetRotation().y, MovementController::GetAngleFromDirection(0), 0.01f);
    EXPECT_TRUE(log->ContainsSubstring("DragonTricks_Event >> | dragonTricksActionId = 2"));
}

}  // namespace
