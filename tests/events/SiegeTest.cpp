#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bubble/level/SpecialLevelCompleteController.h"
#include "core/GameController.h"
#include "core/model/GameRewardsNames.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "economy/UIMoreLivesPopUp.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "events/EventsHudButtons.h"
#include "events/UIBanditRewardPopup.h"
#include "events/UIEventSiegePopup.h"
#include "events/UIEventSiegeWinPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "ui/UIGameController.h"

class SiegeTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
        storage = core->StorageController();
        progress->AssaultOnTheVillage_IsEnable = true;
        Engine::PlayerPrefs::DeleteKey(UIBanditRewardPopup::kEventKey);
    }
    void SetRun(int won, bool third, bool fifth) {
        progress->AssaultOnTheVillage_CurrentProgress = won;
        progress->AssaultOnTheVillage_IsThirdLevelCompleted = third;
        progress->AssaultOnTheVillage_IsFifthLevelCompleted = fifth;
    }
    UIEventSiegePopup* OpenMap() {
        auto* map = hud->GetWindow<UIEventSiegePopup>();
        map->OpenWindow();
        return map;
    }
    static int Lit(const UIEventSiegePopup& map) {
        return static_cast<int>(std::count_if(map._checkpoints.begin(), map._checkpoints.end(),
                                              [](const auto& c) { return c && c->IsActive(); }));
    }
    static bool Shown(const Engine::Ref<Engine::SkeletonAnimation>& chest) {
        return chest && chest->gameObject().activeSelf();
    }
    // Steps until the chest's window is open, taps it and steps until it is gone.
    void TakeChest() {
        const Engine::Ref<UIBanditRewardPopup> chest(hud->GetWindow<UIBanditRewardPopup>());
        ASSERT_TRUE(TestSupport::StepUntil([&] { return chest && chest->IsWindowCompletelyOpen(); }, 600));
        ASSERT_TRUE(TestSupport::Press(chest->gameObject(), "ChestTap"));
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !chest; }, 1200));
    }

    GameController* game = nullptr;
    StorageController* storage = nullptr;
};

// A won siege level at progress 2 counts as the third: the map opens 1.25 s after the island, its third
// checkpoint lights 0.75 s later, the first chest opens 1.25 s after the map and its window follows.
TEST_F(SiegeTest, TheThirdWinOpensTheMapLightsItsCheckpointAndPlaysTheChest) {
    SetRun(2, false, false);
    progress->WinningStreak = 1;
    game->LevelType = AdvancedType::Bandit;
    Norvanes::SpecialLevelCompleteController followUp;
    followUp.Init();
    followUp.CheckCompleteLevels();
    EXPECT_EQ(progress->AssaultOnTheVillage_CurrentProgress, 3);
    const Engine::Ref<UIEventSiegePopup> map(hud->GetWindow<UIEventSiegePopup>());
    TestSupport::Step(0.05f, 24);
    EXPECT_FALSE(map->IsWindowVisible()) << "1.2 s";
    TestSupport::Step(0.05f, 2);
    ASSERT_TRUE(map->IsWindowVisible()) << "1.3 s";
    EXPECT_EQ(Lit(*map), 2);
    EXPECT_FALSE(map->_buttonPlay->activeSelf());
    TestSupport::Step(0.05f, 15);
    EXPECT_EQ(Lit(*map), 3) << "0.75 s after the map";
    EXPECT_FALSE(Shown(map->_chestAnimations[0]));
    TestSupport::Step(0.05f, 10);
    EXPECT_TRUE(Shown(map->_chestAnimations[0])) << "1.25 s after the map";
    map->CloseWindow();
    EXPECT_TRUE(map->IsWindowVisible()) << "no close while the chest plays";
    auto* chest = hud->GetWindow<UIBanditRewardPopup>();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return chest->IsWindowVisible(); }, 300));
    EXPECT_EQ(chest->CurrentChestIndex(), 0);
    EXPECT_TRUE(progress->isBanditRewardWaiting);
    EXPECT_TRUE(log->ContainsSubstring("[x] UIEventSiegePopup >> progress 3, a chest opens"));
}

