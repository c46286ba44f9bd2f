#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/player_data/LocalStorage.h"
#include "events/UIEventSiegePopup.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "journal/JournalHudElements.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIQuestJournalWindow.h"
#include "shell/SceneLoader.h"
#include "shell/UISceneLoadingScreen.h"
#include "support/AnalyticsRecorder.h"
#include "support/BundleFiles.h"
#include "support/IslandFixture.h"
#include "tutorial/FUEManager.h"
#include "tutorial/FUESystem.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr const char* kLevelUp = "DevToDev/levelUp";

std::string Tasks(int count) {
    std::string levels;
    for (int i = 1; i <= count; ++i)
        levels += std::string(i > 1 ? ", " : "") + R"({"levelID": )" + std::to_string(i) + "}";
    return "[" + levels + "]";
}

}  // namespace

// The island with drakkar packs 1 (10 levels) and 2 (3 levels) and markets 0 (5, 8 and 10 bubble levels per
// market level) and 1 (one market level only) in the served settings bundle.
class LevelFollowUpTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        const std::string root = "Assets/SettingsBundles/";
        TestSupport::AddToPackedBundle(
            Served(), "settings",
            {{root + "Drakkar/DrakkarSettings.asset",
              R"({"$type": "DrakkarSettings", "_packs": [{"_packId": 1, "_levels": )" + Tasks(10) +
                  R"(}, {"_packId": 2, "_levels": )" + Tasks(3) + "}]}"},
             {root + "MarketSettings.asset",
              R"({"$type": "MarketSettings", "MarketItems": [{"ID": 1, "Name": "Market.Fish",
                  "MaxLevels": [5, 8, 10], "Sprites": ["f1", "f2", "f3"], "CoinsRewards": [1, 2, 3]},
                  {"ID": 2, "Name": "Market.Cloth", "MaxLevels": [4, 6, 0], "Sprites": ["c1", "c2", "c3"],
                  "CoinsRewards": [1, 2, 3]}]})"}});
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        analytics.OpenChannel();
        game = core->GameController();
        journal = hud->GetWindow<UIQuestJournalWindow>();
        // The opening's new tasks left "!" on the journal button; the markets' badges start from none.
        for (const auto& spawner : hud->journalNotificationsController->Notifications)
            if (spawner->Name == NotificationsNames::JournalButton) spawner->HideNotification();
    }

    // A won level of that kind comes back to the island: the curtain closes over it.
    void Arrive(AdvancedType kind, int streak = 1) {
        progress->WinningStreak = streak;
        game->LevelType = kind;
        analytics.Clear();
        UISceneLoadingScreen* curtain = UIMainController::Instance()->GetWindow<UISceneLoadingScreen>();
        curtain->ShowLoadingScreen(nullptr);
        ASSERT_TRUE(TestSupport::StepUntil([&] { return curtain->IsWindowCompletelyOpen(); }));
        core->SceneLoader()->CloseLoadingWindow(false);
        TestSupport::Step(kStep);
    }
    // The progress block of the save file.
    static std::shared_ptr<SaveUserData> SavedFile() {
        LocalStorage reader;
        reader.ReadLocalSaves();
        return reader.CachedUserProgress();
    }
    static const ProgressData& Saved(const std::shared_ptr<SaveUserData>& save) {
        return save->Block<ProgressData>();
    }
    static void Wait(float seconds) { TestSupport::Step(kStep, static_cast<int>(seconds / kStep + 0.5f)); }

    bool JournalOpen() const { return journal && journal->IsWindowVisible(); }
    UIEnchancement_Sailing* Sailing() const { return journal->enchancemenJournal->SailingSubtab(); }
    std::string SailingShows() const {
        return std::to_string(static_cast<int>(Sailing()->BubbleLevelSlider->value())) + " " +
               Sailing()->BubbleLevelText->text();
    }
    void Drakkar(int pack, int won) {
        progress->drakkar_IsUnlocked = true;
        progress->drakkar_CurrentPackId = pack;
        progress->DrakkarPacks_Data.clear();
        DrakkarPack_Data data;
        data.PackId = pack;
        data.CurrentLevelId = won;
        progress->DrakkarPacks_Data.push_back(data);
    }
    MarketItem_Data& Market(int id, int marketLevel, int won) {
        progress->market_LastPlayedMarketId = id;
        MarketItem_Data data;
        data.Id = id;
        data.MarketLevel = marketLevel;
        data.BubbleLevel = won;
        progress->MarketItems = {data};
        return progress->MarketItems.front();
    }
    // The journal button's badge: "" while none is shown.
    std::string Badge() const {
        for (const auto& spawner : hud->journalNotificationsController->Notifications)
            if (spawner->Name == NotificationsNames::JournalButton)
                return spawner->notification ? spawner->notification->number->text() : "";
        return "<no spawner>";
    }
    static bool SiegeShown() {
        const auto* popup = Engine::FindObjectOfType<UIEventSiegePopup>();
        return popup && popup->IsWindowVisible();
    }
    static std::vector<bool> Lit(const UIEventSiegePopup& popup) {
        std::vector<bool> lit;
        for (const auto& checkpoint : popup.GetCheckpoints()) lit.push_back(checkpoint->IsActive());
        return lit;
    }

    GameController* game = nullptr;
    UIQuestJournalWindow* journal = nullptr;
    TestSupport::AnalyticsRecorder analytics;
};

