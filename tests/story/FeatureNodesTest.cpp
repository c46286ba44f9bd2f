#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameController.h"
#include "core/player_data/SaveUserData.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "events/EventsHudButtons.h"
#include "island/BuildingData.h"
#include "island/CameraController.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "story/ActionStage.h"
#include "story/FeatureNodes.h"
#include "story/IslandNodesFixture.h"
#include "story/Quest.h"
#include "story/UISpeedUpPopup.h"
#include "support/AnalyticsRecorder.h"
#include "tutorial/FUESystem.h"
#include "tutorial/TutorialCanvas.h"

namespace {

using namespace Assets::Scripts::Cutscene;
using Assets::Scripts::Quests::Quest;
using R = TestSupport::AnalyticsRecorder;

// A step engine that takes every tutorial and keeps its end callback.
class TakingTutorial : public FUE::Core::FUEManager {
public:
    bool StartTutorial(const std::string& key, std::function<void()> onEnd) override {
        started.push_back(key);
        ends.push_back(std::move(onEnd));
        return true;
    }
    void End(std::size_t i) {
        if (ends[i]) ends[i]();
    }

    std::vector<std::string> started;
    std::vector<std::function<void()>> ends;
};

class FeatureNodesTest : public IslandNodesFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandNodesFixture::SetUp());
        // The nodes meet a recording step engine, or none: the island's own goes, and so does the template
        // a scene without one would get.
        if (FUE::Core::FUEManager* canvas = FUE::FUESystem::FUEManager())
            Engine::Destroy(canvas->gameObject());
        Engine::Templates::Unregister(FUE::TutorialCanvas::kName);
        TestSupport::Step();
        analytics.OpenChannel();
        log->Clear();
    }

    TakingTutorial& AddTutorialEngine() {
        return *Engine::GameObject::Create(FUE::TutorialCanvas::kName)->AddComponent<TakingTutorial>();
    }
    template <class Window>
    Window& Popup() {
        return *hud->GetWindow<Window>();
    }

    TestSupport::AnalyticsRecorder analytics;
};

// Waiting for a tutorial that no step engine takes would hold the stage for ever: the node finishes, logged.
// Taken, a waiting node ends with the tutorial; a node that does not wait is done at once, and only the end
// of "tutorial_6" shows the HUD and lets the camera go.
TEST_F(FeatureNodesTest, ATutorialNodeWaitsOnlyForATutorialThatStarted) {
    auto lost = std::make_shared<ShowFueNode>();
    lost->_stageName = "tutorial_6";
    lost->IsWaitForFueFinish = true;
    Start(lost);
    EXPECT_TRUE(lost->IsCompleted());
    EXPECT_TRUE(log->ContainsSubstring("[x] ShowFueNode >> the tutorial tutorial_6 cannot start"));

    TakingTutorial& tutorial = AddTutorialEngine();
    // Outside the loop: the subscription below outlives an iteration.
    bool shown = false;
    struct Case {
        const char* key;
        bool wait;
        bool hudBack;
    };
    for (const Case& c : {Case{"tutorial_6", true, false}, Case{"tutorial_6", false, true},
                          Case{"tutorial_7", false, false}}) {
        SCOPED_TRACE(std::string(c.key) + (c.wait ? " waiting" : ""));
        hud->HideTopElements();
        camera->SetIsFreezed(false);
        auto node = std::make_shared<ShowFueNode>();
        node->_stageName = c.key;
        node->IsWaitForFueFinish = c.wait;
        node->IsFreezedCamera = true;
        Start(node);
        EXPECT_TRUE(camera->IsFreezed());
        EXPECT_EQ(tutorial.started.back(), c.key);
        EXPECT_EQ(node->IsCompleted(), !c.wait);
        hud->handlers.topShown.Clear();
        shown = false;
        hud->handlers.topShown.Subscribe([&shown](bool show) { shown = show; });
        tutorial.End(tutorial.ends.size() - 1);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_EQ(shown, c.hudBack);
        EXPECT_EQ(camera->IsFreezed(), !c.hudBack);
    }
    hud->handlers.topShown.Clear();
}

