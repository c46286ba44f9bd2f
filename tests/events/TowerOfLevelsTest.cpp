#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "economy/UIMoreLivesPopUp.h"
#include "events/UIAllLevelCompleteButton.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "story/ActionManager.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "ui/UIGameController.h"

class TowerOfLevelsTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
        storage = core->StorageController();
        cap = game->GameSettings().maxBubblesLevel;
        button = hud->AllLevelCompleteButton.Get();
        ASSERT_NE(button, nullptr);
    }
    UITheTowerOfLevelsPopup* OpenMap() {
        auto* map = hud->GetWindow<UITheTowerOfLevelsPopup>();
        map->OpenWindow();
        return map;
    }
    int Lit(const UITheTowerOfLevelsPopup& map) const {
        return static_cast<int>(std::count_if(map._checkpoints.begin(), map._checkpoints.end(),
                                              [](const auto& c) { return c && c->IsActive(); }));
    }

    GameController* game = nullptr;
    StorageController* storage = nullptr;
    UIAllLevelCompleteButton* button = nullptr;
    int cap = 0;
};

// At the cap the ordinary play button shows; one level past it, the tower button takes its place.
TEST_F(TowerOfLevelsTest, TheTowerButtonShowsPastTheLevelCap) {
    progress->TowerOfLevels_IsQuestShowed = true;
    for (const bool past : {false, true, false}) {
        SCOPED_TRACE(past);
        progress->BubblesLevel = cap + (past ? 1 : 0);
        button->CheckEnabled();
        EXPECT_EQ(button->IsNeedShow_TowerOfLevels(), past);
        EXPECT_FLOAT_EQ(button->_group->alpha(), past ? 1.0f : 0.0f);
        EXPECT_EQ(hud->PlayButton->activeSelf(), !past);
    }
}

// A won tower level moves the floor on once, however many instances check it; the introduction graph
// starts a second after the first showing and never again.
TEST_F(TowerOfLevelsTest, AWinIsCountedOnceAndTheIntroductionStartsOnce) {
    ActionManager* runner = Locations::Instance()->LC->ActionManager();
    ASSERT_FALSE(runner->IsRunning);
    progress->BubblesLevel = cap + 1;
    progress->WinningStreak = 1;
    game->LevelType = AdvancedType::TheTowerOfLevels;
    UIAllLevelCompleteButton second;
    button->CheckEnabled();
    button->CheckEnabled();
    EXPECT_EQ(progress->TowerOfLevels_CurrentProgress, 1);
    EXPECT_EQ(progress->WinningStreak, 0);
    EXPECT_TRUE(progress->TowerOfLevels_IsQuestShowed);
    TestSupport::Step(0.5f);
    EXPECT_FALSE(runner->IsRunning);
    TestSupport::Step(0.6f);
    EXPECT_TRUE(runner->IsRunning) << "the introduction plays";
    runner->Stop();
    button->CheckEnabled();
    TestSupport::Step(1.5f);
    EXPECT_FALSE(runner->IsRunning) << "and only once";
}

// The floor's levels: ten different ones from 50 to the cap; a cap below 59 gives all it has, logged.
TEST_F(TowerOfLevelsTest, TheFloorDrawTakesTenDifferentLevelsOfThePool) {
    const struct {
        int cap;
        std::size_t count;
        bool logged;
    } cases[] = {{66, 10, false}, {59, 10, false}, {55, 6, true}, {40, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        log->Clear();
        const std::vector<int> drawn = UITheTowerOfLevelsPopup::DrawFloorNumbers(c.cap);
        EXPECT_EQ(drawn.size(), c.count);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
        for (int level : drawn) {
            EXPECT_GE(level, 50);
            EXPECT_LE(level, c.cap);
        }
        EXPECT_EQ(log->ContainsSubstring("leaves"), c.logged);
    }
}

// The map lights the won checkpoints and the next; the first play draws the floor, and with no hearts it
// offers more lives instead of starting. A replay after a loss takes the same level.
TEST_F(TowerOfLevelsTest, TheMapLightsProgressAndTheFirstPlayDrawsTheFloor) {
    progress->BubblesLevel = cap + 1;
    for (const int won : {0, 3, 9}) {
        SCOPED_TRACE(won);
        progress->TowerOfLevels_CurrentProgress = won;
        auto* map = OpenMap();
        EXPECT_EQ(Lit(*map), won + 1);
        EXPECT_EQ(map->_floorNumberText->text(), "1");
        EXPECT_TRUE(map->_playButton->activeSelf());
        EXPECT_TRUE(
            log->Contains("[x] UITheTowerOfLevelsPopup >> floor 1, " + std::to_string(won) + " of 10 won"));
        const Engine::Ref<UITheTowerOfLevelsPopup> kept(map);
        map->ClickOnPlayButton();
        EXPECT_TRUE(map->IsWindowVisible()) << "no play while the map opens";
        ASSERT_TRUE(TestSupport::StepUntil([&] { return map->IsWindowCompletelyOpen(); }));
        map->CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }));
    }

    progress->TowerOfLevels_CurrentProgress = 0;
    progress->TowerOfLevels_Numbers.clear();
    progress->Hearts = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto* map = OpenMap();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return map->IsWindowCompletelyOpen(); }));
        map->ClickOnPlayButton();
        ASSERT_EQ(progress->TowerOfLevels_Numbers.size(), 10u);
        EXPECT_EQ(game->advancedLevelNum, progress->TowerOfLevels_Numbers[0]);
        auto* more = hud->GetWindow<UIMoreLivesPopUp>();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return more->IsWindowCompletelyOpen(); }));
        EXPECT_EQ(game->LevelType, AdvancedType::Default);
        more->CloseWindow();
        TestSupport::Step(0.5f);
        hud->IsOpeningByButton = false;
    }
}