// Without a won level (streak 0 or below) an arrival follows nothing up and reports nothing.
TEST_F(LevelFollowUpTest, WithoutAWinningStreakNothingHappens) {
    Drakkar(1, 3);
    for (int streak : {0, -1}) {
        Arrive(AdvancedType::Drakkar, streak);
        Wait(2);
        EXPECT_TRUE(analytics.Find("DevToDev", "levelUp").empty());
        EXPECT_EQ(progress->DrakkarPacks_Data[0].CurrentLevelId, 3);
        EXPECT_FALSE(JournalOpen());
    }
}

// Every won kind ends with the level-up report of the level and the resources held; the streak is kept, so
// the next arrival follows the win up again.
TEST_F(LevelFollowUpTest, EachArrivalWithAStreakReportsTheLevelUpAndKeepsTheStreak) {
    progress->BubblesLevel = 7;
    game->AddBooster(BoosterType::DragonsBreath, 2);
    for (int arrival = 0; arrival < 2; ++arrival) {
        Arrive(AdvancedType::Default, 3);
        const auto reports = analytics.Find("DevToDev", "levelUp");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(reports[0], "Level"), 7);
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(reports[0], "Coins"), game->GetCoins());
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(reports[0], "booster_2"),
                  game->GetBoosterCount(BoosterType::DragonsBreath));
        EXPECT_EQ(progress->WinningStreak, 3);
    }
}

// A kind outside the five is logged as an error; the level-up report still goes.
TEST_F(LevelFollowUpTest, AnUnknownKindIsLoggedAndStillReportsTheLevelUp) {
    Arrive(static_cast<AdvancedType>(9));
    EXPECT_TRUE(log->Contains("[ERROR] Unknown AdvancedType: <9> !"));
    EXPECT_EQ(analytics.Find("DevToDev", "levelUp").size(), 1u);
}

// Reaching main level 15, 50 or 200 reports its milestone to both services once: the flag is saved, so a
// later arrival at the same level sends nothing. Other levels report nothing.
TEST_F(LevelFollowUpTest, AMilestoneLevelIsReportedOnceAndSaved) {
    struct Case {
        int level;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {14, {}},
        {15, {"AppsFlyer/complete_tutorial", "Facebook/fb_mobile_tutorial_completion"}},
        {16, {}},
        {50, {"AppsFlyer/reached_level_50", "Facebook/fb_mobile_level_achieved"}},
        {200, {"AppsFlyer/reached_level_200", "Facebook/fb_mobile_content_view"}},
    };
    const auto milestones = [&] {
        std::vector<std::string> names;
        for (const std::string& name : analytics.Names())
            if (name.starts_with("AppsFlyer/") || name.starts_with("Facebook/")) names.push_back(name);
        return names;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        progress->BubblesLevel = c.level;
        Arrive(AdvancedType::Default);
        EXPECT_EQ(milestones(), c.events);
        Arrive(AdvancedType::Default);
        EXPECT_EQ(milestones(), std::vector<std::string>{});
    }
    const auto file = SavedFile();
    const ProgressData& saved = Saved(file);
    EXPECT_TRUE(saved.Analytics_Is_ReachedLevel_15_Tutor);
    EXPECT_TRUE(saved.Analytics_Is_ReachedLevel_50);
    EXPECT_TRUE(saved.Analytics_Is_ReachedLevel_200);
}

