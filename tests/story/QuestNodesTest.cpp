#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/ActionManager.h"
#include "story/ActionStage.h"
#include "story/IdleFixture.h"
#include "story/QuestNodes.h"
#include "story/QuestSystem.h"
#include "story/UIQuestElement.h"
#include "story/UIQuestNotificationController.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "ui/UINotification.h"

namespace {

using namespace Assets::Scripts::Cutscene;
using Assets::Scripts::Quests::Quest;
using TestSupport::AnalyticsRecorder;

// A story whose first quest has every kind of follower entry: the day's end, an empty one, an unknown
// quest, one that waits for nothing more and one that still waits for another quest; and a quest the
// analytics do not count as a story quest.
constexpr const char* kStory =
    R"(<quests><mainstory><chapter id="training" locationindex="1"><day dayIndex="1">
  <quest id="L1D1Q1_Done" questsOnStart="" questsOnFinish="NEXTDAY,,L1D1Q9_Ghost,L1D1Q2_Next,L1D1Q3_Joined" priceStars="3"/>
  <quest id="L1D1Q2_Next" questsOnStart="" questsOnFinish=""/>
  <quest id="L1D1Q3_Joined" questsOnStart="" questsOnFinish=""/>
  <quest id="L1D1Q4_Other" questsOnStart="" questsOnFinish="L1D1Q3_Joined"/>
  <quest id="Side" questsOnStart="" questsOnFinish=""/>
</day></chapter></mainstory></quests>)";

// The game on its island with the story above read, the followers counted down as the first quest's start
// would have left them, and analytics recorded.
class QuestNodesTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        island = Locations::Instance()->LC.get();
        ASSERT_TRUE(island->QuestSystem().ReadXml(kStory));
        island->QuestSystem().CurrentChaperId = "training";
        Named("L1D1Q2_Next").RequiredQuests = 0;
        Named("L1D1Q3_Joined").RequiredQuests = 1;
        analytics.OpenChannel();
        analytics.Clear();
        log->Clear();
    }
    Quest& Named(const std::string& id) { return *island->QuestSystem().GetQuestByName(id); }
    // Starts the node in a quest stage of its own.
    std::shared_ptr<ActionStage> Begin(const std::shared_ptr<ActionNode>& node) {
        auto stage = std::make_shared<ActionStage>();
        node->ParentStage = stage;
        stage->ActionQueue.push_back(node);
        stage->Start();
        stage->Update();
        return stage;
    }
    // The same, done at once.
    void Run(const std::shared_ptr<ActionNode>& node) {
        Begin(node);
        EXPECT_TRUE(node->IsCompleted()) << node->ClassName();
    }
    static std::shared_ptr<ChangeQuestStatusNode> Change(const std::string& id,
                                                         ChangeQuestStatusNode::QuestStatus status) {
        auto node = std::make_shared<ChangeQuestStatusNode>();
        node->_questName = id;
        node->_status = status;
        return node;
    }
    // The back office's quest events as "TaskId TaskActionId".
    std::vector<std::string> QuestEvents() const {
        std::vector<std::string> events;
        for (const auto& event : analytics.Find("BackOffice", "EventQuest"))
            events.push_back(AnalyticsRecorder::Text(event, "TaskId") + " " +
                             AnalyticsRecorder::Text(event, "TaskActionId"));
        return events;
    }
    void SetCard(const std::string& questId) {
        auto* journal = hud->GetWindow<UIQuestJournalWindow>();
        ASSERT_TRUE(journal && journal->questJournal);
        auto* card = Engine::GameObject::Create("Card")->AddComponent<UIQuestElement>();
        card->questId = questId;
        journal->questJournal->element = card;
    }

    // Steps until the HUD's new-task cards have all flown: how many flew.
    int CardsFlown() {
        std::set<const UIQuestNotification*> seen;
        const auto count = [this, &seen] {
            const auto cards = hud->notController->root->GetComponentsInChildren<UIQuestNotification>();
            seen.insert(cards.begin(), cards.end());
            return cards.empty();
        };
        count();
        TestSupport::StepUntil(count, 300);
        return static_cast<int>(seen.size());
    }
    static std::shared_ptr<AddQuestNotificationNode> Announce(std::vector<std::string> ids) {
        auto node = std::make_shared<AddQuestNotificationNode>();
        node->questNames = std::move(ids);
        return node;
    }

    AnalyticsRecorder analytics;
    LocationController* island = nullptr;
};

