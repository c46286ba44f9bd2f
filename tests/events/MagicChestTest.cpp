#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "events/ChestRewardFlight.h"
#include "events/ChestRewardItem.h"
#include "events/ChestUI.h"
#include "events/EventChestGrants.h"
#include "events/UIChestReward.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"

namespace {

int Count(const std::vector<RewardData>& rewards, int index) {
    return static_cast<int>(std::count_if(rewards.begin(), rewards.end(),
                                          [index](const RewardData& r) { return r.index == index; }));
}

}  // namespace

class MagicChestTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
        storage = core->StorageController();
        chest = hud->chest.Get();
        ASSERT_NE(chest, nullptr);
    }
    // What the unlocking node leaves: the chest on with its ten levels in.
    void Unlock() {
        progress->isChestEnable = true;
        progress->levelsToOpenChest = ChestUI::kLevelsPerChest;
        progress->currentLevelInChest = ChestUI::kLevelsPerChest;
        chest->UpdateValues();
    }
    // Opens the oldest chest, taps it and steps until its window is gone.
    void OpenAndTake() {
        chest->OpenChest();
        const Engine::Ref<UIChestReward> window(hud->GetWindow<UIChestReward>());
        ASSERT_TRUE(window && window->IsWindowVisible());
        ASSERT_TRUE(TestSupport::StepUntil([&] { return window->IsWindowCompletelyOpen(); }));
        ASSERT_TRUE(TestSupport::Press(window->gameObject(), "ChestTap"));
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !window; }, 1200));
    }

    GameController* game = nullptr;
    StorageController* storage = nullptr;
    ChestUI* chest = nullptr;
};

// Right after the unlock chest 1 waits with its rewards: the widget counts 0 of 10 and shines with its open
// button, and the island building shows the animated chest.
TEST_F(MagicChestTest, TheUnlockStoresChestOneAtOnce) {
    Unlock();
    EXPECT_EQ(progress->indexes, std::vector<int>{1});
    ASSERT_FALSE(progress->rewardsList.empty());
    EXPECT_EQ(Count(progress->rewardsList, 1), static_cast<int>(progress->rewardsList.size()));
    EXPECT_EQ(progress->rewardsList.front().type, "Coins");
    EXPECT_EQ(progress->currentLevelInChest, 0);
    EXPECT_EQ(chest->progressText->text(), "0/10");
    EXPECT_TRUE(chest->shine->activeSelf());
    EXPECT_TRUE(chest->openButton->activeSelf());
    EXPECT_FALSE(chest->progress->gameObject().activeSelf());
    EXPECT_TRUE(log->Contains("Rewards COUNT: " + std::to_string(progress->rewardsList.size())));
    if (chest->chestOnLoc) {
        EXPECT_TRUE(chest->chestOnLoc->activeSelf());
        EXPECT_FALSE(chest->chestImage->activeSelf());
    }

    // Locked, the widget is neither seen nor touched.
    progress->isChestEnable = false;
    chest->UpdateValues();
    EXPECT_FLOAT_EQ(chest->group->alpha(), 0);
    EXPECT_FALSE(chest->group->blocksRaycasts());
}

// Ten more levels while chest 1 is closed store chest 2; the first opening takes chest 1 and pays its
// rewards, the next chest 2. An emptied chest shows the progress bar again.
TEST_F(MagicChestTest, ChestsStoredWhileAnOlderWaitsOpenOldestFirst) {
    Unlock();
    progress->currentLevelInChest = 10;
    chest->UpdateValues();
    EXPECT_EQ(progress->indexes, (std::vector<int>{1, 2}));
    int coinsOfOne = 0;
    for (const RewardData& reward : progress->rewardsList)
        if (reward.index == 1 && reward.type == "Coins") coinsOfOne += reward.amount;
    const int coins = game->GetCoins();

    chest->OpenChest();
    auto* window = hud->GetWindow<UIChestReward>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->rewardsList.empty());
    for (const RewardData& reward : window->rewardsList) EXPECT_EQ(reward.index, 1);
    EXPECT_TRUE(log->ContainsSubstring("[x] UIChestReward >> chest 1: Coins "));
    hud->CloseAllOpenedWindow();  // the back key keeps the window
    EXPECT_TRUE(window->IsWindowVisible());
    ASSERT_TRUE(TestSupport::StepUntil([&] { return window->IsWindowCompletelyOpen(); }));
    ASSERT_TRUE(TestSupport::Press(window->gameObject(), "ChestTap"));
    const Engine::Ref<UIChestReward> kept(window);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 1200));
    EXPECT_EQ(game->GetCoins(), coins + coinsOfOne);
    EXPECT_EQ(progress->indexes, std::vector<int>{2});
    EXPECT_EQ(Count(progress->rewardsList, 1), 0);
    EXPECT_FALSE(hud->IsOpeningByButton);
    const auto& asked = FUE::FUESystem::RequestedTutorials();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "tutorial_8a"), asked.end());

    ASSERT_NO_FATAL_FAILURE(OpenAndTake());
    EXPECT_TRUE(progress->indexes.empty());
    EXPECT_TRUE(progress->rewardsList.empty());
    EXPECT_TRUE(chest->progress->gameObject().activeSelf());
    EXPECT_FALSE(chest->shine->activeSelf());
}