// With the magic chest on, a won main level reports the chest's state to the back office.
TEST_F(LevelFollowUpTest, AWonMainLevelReportsTheMagicChest) {
    progress->isChestEnable = true;
    progress->levelsToOpenChest = 6;
    progress->currentLevelInChest = 2;
    Arrive(AdvancedType::Default);
    const auto chest = analytics.Find("BackOffice", "SpecialEvent");
    ASSERT_EQ(chest.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(chest[0], "TaskId"), "MysteryChest");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(chest[0], "TaskActionId"), "update");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(chest[0], "LevelsTillNextReward"), 4);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(chest[0], "EventBalanceLevel"), 2);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(chest[0], "TypeId"), 1);
}

// A won drakkar level at level 3 of a pack of 10 moves the pack to 4; 1.25 s later the journal shows the
// sailing tab at 3 of 10, and 0.35 s after that at 4 of 10.
TEST_F(LevelFollowUpTest, AWonDrakkarLevelMovesThePackOnAndShowsItOnTheSailingTab) {
    Drakkar(1, 3);
    Arrive(AdvancedType::Drakkar);
    EXPECT_EQ(progress->DrakkarPacks_Data[0].CurrentLevelId, 4);
    EXPECT_EQ(Saved(SavedFile()).DrakkarPacks_Data[0].CurrentLevelId, 4);
    Wait(1.2f);
    EXPECT_FALSE(JournalOpen());
    Wait(0.1f);
    ASSERT_TRUE(JournalOpen());
    EXPECT_TRUE(journal->enchancemenJournal->IsOpen());
    EXPECT_TRUE(Sailing()->IsOpen());
    EXPECT_FALSE(journal->enchancemenJournal->MarketSubtab()->IsOpen());
    EXPECT_EQ(SailingShows(), "3 3/10");
    Wait(0.2f);
    EXPECT_EQ(SailingShows(), "3 3/10");
    Wait(0.2f);
    EXPECT_EQ(SailingShows(), "4 4/10");
}

// On a pack's last level there is nothing to move on to: no change and no journal. A pack completed stays.
TEST_F(LevelFollowUpTest, APacksLastLevelMovesNothingAndOpensNoJournal) {
    Drakkar(2, 3);
    Arrive(AdvancedType::Drakkar);
    Wait(2);
    EXPECT_EQ(progress->DrakkarPacks_Data[0].CurrentLevelId, 3);
    EXPECT_FALSE(JournalOpen());
}

// Reaching a pack's fifth level starts the drakkar tutorial.
TEST_F(LevelFollowUpTest, ThePacksFifthLevelStartsTheDrakkarTutorial) {
    FUE::FUESystem::RequestedTutorials().clear();
    Drakkar(1, 4);
    Arrive(AdvancedType::Drakkar);
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials(), std::vector<std::string>{"tutorial_16"});
}

// A won market level that completes its market level (the 5th of 5) brings the journal badge and tutorial
// "tutorial_20"; 1.25 s later the journal opens on the market tab, only when no guided tutorial runs then.
TEST_F(LevelFollowUpTest, AMarketsLastBubbleLevelBringsTheBadgeTheTutorialAndTheMarketTab) {
    for (const bool tutorialRuns : {false, true}) {
        SCOPED_TRACE(tutorialRuns);
        FUE::FUESystem::RequestedTutorials().clear();
        for (const auto& spawner : hud->journalNotificationsController->Notifications)
            spawner->HideNotification();
        Market(0, 1, 4);
        Arrive(AdvancedType::Market);
        const MarketItem_Data& market = progress->MarketItems.front();
        EXPECT_EQ(market.BubbleLevel, 5);
        EXPECT_TRUE(market.ShowNotification);
        EXPECT_EQ(Badge(), "!");
        EXPECT_EQ(FUE::FUESystem::RequestedTutorials(), std::vector<std::string>{"tutorial_20"});
        EXPECT_EQ(Saved(SavedFile()).MarketItems.front().BubbleLevel, 5);
        const auto shops = analytics.Find("BackOffice", "TradeShops");
        ASSERT_EQ(shops.size(), 1u);
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(shops[0], "TypeId"), 5);
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(shops[0], "TradeShopId"), "trade_shop_1");
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(shops[0], "TradeShopLevel"), 1);
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(shops[0], "ButtonsAction"), 0);

        // The island's step engine: the first round's "tutorial_20" is ended by the player before 1.25 s;
        // in the second a tutorial still runs then.
        FUE::Core::FUEManager* guide = FUE::FUESystem::FUEManager();
        if (tutorialRuns) guide->IsActive = true;
        Wait(1.3f);
        EXPECT_EQ(JournalOpen(), !tutorialRuns);
        if (!tutorialRuns) {
            EXPECT_TRUE(journal->enchancemenJournal->MarketSubtab()->IsOpen());
        }
        guide->IsActive = false;
        if (JournalOpen()) journal->CloseWindow();
        Wait(1);
    }
}