// Counts the notification node's finishes, also past its life.
class CountingNotificationNode : public AddQuestNotificationNode {
public:
    void Finish() override {
        ++*finishes;
        AddQuestNotificationNode::Finish();
    }
    std::shared_ptr<int> finishes = std::make_shared<int>(0);
};

// The steps in order: the quest Complete and logged, the running quest cleared, its pass with the runes it
// cost, every follower the story has as available, the tutorial step, and the run closed.
TEST_F(QuestNodesTest, ACompletedStatusCompletesTheQuestAndReportsEveryFollower) {
    progress->Analytics_CurrentQuestIdRunning = "L1D1Q1_Done";
    island->IsQuestRun = true;
    Run(Change("L1D1Q1_Done", ChangeQuestStatusNode::QuestStatus::Completed));
    EXPECT_EQ(Named("L1D1Q1_Done").Status, Quest::State::Complete);
    EXPECT_TRUE(log->Contains("[x] Quest >> L1D1Q1_Done completed"));
    EXPECT_TRUE(progress->Analytics_CurrentQuestIdRunning.empty());
    EXPECT_FALSE(island->IsQuestRun);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"BackOffice/EventQuest", "DevToDev/EventQuest",
                                                           "BackOffice/EventQuest", "DevToDev/EventQuest",
                                                           "BackOffice/EventQuest", "DevToDev/EventQuest",
                                                           "BackOffice/Tutorial_v2"}));
    EXPECT_EQ(QuestEvents(), (std::vector<std::string>{"L1D1Q1_Done Passed", "L1D1Q2_Next Available",
                                                       "L1D1Q3_Joined Available"}));
    const auto events = analytics.Find("BackOffice", "EventQuest");
    const struct { int spent, pass; } expected[] = {{3, 1}, {0, 0}, {0, 0}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(AnalyticsRecorder::Text(events[i], "TaskType"), "quest");
        EXPECT_EQ(AnalyticsRecorder::Int(events[i], "CurrencyType"), 2);
        EXPECT_EQ(AnalyticsRecorder::Int(events[i], "CurrencySpent"), expected[i].spent);
        EXPECT_EQ(AnalyticsRecorder::Int(events[i], "CurPassSpent"), expected[i].spent);
        EXPECT_EQ(AnalyticsRecorder::Int(events[i], "CurPass"), expected[i].pass);
    }
    EXPECT_TRUE(log->Contains(
        "[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = quest_L1D1Q1_Done_finish"));
    EXPECT_EQ(Named("L1D1Q3_Joined").Status, Quest::State::Locked) << "reported, not changed";
}