// The journal opens either way; without waiting the node is done at once, waiting it is done in the update
// after the journal has closed again.
TEST_F(FeatureNodesTest, TheJournalNodeWaitsForTheJournalsCloseOnlyWhenAsked) {
    auto& journal = Popup<UIQuestJournalWindow>();
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait);
        auto node = std::make_shared<OpenJournalNode>();
        node->openJournal = wait;
        Start(node);
        EXPECT_EQ(node->IsCompleted(), !wait);
        ASSERT_TRUE(TestSupport::StepUntil([&] { return journal.IsWindowCompletelyOpen(); }));
        node->Update();
        EXPECT_EQ(node->IsCompleted(), !wait);
        journal.CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return journal.IsWindowCompletelyClosed(); }));
        node->Update();
        EXPECT_TRUE(node->IsCompleted());
    }
}

// The chest is enabled with its 10 levels counted and saved at once, and the chest widget stores the first
// chest from them with a second write; a replay keeps the one building record of the chest (its skins past
// the default, current skin 2) and still applies the flags.
TEST_F(FeatureNodesTest, TheMagicChestNodeRecordsTheChestBuildingOnce) {
    auto& buildings = core->StorageController()->LocalSaves()->Block<BuildingData>().buildings;
    int writes = 0;
    const auto saved = core->StorageController()->OnSaveAll.Subscribe([&] { ++writes; });
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        progress->isChestEnable = false;
        progress->currentLevelInChest = 0;
        auto node = std::make_shared<MagicChestNode>();
        Start(node);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_TRUE(progress->isChestEnable);
        EXPECT_EQ(progress->levelsToOpenChest, 10);
        EXPECT_EQ(progress->currentLevelInChest, 0);
        EXPECT_EQ(progress->indexes.size(), static_cast<std::size_t>(run));
        EXPECT_EQ(writes, 2 * run);
        int records = 0;
        for (const BuildingData::SBuilding& entry : buildings)
            if (entry.Name == MagicChestNode::kChestBuilding) {
                ++records;
                EXPECT_EQ(entry.CurSkin, 2);
                EXPECT_FALSE(entry.Skins.empty());
                for (const int id : entry.Skins) EXPECT_GT(id, 0);
            }
        EXPECT_EQ(records, 1);
    }
    core->StorageController()->OnSaveAll.Unsubscribe(saved);
}

// The found pig is reported before its coins' popup opens, in the island's chapter and, without a stored
// main level, with version and date 0; the game is switched off.
TEST_F(FeatureNodesTest, ThePigsRewardIsReportedBeforeItsPopupOpens) {
    progress->isFindThePigEnable = true;
    auto& popup = Popup<UICoinsRewardPopup>();
    std::size_t reportsAtOpen = 0;
    const auto opened = UIBaseWindow::WindowsShown().Subscribe([&](bool shown) {
        if (shown) reportsAtOpen = analytics.Find("BackOffice", "SpecialEvent").size();
    });
    auto node = std::make_shared<GetFindThePigRewardNode>();
    node->CoinsReward = 70;
    Start(node);
    EXPECT_TRUE(node->IsCompleted());
    UIBaseWindow::WindowsShown().Unsubscribe(opened);
    EXPECT_EQ(reportsAtOpen, 1u);
    const auto special = analytics.Find("BackOffice", "SpecialEvent");
    ASSERT_EQ(special.size(), 1u);
    EXPECT_EQ(R::Text(special[0], "TaskId"), "FindThePig");
    EXPECT_EQ(R::Text(special[0], "TaskActionId"), "passed");
    EXPECT_EQ(R::Text(special[0], "LocationId"), "training");
    EXPECT_EQ(R::Int(special[0], "TypeId"), 1);
    EXPECT_EQ(R::Int(special[0], "RewardAmount1"), 0);
    EXPECT_EQ(popup.Coins, 70);
    EXPECT_EQ(popup.SourceId(), "find_the_pig");
    EXPECT_FALSE(progress->isFindThePigEnable);
    // The HUD's button is hidden at once.
    ASSERT_TRUE(hud->Pig);
    EXPECT_FALSE(hud->Pig->group->blocksRaycasts());
    EXPECT_FLOAT_EQ(hud->Pig->group->alpha(), 0.0f);
}