// The map by progress and chests taken: lit checkpoints, the first chest, play and whether a chest opens.
TEST_F(SiegeTest, TheMapShowsTheRunByProgressAndChests) {
    const struct {
        int won;
        bool third;
        bool fifth;
        int lit;
        bool firstChest;
        bool play;
    } cases[] = {{0, false, false, 0, false, true},  {2, false, false, 2, false, true},
                 {3, false, false, 3, false, false}, {3, true, false, 3, true, true},
                 {4, true, false, 4, true, true},    {5, true, false, 5, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        SetRun(c.won, c.third, c.fifth);
        log->Clear();
        const Engine::Ref<UIEventSiegePopup> map(OpenMap());
        EXPECT_EQ(Lit(*map), c.lit);
        EXPECT_EQ(Shown(map->_chestAnimations[0]), c.firstChest);
        EXPECT_EQ(map->_buttonPlay->activeSelf(), c.play);
        EXPECT_EQ(map->cantCloseWindow, !c.play);
        EXPECT_EQ(log->ContainsSubstring("progress " + std::to_string(c.won) + ", play on"), c.play);
        // A fresh map for the next case, the chest's routine gone with this one.
        hud->DestroyWindow<UIEventSiegePopup>();
        TestSupport::Step();
        ASSERT_FALSE(map);
    }
}

// The third chest sets its flag and reopens the map with play on; the fifth resets the run, and the next
// map shows nothing lit.
TEST_F(SiegeTest, TheThirdChestReopensTheMapAndTheFifthResetsTheRun) {
    progress->AssaultOnTheVillage_CurrentDayInAssault = 2;
    SetRun(3, false, false);
    Engine::Random::Seed(7);
    auto* chest = hud->GetWindow<UIBanditRewardPopup>();
    chest->SetData(3);
    const BanditReward first = chest->Rewards()[0];
    const int coins = game->GetCoins() + first.amount;
    TestSupport::AnalyticsRecorder analytics;
    // The chest's "Passed" quest event, by its back-office fields.
    const auto passed = [&analytics] {
        std::vector<std::string> fields;
        for (const auto& event : analytics.Find(TestSupport::BACK_OFFICE, "EventQuest"))
            if (TestSupport::AnalyticsRecorder::Text(event, "TaskActionId") == "Passed")
                for (const char* key : {"TaskType", "TaskId", "CurrencyType", "CurrencyReceived", "Reward1Id",
                                        "Reward1Amount", "CurrencySpent"}) {
                    const TestSupport::RecordedValue* value = event.Find(key);
                    const int* number = value ? std::get_if<int>(value) : nullptr;
                    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
                    fields.push_back(number ? std::to_string(*number) : text ? *text : "-");
                }
        return fields;
    };
    chest->OpenWindow();
    ASSERT_NO_FATAL_FAILURE(TakeChest());
    EXPECT_EQ(game->GetCoins(), coins);
    ASSERT_EQ(first.type, GameRewardsNames::COINS);
    EXPECT_EQ(passed(), (std::vector<std::string>{"event", "Bandits_3", "1", std::to_string(first.amount),
                                                  first.ID, "1", "0"}));
    EXPECT_TRUE(progress->AssaultOnTheVillage_IsThirdLevelCompleted);
    EXPECT_FALSE(progress->isBanditRewardWaiting);
    auto* map = hud->GetWindow<UIEventSiegePopup>();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return map->IsWindowCompletelyOpen(); }, 300));
    EXPECT_TRUE(map->_buttonPlay->activeSelf());
    EXPECT_TRUE(log->ContainsSubstring("[x] UIEventSiegePopup >> progress 3, play on"));
    map->CloseWindow();

    SetRun(5, true, false);
    chest = hud->GetWindow<UIBanditRewardPopup>();
    chest->SetData(5);
    EXPECT_EQ(chest->CurrentChestIndex(), 1);
    EXPECT_EQ(chest->Rewards()[1].amount, 2) << "two boosters at the fifth";
    const BanditReward fifth = chest->Rewards()[0];
    ASSERT_EQ(fifth.type, GameRewardsNames::COINS);
    analytics.Clear();
    chest->OpenWindow();
    ASSERT_NO_FATAL_FAILURE(TakeChest());
    // Sent before the run's reset.
    EXPECT_EQ(passed(), (std::vector<std::string>{"event", "Bandits_5", "1", std::to_string(fifth.amount),
                                                  fifth.ID, "1", "0"}));
    EXPECT_EQ(progress->AssaultOnTheVillage_CurrentProgress, 0);
    EXPECT_FALSE(progress->AssaultOnTheVillage_IsThirdLevelCompleted);
    EXPECT_FALSE(progress->AssaultOnTheVillage_IsFifthLevelCompleted);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIBanditRewardPopup::kEventKey), 3);
    TestSupport::Step(0.1f, 10);
    EXPECT_FALSE(hud->GetWindow<UIEventSiegePopup>()->IsWindowVisible()) << "no map after the fifth";
    EXPECT_EQ(Lit(*OpenMap()), 0);
}