TEST_F(QuestNodesTest, OtherStatusesAndQuestsSendOnlyWhatTheyName) {
    // Available: reported, the state kept.
    Run(Change("L1D1Q3_Joined", ChangeQuestStatusNode::QuestStatus::Available));
    EXPECT_EQ(QuestEvents(), std::vector<std::string>{"L1D1Q3_Joined Available"});
    EXPECT_EQ(Named("L1D1Q3_Joined").Status, Quest::State::Locked);

    // A quest the classifier does not count: completed, but no quest event.
    analytics.Clear();
    Run(Change("Side", ChangeQuestStatusNode::QuestStatus::Completed));
    EXPECT_EQ(Named("Side").Status, Quest::State::Complete);
    EXPECT_TRUE(analytics.Find("BackOffice", "EventQuest").empty());
    EXPECT_TRUE(analytics.Find("DevToDev", "EventQuest").empty());

    // An unknown quest still closes the run; an unknown status is logged and changes nothing.
    analytics.Clear();
    island->IsQuestRun = true;
    Run(Change("L1D1Q9_Ghost", ChangeQuestStatusNode::QuestStatus::Completed));
    EXPECT_FALSE(island->IsQuestRun);
    EXPECT_TRUE(analytics.Find("BackOffice", "EventQuest").empty());
    island->IsQuestRun = true;
    Run(Change("L1D1Q1_Done", static_cast<ChangeQuestStatusNode::QuestStatus>(5)));
    EXPECT_TRUE(log->Contains("[EREOR] Unknown status: <5>"));
    EXPECT_EQ(Named("L1D1Q1_Done").Status, Quest::State::Available);
    EXPECT_TRUE(island->IsQuestRun);
}

// The journal's card names the quest: only the followers nothing else waits for are reported. An
// additional quest's node, or one without a card, only closes the run.
TEST_F(QuestNodesTest, CompletingTheCardsQuestReportsOnlyFollowersCountedDown) {
    auto additional = std::make_shared<CompleteQuestNode>();
    additional->isAdditionalQuest = true;
    for (const bool card : {false, true}) {
        SCOPED_TRACE(card);
        if (card) {
            ASSERT_NO_FATAL_FAILURE(SetCard("L1D1Q1_Done"));
        }
        island->IsQuestRun = true;
        additional->CurrentState = ActionNode::State::Waiting;
        Run(additional);
        EXPECT_FALSE(island->IsQuestRun);
        EXPECT_EQ(Named("L1D1Q1_Done").Status, Quest::State::Available);
        EXPECT_TRUE(analytics.Find("BackOffice", "EventQuest").empty());
    }
    Run(std::make_shared<CompleteQuestNode>());
    EXPECT_EQ(Named("L1D1Q1_Done").Status, Quest::State::Complete);
    EXPECT_EQ(QuestEvents(), (std::vector<std::string>{"L1D1Q1_Done Passed", "L1D1Q2_Next Available"}));
}

TEST_F(QuestNodesTest, TheBubbleLevelComparesWithTheNodesCount) {
    const struct {
        CompareType compare;
        int level;
        bool state;
    } cases[] = {{CompareType::Greater, 10, false}, {CompareType::Greater, 11, true},
                 {CompareType::Equal, 10, true},    {CompareType::Equal, 11, false},
                 {CompareType::Less, 9, true},      {CompareType::Less, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.compare)) + " at " + std::to_string(c.level));
        progress->BubblesLevel = c.level;
        BubbleLevelConditionNode node;
        node.LevelCount = 10;
        node._CompareType = c.compare;
        node._state = !c.state;
        node.Update();
        EXPECT_EQ(node.GetState(), c.state);
    }
    BubbleLevelConditionNode other;
    other._CompareType = static_cast<CompareType>(7);
    other._state = true;
    other.Update();
    EXPECT_TRUE(other.GetState()) << "another comparison keeps the state";
}