// A won market level below its market level's count only counts; a completed market brings no badge.
TEST_F(LevelFollowUpTest, AMarketLevelCountsWithoutBadgeUntilItsLast) {
    Market(0, 2, 3);
    Arrive(AdvancedType::Market);
    EXPECT_EQ(progress->MarketItems.front().BubbleLevel, 4);
    EXPECT_EQ(Badge(), "");
    MarketItem_Data& done = Market(1, 1, 4);
    done.IsCompleted = true;
    Arrive(AdvancedType::Market);
    EXPECT_EQ(progress->MarketItems.front().BubbleLevel, 4);
    EXPECT_FALSE(progress->MarketItems.front().ShowNotification);
    EXPECT_EQ(Badge(), "");
}

// A market without a settings entry, without saved data or without a count for its market level is logged and
// its step skipped; the level-up report still goes.
TEST_F(LevelFollowUpTest, AMarketTheDataDoesNotKnowIsLoggedAndSkipped) {
    struct Case {
        int played, saved, marketLevel;
        const char* why;
    };
    const Case cases[] = {
        {5, 5, 1, "no settings entry"},
        {0, 1, 1, "no saved data"},
        {1, 1, 4, "no bubble level count for its level"},
        {0, 0, 0, "no bubble level count for its level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Market(c.saved, c.marketLevel, 0);
        progress->market_LastPlayedMarketId = c.played;
        Arrive(AdvancedType::Market);
        EXPECT_TRUE(log->ContainsSubstring(std::string("has ") + c.why + "; its won level is not counted"));
        EXPECT_EQ(progress->MarketItems.front().BubbleLevel, 0);
        EXPECT_TRUE(analytics.Find("BackOffice", "TradeShops").empty());
        EXPECT_EQ(analytics.Find("DevToDev", "levelUp").size(), 1u);
        Wait(1.5f);
        EXPECT_FALSE(JournalOpen());
    }
}

// A won siege level with progress 2: 1.25 s later the siege map shows checkpoint 1, and 0.75 s after that
// checkpoints 1 and 2. A progress beyond the map's checkpoints lights them all and is logged.
TEST_F(LevelFollowUpTest, AWonSiegeLevelLightsTheMapsCheckpointsInTwoSteps) {
    struct Case {
        int progress;
        std::vector<bool> first, then;
    };
    const Case cases[] = {
        {1, {true, false, false, false, false}, {true, true, false, false, false}},
        {0, {false, false, false, false, false}, {true, false, false, false, false}},
        {8, {true, true, true, true, true}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        progress->AssaultOnTheVillage_CurrentProgress = c.progress;
        Arrive(AdvancedType::Bandit);
        EXPECT_EQ(progress->AssaultOnTheVillage_CurrentProgress, c.progress + 1) << "the win is counted";
        Wait(1.2f);
        EXPECT_FALSE(SiegeShown());
        Wait(0.1f);
        auto* popup = Engine::FindObjectOfType<UIEventSiegePopup>();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->IsWindowVisible());
        EXPECT_EQ(Lit(*popup), c.first);
        Wait(0.6f);
        EXPECT_EQ(Lit(*popup), c.first);
        Wait(0.2f);
        EXPECT_EQ(Lit(*popup), c.then);
        popup->CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([] { return !SiegeShown(); }));
    }
    EXPECT_TRUE(log->ContainsSubstring("siege progress 9 is beyond the map's 5 checkpoints"));
}

// A won tower level: in the same arrival the tower moves on and the streak ends; the tower popup opens 1.25 s
// later, after that.
TEST_F(LevelFollowUpTest, TheTowerPopupOpensAfterTheTowerHasMovedOn) {
    progress->BubblesLevel = game->GameSettings().maxBubblesLevel + 1;
    progress->TowerOfLevels_CurrentProgress = 2;
    Arrive(AdvancedType::TheTowerOfLevels);
    EXPECT_EQ(progress->WinningStreak, 0);
    EXPECT_EQ(progress->TowerOfLevels_CurrentProgress, 3);
    EXPECT_EQ(Saved(SavedFile()).TowerOfLevels_CurrentProgress, 3);
    auto* tower = hud->GetWindow<UITheTowerOfLevelsPopup>();
    Wait(1.2f);
    EXPECT_FALSE(tower->IsWindowVisible());
    Wait(0.1f);
    EXPECT_TRUE(tower->IsWindowVisible());
}