// The speed-up popup is offered for a timed quest only, also by a skipped node.
TEST_F(FeatureNodesTest, TheSpeedUpNodeOffersThePopupForATimedQuestAlsoWhenSkipped) {
    auto& popup = Popup<UISpeedUpPopup>();
    Quest* timed = Locations::Instance()->LC->QuestSystem().GetQuestByName("L1D1Q2_RaiseTheTent");
    Quest* untimed = Locations::Instance()->LC->QuestSystem().GetQuestByName("L1D1Q1_ClearTheBeach");
    ASSERT_TRUE(timed && untimed);
    ASSERT_NE(timed->Duration, 0);
    for (const bool skipped : {false, true})
        for (Quest* quest : {untimed, timed}) {
            SCOPED_TRACE(quest->Id + (skipped ? " skipped" : ""));
            auto node = std::make_shared<ShowSpeedupPopupNode>();
            auto stage = std::make_shared<ActionStage>();
            stage->ParentQuest = quest;
            node->ParentStage = stage;
            if (skipped)
                node->ForceFinish();
            else
                node->Start();
            EXPECT_TRUE(node->IsCompleted());
            EXPECT_EQ(popup.IsWindowVisible(), quest == timed);
            popup.CloseWindow();
            ASSERT_TRUE(TestSupport::StepUntil([&] { return popup.IsWindowCompletelyClosed(); }));
        }
}

// The daily bonus may show and opens; the node is done when it closes. The sailing reward's node is done
// when its rewards were received.
TEST_F(FeatureNodesTest, ThePopupNodesEndWithTheirPopups) {
    auto& bonus = Popup<UIDailyBonusNewPopup>();
    auto daily = std::make_shared<ShowDailyBonusPopupNode>();
    Start(daily);
    EXPECT_TRUE(log->ContainsSubstring("[x] ActionShowDailyBonusPopup"));
    EXPECT_TRUE(progress->dayBonus_IsCanShow);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return bonus.IsWindowCompletelyOpen(); }));
    EXPECT_FALSE(daily->IsCompleted());
    bonus.OnButtonClick_Close();
    EXPECT_TRUE(daily->IsCompleted());

    auto& sailing = Popup<UISailingRewardPopup>();
    auto reward = std::make_shared<ShowSailingRewardNode>();
    Start(reward);
    EXPECT_TRUE(sailing.IsWindowVisible());
    EXPECT_FALSE(reward->IsCompleted());
    sailing.OnRewardWasReceived.Raise();
    EXPECT_TRUE(reward->IsCompleted());
}

// The level node loads the main level asked for and takes no heart.
TEST_F(FeatureNodesTest, TheLevelNodeStartsTheMainLevelWithoutAHeart) {
    GameController* game = core->GameController();
    core->isAdvancedLevels = true;
    game->LevelType = AdvancedType::Drakkar;
    const int hearts = progress->Hearts;
    auto node = std::make_shared<StartBubbleLevelNode>();
    node->BubbleLevel = 3;
    Start(node);
    EXPECT_TRUE(node->IsCompleted());
    EXPECT_FALSE(core->isAdvancedLevels);
    EXPECT_EQ(game->LevelType, AdvancedType::Default);
    EXPECT_EQ(game->LevelId, 3);
    EXPECT_EQ(progress->Hearts, hearts);
    EXPECT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kLevel); }, 3000));
    EXPECT_EQ(progress->Hearts, hearts);
}

}  // namespace