// A readable graph replaces the cut-scene and marks the quest run; a missing one leaves the queue playing.
TEST_F(QuestNodesTest, AnotherGraphReplacesTheRunningCutScene) {
    ActionManager* runner = island->ActionManager();
    const auto play = [runner](const std::string& graph) {
        auto node = std::make_shared<AddQuesNode>();
        node->questName = graph;
        auto holder = std::make_shared<StoryTest::TestWaitNode>();
        holder->steps = 1000;
        auto stage = std::make_shared<ActionStage>();
        stage->Origin = "graph Test, stage stage";
        for (const std::shared_ptr<ActionNode>& n :
             {std::shared_ptr<ActionNode>(node), std::shared_ptr<ActionNode>(holder)}) {
            n->ParentStage = stage;
            stage->ActionQueue.push_back(n);
        }
        runner->StageQueue.push_back(stage);
        runner->DoStart();
        TestSupport::Step();
        EXPECT_TRUE(node->IsCompleted());
        return stage;
    };
    island->IsQuestRun = false;
    const auto kept = play("NoSuchGraph");
    EXPECT_TRUE(log->ContainsSubstring("AddQuesNode: no graph NoSuchGraph"));
    ASSERT_FALSE(runner->StageQueue.empty());
    EXPECT_EQ(runner->StageQueue.front(), kept) << "the queue is kept";
    EXPECT_TRUE(runner->IsRunning);
    runner->Stop();

    island->IsQuestRun = false;
    const auto dropped = play("L1D1Q0_Start");
    ASSERT_FALSE(runner->StageQueue.empty());
    EXPECT_NE(runner->StageQueue.front(), dropped);
    EXPECT_NE(runner->StageQueue.front()->Origin.find("L1D1Q0_Start"), std::string::npos);
    EXPECT_TRUE(island->IsQuestRun);
    EXPECT_TRUE(runner->IsRunning);
    runner->Stop();
}

// The notification node marks new quests, shows "!" on the journal button and waits for its cards; while the
// journal's current card is the content's last quest it is done at once without cards.
TEST_F(QuestNodesTest, ANotificationNodeWaitsForItsCardsButNotAtTheLastQuest) {
    progress->IsNewQueststAvailble = false;
    const auto node = Announce({"L1D1Q2_Next"});
    const auto stage = Begin(node);
    EXPECT_TRUE(progress->IsNewQueststAvailble);
    UINotificationSpawner* badge = nullptr;
    for (UINotificationSpawner* spawner : Engine::FindObjectsOfType<UINotificationSpawner>())
        if (spawner->Name == NotificationsNames::JournalButton) badge = spawner;
    ASSERT_TRUE(badge && badge->notification);
    EXPECT_EQ(badge->notification->number->text(), "!");
    EXPECT_EQ(node->notController.Get(), hud->notController.Get());
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_TRUE(node->IsRunning());
    EXPECT_EQ(CardsFlown(), 1);
    EXPECT_TRUE(node->IsCompleted());

    ASSERT_NO_FATAL_FAILURE(SetCard(core->GameController()->GameSettings().maxQuestID));
    const auto last = Announce({"L1D1Q2_Next"});
    Run(last);
    EXPECT_FALSE(last->notController);
    EXPECT_EQ(CardsFlown(), 0);
}

// Quests already done are no news: left out of the cards, and with nothing left neither flag nor badge.
TEST_F(QuestNodesTest, ANotificationNodeLeavesOutQuestsAlreadyDone) {
    Named("L1D1Q2_Next").Status = Quest::State::Complete;
    progress->IsNewQueststAvailble = false;
    const auto done = Announce({"L1D1Q2_Next"});
    Run(done);
    EXPECT_FALSE(done->notController);
    EXPECT_FALSE(progress->IsNewQueststAvailble);
    EXPECT_EQ(CardsFlown(), 0);

    const auto mixed = Announce({"L1D1Q2_Next", "L1D1Q3_Joined"});
    Begin(mixed);
    EXPECT_TRUE(progress->IsNewQueststAvailble);
    EXPECT_EQ(CardsFlown(), 1);
    EXPECT_TRUE(mixed->IsCompleted());
}