// The day marker at the end of a run: absent or another value becomes day + 1; the day itself stays.
TEST_F(SiegeTest, TheDayMarkerIsWrittenUnlessItHoldsTheDay) {
    const struct {
        int before;  // -1: no key
        int after;
    } cases[] = {{-1, 5}, {4, 4}, {2, 5}};
    progress->AssaultOnTheVillage_CurrentDayInAssault = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Engine::PlayerPrefs::DeleteKey(UIBanditRewardPopup::kEventKey);
        if (c.before >= 0) Engine::PlayerPrefs::SetInt(UIBanditRewardPopup::kEventKey, c.before);
        SetRun(5, true, false);
        auto* chest = hud->GetWindow<UIBanditRewardPopup>();
        chest->SetData(5);
        chest->OpenWindow();
        ASSERT_NO_FATAL_FAILURE(TakeChest());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIBanditRewardPopup::kEventKey), c.after);
    }
}

// The draw goes by weight: of 100 seeded draws of the third chest, pack 1 comes about 20 times and pack 3
// about 5; each pack is coins then one booster with the pack's id.
TEST_F(SiegeTest, TheThirdChestsPackIsDrawnByWeight) {
    Engine::Random::Seed(11);
    auto* chest = hud->GetWindow<UIBanditRewardPopup>();
    int first = 0;
    int third = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        chest->SetData(3);
        const auto& rewards = chest->Rewards();
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0].type, "Coins");
        EXPECT_EQ(rewards[0].ID, rewards[1].ID);
        if (rewards[0].ID == "assault_on_village_reward_1") ++first;
        if (rewards[0].ID == "assault_on_village_reward_3") ++third;
    }
    EXPECT_NEAR(first, kDraws * 20 / 100, kDraws / 40);
    EXPECT_NEAR(third, kDraws * 5 / 100, kDraws / 80);
}

// Every save from the tap to the close holds the chest's coins, its flag and the waiting flag's clearing
// together, or none of them: a kill at any point pays the chest once.
TEST_F(SiegeTest, EverySaveHoldsTheGrantTheChestsFlagAndTheWaitingFlagTogether) {
    SetRun(3, false, false);
    auto* chest = hud->GetWindow<UIBanditRewardPopup>();
    chest->SetData(3);
    const int coins = game->GetCoins() + chest->Rewards()[0].amount;
    chest->OpenWindow();
    EXPECT_TRUE(progress->isBanditRewardWaiting);
    struct Written {
        bool paid;
        bool third;
        bool waiting;
    };
    std::vector<Written> written;
    const auto watching = storage->OnSaveAll.Subscribe([&] {
        written.push_back({game->GetCoins() == coins, progress->AssaultOnTheVillage_IsThirdLevelCompleted,
                           progress->isBanditRewardWaiting});
    });
    ASSERT_NO_FATAL_FAILURE(TakeChest());
    storage->OnSaveAll.Unsubscribe(watching);
    ASSERT_FALSE(written.empty());
    for (const Written& w : written) {
        EXPECT_EQ(w.paid, w.third);
        EXPECT_EQ(w.paid, !w.waiting);
        EXPECT_FALSE(progress->AssaultOnTheVillage_IsFifthLevelCompleted);
    }
}