// Every write from the tap to the close holds the chest's coins and its removal together, or neither: a
// kill between them neither pays the chest twice nor loses it.
TEST_F(MagicChestTest, TheGrantAndTheOpenedChestsRemovalReachTheFileTogether) {
    Unlock();
    int chestCoins = 0;
    for (const RewardData& reward : progress->rewardsList)
        if (reward.type == "Coins") chestCoins += reward.amount;
    const int coins = game->GetCoins();
    struct Written {
        int coins;
        bool stored;
    };
    std::vector<Written> written;
    const auto watching = storage->OnSaveAll.Subscribe([&] {
        written.push_back({game->GetCoins(), Count(progress->rewardsList, 1) > 0});
    });
    ASSERT_NO_FATAL_FAILURE(OpenAndTake());
    storage->OnSaveAll.Unsubscribe(watching);
    ASSERT_FALSE(written.empty());
    for (const Written& w : written) {
        EXPECT_EQ(w.coins, w.stored ? coins : coins + chestCoins);
    }
    EXPECT_FALSE(written.back().stored);
}

// The funnel's steps go out at the first opening only; the tenth opening reports RichMan, once.
TEST_F(MagicChestTest, TheFunnelAndTheAchievementFollowTheOpeningCount) {
    int richMan = 0;
    hud->handlers.chestAchievement = [&richMan] { ++richMan; };
    const struct {
        int openedBefore;
        bool funnel;
        int richMan;
    } cases[] = {{0, true, 0}, {1, false, 0}, {8, false, 0}, {9, false, 1}, {10, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openedBefore);
        log->Clear();
        progress->openedChestCount = c.openedBefore;
        progress->currentLevelInChest = 10;
        progress->levelsToOpenChest = 10;
        progress->isChestEnable = true;
        chest->UpdateValues();
        ASSERT_NO_FATAL_FAILURE(OpenAndTake());
        EXPECT_EQ(progress->openedChestCount, c.openedBefore + 1);
        for (const char* step : {"chest_open", "chest_get_reward"})
            EXPECT_EQ(
                log->Contains(std::string("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = ") +
                              step),
                c.funnel)
                << step;
        EXPECT_EQ(richMan, c.richMan);
    }
}

// Endless hearts of a chest are minutes: 30 of them add 1800 s to a running bonus without restarting its
// clock, or start one of 1800 s now.
TEST_F(MagicChestTest, EndlessHeartsExtendARunningBonus) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        progress->dayBonus_IsEndlessHearts = running;
        progress->daysBonus_EndlessHearts_LastSavedTime = running ? 1000 : 0;
        progress->daysBonus_EndlessHearts_TimeInsSecondsBonus = running ? 600 : 0;
        ASSERT_TRUE(GrantEventChestReward("EndlessHearts", 30, {"mystery_chest", "rewarded", "location"}));
        EXPECT_TRUE(progress->dayBonus_IsEndlessHearts);
        EXPECT_EQ(progress->daysBonus_EndlessHearts_TimeInsSecondsBonus, running ? 2400 : 1800);
        if (running)
            EXPECT_EQ(progress->daysBonus_EndlessHearts_LastSavedTime, 1000);
        else
            EXPECT_GT(progress->daysBonus_EndlessHearts_LastSavedTime, 0);
    }
    EXPECT_FALSE(GrantEventChestReward("Gems", 3, {"mystery_chest", "rewarded", "location"}));
    EXPECT_TRUE(log->ContainsSubstring("[ERROR] Unknown reward type: <Gems> !"));
}