// A complete floor shows eleven lit checkpoints without play; a second later its chest plays and the map
// closes by itself into the floor chest's window.
TEST_F(TowerOfLevelsTest, ACompleteFloorPlaysItsChestIntoTheChestWindow) {
    progress->BubblesLevel = cap + 1;
    progress->TowerOfLevels_CurrentProgress = 10;
    auto* map = OpenMap();
    const Engine::Ref<UITheTowerOfLevelsPopup> kept(map);
    EXPECT_EQ(Lit(*map), 11);
    EXPECT_FALSE(map->_playButton->activeSelf());
    TestSupport::Step(0.9f);
    EXPECT_FALSE(map->_chestAnimation->gameObject().activeSelf());
    map->CloseWindow();
    EXPECT_TRUE(map->IsWindowVisible()) << "the chest keeps the map";
    TestSupport::Step(0.2f);
    EXPECT_TRUE(map->_chestAnimation->gameObject().activeSelf());
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 600));
    auto* chest = hud->GetWindow<UITowerOfLevelsRewardPopup>();
    EXPECT_TRUE(chest->IsWindowVisible());
    EXPECT_EQ(chest->Rewards().size(), 2u);
}

// The roll picks coins up to 25, then each booster over 25 more; endless hearts come with every roll.
TEST_F(TowerOfLevelsTest, TheFloorChestsRollPicksItsSecondReward) {
    auto* chest = hud->GetWindow<UITowerOfLevelsRewardPopup>();
    const struct {
        int roll;
        const char* type;
    } cases[] = {{0, "Coins"},          {25, "Coins"},         {26, "NorvanesBolt"}, {50, "NorvanesBolt"},
                 {51, "DragonsBreath"}, {75, "DragonsBreath"}, {76, "WindFlow"},     {100, "WindFlow"}};
    for (const auto& c : cases) {
        chest->SetData(c.roll);
        ASSERT_EQ(chest->Rewards().size(), 2u);
        EXPECT_EQ(chest->Rewards()[0].type, "EndlessHearts");
        EXPECT_EQ(chest->Rewards()[1].type, c.type) << c.roll;
    }
}

// The floor chest stays until its grant, the back key too; the grant and the floor's completion reach the
// file in one write, and the map then shows the next floor with its first checkpoint and play.
TEST_F(TowerOfLevelsTest, TheFloorChestCompletesTheFloorWithItsGrant) {
    progress->BubblesLevel = cap + 1;
    progress->TowerOfLevels_CurrentProgress = 10;
    progress->TowerOfLevels_Numbers = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
    auto* chest = hud->GetWindow<UITowerOfLevelsRewardPopup>();
    chest->SetData(10);
    const int coins = game->GetCoins() + chest->Rewards()[1].amount;
    chest->OpenWindow();
    const Engine::Ref<UITowerOfLevelsRewardPopup> kept(chest);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return chest->IsWindowCompletelyOpen(); }));
    chest->CloseWindow();
    hud->CloseAllOpenedWindow();
    EXPECT_TRUE(chest->IsWindowCompletelyOpen());
    struct Written {
        int coins;
        int floor;
    };
    std::vector<Written> written;
    const auto watching = storage->OnSaveAll.Subscribe([&] {
        written.push_back({game->GetCoins(), progress->TowerOfLevels_CurrentFloor});
    });
    ASSERT_TRUE(TestSupport::Press(chest->gameObject(), "TowerChestTap"));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 1200));
    storage->OnSaveAll.Unsubscribe(watching);
    ASSERT_FALSE(written.empty());
    for (const Written& w : written) EXPECT_EQ(w.coins == coins, w.floor == 2);
    EXPECT_EQ(game->GetCoins(), coins);
    EXPECT_EQ(progress->TowerOfLevels_CurrentFloor, 2);
    EXPECT_EQ(progress->TowerOfLevels_CurrentProgress, 0);
    EXPECT_TRUE(progress->TowerOfLevels_Numbers.empty());

    auto* map = OpenMap();
    EXPECT_EQ(Lit(*map), 1);
    EXPECT_EQ(map->_floorNumberText->text(), "2");
    EXPECT_TRUE(map->_playButton->activeSelf());
}