// A day of 0 plays day 1, the level numbered by the progress; no hearts offers more lives instead.
TEST_F(SiegeTest, PlayTakesDayZeroAsOneAndWantsAHeart) {
    SetRun(0, false, false);
    progress->AssaultOnTheVillage_CurrentDayInAssault = 0;
    progress->Hearts = 0;
    OpenMap()->ClickOnPlayButton();
    EXPECT_EQ(progress->AssaultOnTheVillage_CurrentDayInAssault, 1);
    EXPECT_EQ(game->idOfTrick, 1);
    EXPECT_EQ(game->advancedLevelNum, 0);
    auto* more = hud->GetWindow<UIMoreLivesPopUp>();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return more->IsWindowCompletelyOpen(); }));
}

// The siege's HUD element opens the map once the siege is unlocked, and not before.
TEST_F(SiegeTest, TheHudElementOpensTheMapOnceUnlocked) {
    SiegeUI* element = hud->gameObject().GetComponentInChildren<SiegeUI>(true);
    ASSERT_NE(element, nullptr);
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        progress->AssaultOnTheVillage_IsEnable = unlocked;
        element->CheckEnabled();
        EXPECT_EQ(element->group->blocksRaycasts(), unlocked);
        element->ClickOnButton();
        EXPECT_EQ(hud->GetWindow<UIEventSiegePopup>()->IsWindowVisible(), unlocked);
    }
}

// The start screen and a siege chest left waiting in the save.
class SiegeStartTest : public IslandFixture {
protected:
    // Starts with a chest waiting at that point of the run and steps past the start screen's checks.
    void StartWaiting(int won, bool third) {
        ASSERT_NO_FATAL_FAILURE(StartToHandOver());
        progress->AssaultOnTheVillage_IsEnable = true;
        progress->AssaultOnTheVillage_CurrentProgress = won;
        progress->AssaultOnTheVillage_IsThirdLevelCompleted = third;
        progress->isBanditRewardWaiting = true;
        ASSERT_NO_FATAL_FAILURE(EnterIsland());
        TestSupport::Step(1.0f / 30, 30);
    }
};

// An untapped chest reopens at the next start with a freshly drawn pack, and pays once.
TEST_F(SiegeStartTest, AnUntappedChestReopensWithAFreshPackAndPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(StartWaiting(3, false));
    auto* chest = hud->GetWindow<UIBanditRewardPopup>();
    ASSERT_TRUE(chest->IsWindowVisible());
    ASSERT_EQ(chest->Rewards().size(), 2u);
    const int coins = core->GameController()->GetCoins() + chest->Rewards()[0].amount;
    const Engine::Ref<UIBanditRewardPopup> kept(chest);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return chest->IsWindowCompletelyOpen(); }, 600));
    ASSERT_TRUE(TestSupport::Press(chest->gameObject(), "ChestTap"));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 1200));
    EXPECT_EQ(core->GameController()->GetCoins(), coins);
    EXPECT_TRUE(progress->AssaultOnTheVillage_IsThirdLevelCompleted);
    EXPECT_FALSE(progress->isBanditRewardWaiting);
}

// A waiting flag where no chest is due is a damaged save: cleared, logged, and nothing opens.
TEST_F(SiegeStartTest, AWaitingFlagWithNoChestDueIsCleared) {
    ASSERT_NO_FATAL_FAILURE(StartWaiting(2, false));
    EXPECT_FALSE(hud->GetWindow<UIBanditRewardPopup>()->IsWindowVisible());
    EXPECT_FALSE(progress->isBanditRewardWaiting);
    EXPECT_TRUE(log->ContainsSubstring("a siege chest waits at progress 2"));
}