// Skipped while its cards fly (forced to finish by the runner, or finished by its stage's end), the node is
// done, starts no second batch, and the end of the flying cards calls nothing, even once the node is gone;
// skipped before its turn it announces its tasks still.
TEST_F(QuestNodesTest, ASkippedNotificationNodeStartsNoSecondBatchAndIsNotCalledBack) {
    for (const bool byStage : {false, true}) {
        SCOPED_TRACE(byStage);
        auto node = std::make_shared<CountingNotificationNode>();
        node->questNames = {"L1D1Q2_Next", "L1D1Q3_Joined"};
        auto stage = Begin(node);
        ASSERT_TRUE(node->IsRunning());
        TestSupport::Step(1.0f / 60, 10);
        if (byStage)
            stage->ForceFinish();
        else
            node->ForceFinish();
        EXPECT_TRUE(node->IsCompleted());
        const std::shared_ptr<int> finishes = node->finishes;
        EXPECT_EQ(*finishes, byStage ? 1 : 0);
        stage.reset();
        node.reset();
        EXPECT_EQ(CardsFlown(), 2);  // the first batch's, and none of a second
        EXPECT_EQ(*finishes, byStage ? 1 : 0);
    }
    const auto waiting = Announce({"L1D1Q2_Next"});
    waiting->ForceFinish();
    EXPECT_TRUE(waiting->IsRunning());
    EXPECT_EQ(CardsFlown(), 1);
    EXPECT_TRUE(waiting->IsCompleted());
}

// The story fixture's quests ("training", day 1) with its characters.
class QuestStateNodesTest : public IdleFixture {};

TEST_F(QuestStateNodesTest, SkinsFollowFinishedQuestsAndConditionsReadQuestStates) {
    BaseCharacter* hero = Place("Hero");
    QuestNamed("A").Status = Quest::State::Complete;
    auto skins = std::make_shared<SetSkinByQuestNode>();
    skins->skinDatas = {{"Hero", "winter", "B"},     // not complete
                        {"Ghost", "winter", "A"},    // no character
                        {"Hero", "winter", "Nope"},  // no quest
                        {"Hero", "winter", "A"}};
    auto stage = Stage({skins});
    stage->Update();
    EXPECT_TRUE(skins->IsCompleted());
    EXPECT_EQ(hero->skinManager.currentSkin, "winter");
    hero->SetSkin("default");
    skins->ForceFinish();
    EXPECT_EQ(hero->skinManager.currentSkin, "winter") << "a skip applies them too";

    const auto complete = [](const std::string& id, bool isComplete) {
        CompleteQuestConditionNode node;
        node.QuestName = id;
        node.isComplete = isComplete;
        node.Update();
        return node.GetState();
    };
    EXPECT_TRUE(complete("A", true));
    EXPECT_FALSE(complete("A", false));
    for (const auto state : {Quest::State::Locked, Quest::State::Available, Quest::State::Building}) {
        QuestNamed("B").Status = state;
        EXPECT_TRUE(complete("B", false)) << static_cast<int>(state);
        EXPECT_FALSE(complete("B", true)) << static_cast<int>(state);
    }
    EXPECT_TRUE(complete("Nope", true)) << "an unknown quest satisfies it";
    EXPECT_TRUE(complete("Nope", false));

    const auto offered = [](const std::string& id) {
        AvaliableQuestConditionNode node;
        node.NextQuestName = id;
        node._state = true;
        node.Update();
        return node.GetState();
    };
    QuestNamed("B").Status = Quest::State::Building;
    QuestNamed("S").Status = Quest::State::Locked;
    EXPECT_TRUE(offered("B"));
    EXPECT_FALSE(offered("A")) << "complete";
    EXPECT_FALSE(offered("S")) << "locked";
    EXPECT_FALSE(offered("D2")) << "another day's";
    QuestNamed("D2").Status = Quest::State::Available;
    EXPECT_FALSE(offered("D2"));

    // The latest quest on offer is recorded.
    auto latest = std::make_shared<LatestAvailableQuestNode>();
    latest->QuestID = "L1D1Q8_BuildTheShelter";
    auto recording = Stage({latest});
    recording->Update();
    EXPECT_EQ(core->StorageController()->Progress()->LatestAvailableQuestID, "L1D1Q8_BuildTheShelter");
}

}  // namespace