// A chest with two NorvanesBolt of 1 shows two booster cells of 1, and the special event's slot 4 carries
// their sum; the slots of types it lacks stay empty.
TEST_F(MagicChestTest, TheSpecialEventSumsABoosterGivenTwice) {
    TestSupport::AnalyticsRecorder analytics;
    progress->isChestEnable = true;
    progress->levelsToOpenChest = 10;
    progress->currentLevelInChest = 3;
    progress->indexes = {4};
    progress->rewardsList = {{4, "Coins", 50}, {4, "NorvanesBolt", 1}, {4, "NorvanesBolt", 1}};
    chest->OpenChest();
    auto* window = hud->GetWindow<UIChestReward>();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return window->IsWindowCompletelyOpen(); }));
    ASSERT_TRUE(TestSupport::Press(window->gameObject(), "ChestTap"));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return window->childs.size() == 3; }, 300));
    for (std::size_t i = 1; i < 3; ++i) {
        auto* cell = window->childs[i]->GetComponent<ChestRewardItem>();
        EXPECT_EQ(cell->_goItem.Get(), cell->_goItems[ChestRewardItem::BoosterItem].Get());
        EXPECT_EQ(cell->boostersCount->text(), "1");
    }
    const auto specials = analytics.Find("BackOffice", "SpecialEvent");
    ASSERT_EQ(specials.size(), 1u);
    using TestSupport::AnalyticsRecorder;
    EXPECT_EQ(AnalyticsRecorder::Text(specials[0], "TaskId"), "MysteryChest");
    EXPECT_EQ(AnalyticsRecorder::Text(specials[0], "TaskActionId"), "reward_received");
    EXPECT_EQ(AnalyticsRecorder::Int(specials[0], "LevelsTillNextReward"), 7);
    EXPECT_EQ(AnalyticsRecorder::Int(specials[0], "RewardAmount1"), 50);
    EXPECT_EQ(AnalyticsRecorder::Int(specials[0], "RewardAmount4"), 2);
    EXPECT_EQ(AnalyticsRecorder::Int(specials[0], "RewardAmount2"), 0);
    const Engine::Ref<UIChestReward> kept(window);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 1200));
}

// Damaged saves: a listed chest without rewards is dropped, logged, and rewards whose chest is not listed
// get their number back, oldest first.
TEST_F(MagicChestTest, ADamagedListOfStoredChestsIsMendedAtTheOpening) {
    progress->isChestEnable = true;
    progress->levelsToOpenChest = 10;
    progress->currentLevelInChest = 0;
    progress->indexes = {5};
    progress->rewardsList = {{3, "Coins", 30}, {5, "Coins", 70}, {2, "WindFlow", 1}};
    chest->OpenChest();
    auto* window = hud->GetWindow<UIChestReward>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(progress->indexes, (std::vector<int>{2, 3, 5}));
    ASSERT_EQ(window->rewardsList.size(), 1u);
    EXPECT_EQ(window->rewardsList[0].index, 2);
    EXPECT_TRUE(log->ContainsSubstring("chest 3 has rewards but is not listed"));

    hud->DestroyWindow<UIChestReward>();
    hud->IsOpeningByButton = false;
    progress->indexes = {9, 5};
    progress->rewardsList = {{5, "Coins", 70}};
    chest->OpenChest();
    EXPECT_TRUE(log->ContainsSubstring("chest 9 has no rewards; it is dropped"));
    EXPECT_EQ(progress->indexes, std::vector<int>{5});
}

// A reward sends one flyer per unit up to four; endless hearts send one whatever their minutes.
TEST(ChestRewardFlightTest, FlyersAreCappedAtFour) {
    const struct {
        const char* type;
        int amount;
        int flyers;
    } cases[] = {
        {"Coins", 3, 3}, {"Coins", 250, 4}, {"WindFlow", 1, 1}, {"EndlessHearts", 30, 1}, {"Coins", 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ChestRewardFlight::FlyCount(c.type, c.amount), c.flyers) << c.type << c.amount;
}
