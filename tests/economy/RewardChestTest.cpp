/*
 * Drives the island's reward window from the draw of a reward to its grant, its save and the coins
 * that fly to the HUD. Draw scripts the random value before the window opens, because the reward
 * is already settled when OpenWindow returns; a tap or a direct SaveRewardResult then grants it.
 * Grants are checked in the game and progress objects, the saved state by reading the file back
 * from disk, and the animation by stepping frames by hand. Engine::Ref handles turn false once
 * their object is destroyed, and the loops wait for that before they open the next window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/GameController.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "economy/RewardBonus.h"
#include "economy/UIThanxForWatching.h"
#include "engine/Files.h"
#include "shell/SceneLoader.h"
#include "shell/UISceneLoadingScreen.h"
#include "support/AnalyticsRecorder.h"
#include "support/Flights.h"
#include "support/IslandFixture.h"
#include "support/ScriptedRandom.h"
#include "ui/UICurrencyController.h"

namespace {

// Positions of the shipped "AD_Reward_Balance" (100 entries): 25 endless hearts, 60 coins, 15 boosters.
constexpr int kCoins50 = 27;
// The number in an endless hearts name is the drawn amount in seconds, so 900 is 15 minutes and
// 1800 is 30.
constexpr int kEndless900 = 0;
constexpr int kEndless1800 = 1;
// Counted from 0, the three groups lie at 0 to 24, 25 to 84 and 85 to 99, so this is the first
// booster and kWindFlow the last entry. A change to the balance asset that moves an entry must be
// followed here.
constexpr int kNorvanesBolt = 85;
constexpr int kDragonsBreath = 86;
constexpr int kWindFlow = 99;

// Scripts the next random value so that it falls in the middle of an entry's slot: position 27
// gives 27.5 / 100 = 0.275, between 0.27 and 0.28. The half keeps rounding from tipping the draw
// into a neighbouring entry. It must run before the window opens.
void Draw(int position) {
    auto source = TestSupport::ScriptedRandom::Install({});
    source->Push((position + 0.5) / 100);
}

// Counts direct children only, shown or hidden, whose name starts with the prefix. Matching the
// start rather than the whole name also counts copies whose name goes on after the template's.
int ChildrenNamed(const Engine::Transform& parent, const std::string& prefix) {
    int found = 0;
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i)->gameObject().name().rfind(prefix, 0) == 0) ++found;
    return found;
}

}  // namespace

// Coins fly one for one until the cap, so 3 coins give 3 flyers and 50 give 4. For other known
// rewards the amount plays no part: 900 seconds of hearts are still one flyer. An unknown name
// such as Gems gives none.
TEST(RewardBonusFlyCountTest, CoinsUpToFourAnyOtherRewardOne) {
    const struct {
        const char* name;
        int amount;
        int flyers;
    } cases[] = {{"Coins", 3, 3},  {"Coins", 50, 4},   {"EndlessHearts", 900, 1},
                 {"Hearts", 2, 1}, {"WindFlow", 1, 1}, {"Gems", 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewardBonus::FlyCount({c.name, c.amount}), c.flyers);
    }
}

class RewardChestTest : public IslandFixture {
protected:
    // Both fixture calls are wrapped because a fatal failure inside a helper only leaves that
    // helper; without the wrapper the set-up would go on with pointers that were never filled. The
    // 60 frames then give the island a second to settle.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
        TestSupport::Step(1.0f / 60, 60);
    }
    // Opens the window on a chosen reward and runs half a second of frames, so the caller gets it
    // already shown. Returns null when the HUD has no such window, which callers must assert
    // before use.
    UIThanxForWatching* Open(int position) {
        auto* window = hud->GetWindow<UIThanxForWatching>();
        if (!window) return nullptr;
        Draw(position);
        window->OpenWindow();
        TestSupport::Step(1.0f / 60, 30);
        return window;
    }
    // Reads and parses the file anew on each call, so a result is a snapshot of that moment and
    // has to be fetched again after a later save. Null means that there is no file or that it
    // could not be read as a save.
    std::shared_ptr<SaveUserData> SavedFile() const {
        const auto bytes = Engine::Files::ReadBytes(Engine::Application::PersistentDataPath() /
                                                    StorageController::SAVE_FILENAME);
        return bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
    }
    UICurrencyItem* Coins() const {
        return hud->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
    }

    // Borrowed from the core in SetUp and null before that.
    GameController* game = nullptr;
};

// The cases share one chest and their order matters: Gems and the empty name are unknown, so they
// must leave the booster view chosen by DragonsBreath before them.
TEST_F(RewardChestTest, TheChestShowsTheRewardViewByName) {
    auto* window = hud->GetWindow<UIThanxForWatching>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->chests.size(), 1u);
    RewardBonus* chest = window->chests[0].Get();
    const struct {
        const char* name;
        int amount;
        int view;
    } cases[] = {
        {"Hearts", 1, RewardBonus::HeartsView}, {"EndlessHearts", 900, RewardBonus::EndlessHeartsView},
        {"Coins", 50, RewardBonus::CoinsView},  {"DragonsBreath", 1, RewardBonus::BoosterView},
        {"Gems", 5, RewardBonus::BoosterView},  // the choice stays
        {"", 5, RewardBonus::BoosterView}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chest->SetData({c.name, c.amount});
        EXPECT_EQ(chest->Item(), chest->_goItems[static_cast<std::size_t>(c.view)].Get());
    }
    // Read after the loop, so each text must also have outlived the later cases: 900 / 60 gives 15
    // min, and the count still says 50 although amounts of 1 and 5 followed.
    EXPECT_EQ(chest->endlessHearts->text(), "15 min");
    EXPECT_EQ(chest->count->text(), "50");
    EXPECT_EQ(chest->boosterImage->sprite(), "DragonsBreath");
}

// The tap grants and saves before any animation; the copy grows and opens, four coins fly, the HUD counts
// up from the old balance and the window closes; a second tap does nothing.
TEST_F(RewardChestTest, TheFirstTapSavesThenTheCopyOpensAndTheCoinsFly) {
    progress->SetCurrency(100, SoftCurrencyType::Coins);
    UIThanxForWatching* window = Open(kCoins50);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(window->Reward().rewardType, "Coins");
    ASSERT_NE(SavedFile(), nullptr);
    // The flag is on disk as soon as the window is open, so a game that ends before the tap still
    // knows that a reward is owed.
    EXPECT_TRUE(SavedFile()->Block<ProgressData>().ADS_isShowRewardPopup);
    ASSERT_EQ(window->chests.size(), 1u);
    RewardBonus* chest = window->chests[0].Get();
    EXPECT_EQ(chest->count->text(), "50");
    // Gives the label a known start, so that a label still waiting at 100 can be told from one
    // that already shows 150.
    Coins()->SetText("100");
    // Kept for its address only. The window is gone when it is compared at the end, so it must not
    // be dereferenced there.
    const Engine::Transform* windowRoot = &window->root->transform();
    const Engine::Ref<UIThanxForWatching> open(window);

    // No frame is stepped between this tap and the checks below, so the grant of 100 + 50 and the
    // save must both happen inside the click itself.
    window->BackgroundButton->onClick().Raise();
    EXPECT_EQ(game->GetCoins(), 150);
    const auto saved = SavedFile();
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->Block<ProgressData>().ADS_isShowRewardPopup);
    EXPECT_EQ(saved->Block<ProgressData>().GetCurrency(SoftCurrencyType::Coins), 150);
    EXPECT_TRUE(log->ContainsSubstring("[x] UIThanxForWatching >> reward Coins 50 saved"));
    EXPECT_EQ(Coins()->coinsCountTextMP->text(), "100");  // the HUD waits for the coins
    EXPECT_FALSE(window->TapOnTheChestText->activeSelf());
    // The chest makes a copy of itself for the animation. The handle is needed because the copy's
    // destruction marks the end of the flight further down.
    const Engine::Ref<Engine::GameObject> copy(chest->TempBonus());
    ASSERT_TRUE(copy);
    auto* opened = copy->GetComponent<RewardBonus>();

    // The balance would be 200 if this tap granted again, and a second child with the template's
    // name would show that another copy was made.
    window->BackgroundButton->onClick().Raise();
    EXPECT_EQ(game->GetCoins(), 150);
    EXPECT_EQ(ChildrenNamed(window->root->transform(), RewardBonus::kTemplateName), 1);

    // Grown to 1.2 in steps of 0.02 every 0.02 s, then open for a second before the coins show.
    TestSupport::Step(1.0f / 50, 12);
    // The tolerance is just over one growth step of 0.02, so the check bears a frame more or less.
    EXPECT_NEAR(copy->transform().localScale().x, 1.2f, 0.021f);
    EXPECT_FALSE(opened->_goChest->activeSelf());
    EXPECT_EQ(opened->Item()->alpha(), 0);
    // 52 frames of 0.02 s are 1.04 s, just past the second for which the chest stands open.
    TestSupport::Step(1.0f / 50, 52);
    EXPECT_EQ(opened->Item()->alpha(), 1);

    int most = 0;
    const std::string flyer = RewardBonus::FlyerTemplate("Coins");
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] {
            // Keeps the highest number seen after any frame, as the flyers come and go while the
            // loop waits for the copy to vanish. The limit is 600 frames of 0.02 s, or 12 s.
            most = std::max(most, ChildrenNamed(window->transform(), flyer));
            return !copy;
        },
        600, 1.0f / 50));
    EXPECT_EQ(most, 4);
    EXPECT_EQ(Coins()->coinsCountTextMP->text(), "150");
    EXPECT_EQ(game->GetCoins(), 150);
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(open) << "destroyed once closed";
    // The coins item was lent to the window for the flight and must have left it, or it would go
    // down with the window.
    EXPECT_NE(Coins()->transform().parent(), windowRoot);
}

// The opened copy is drawn where the chest was, and its coins are drawn flying from it to the HUD's coins
// icon; the coins item, over the window meanwhile, stays where it is drawn.
TEST_F(RewardChestTest, TheCoinsAreDrawnFlyingFromTheOpenedChestToTheHudIcon) {
    UIThanxForWatching* window = Open(kCoins50);
    ASSERT_NE(window, nullptr);
    RewardBonus* chest = window->chests[0].Get();
    // Measured before the tap, while the item is still in its usual place, as the reference for
    // both later comparisons.
    const Engine::Vector2 home = GameObjectExtensions::ScreenPoint(Coins()->gameObject());
    window->BackgroundButton->onClick().Raise();
    const Engine::Ref<Engine::GameObject> copy(chest->TempBonus());
    ASSERT_TRUE(copy);
    ASSERT_NE(chest->transform().parent(), nullptr);
    EXPECT_LT(Engine::Vector2::Distance(
                  GameObjectExtensions::ScreenPoint(*copy),
                  GameObjectExtensions::ScreenPoint(chest->transform().parent()->gameObject())),
              0.5f);
    Engine::GameObject* coin = nullptr;
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] {
            // The assignment is the condition: the wait ends at the first frame with a flyer and
            // leaves it in coin, so the flight is traced from its start.
            return (coin = TestSupport::ChildNamed(window->transform(), RewardBonus::FlyerTemplate("Coins")));
        },
        600, 1.0f / 50));
    EXPECT_LT(Engine::Vector2::Distance(GameObjectExtensions::ScreenPoint(Coins()->gameObject()), home),
              0.5f);
    // The flight starts at the coins picture of the opened copy, not at that of the chest it was
    // made from.
    const Engine::Vector2 from =
        GameObjectExtensions::ScreenPoint(copy->GetComponent<RewardBonus>()->coinsImage->gameObject());
    const Engine::Vector2 to = GameObjectExtensions::ScreenPoint(Coins()->GetIconTransform()->gameObject());
    TestSupport::ExpectFlight(TestSupport::TraceFlight(*coin), from, to);
    const Engine::Ref<UIThanxForWatching> open(window);
    // The handle is tested first because the window may already be destroyed, and only a living
    // one can be asked whether it is visible.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !open || !open->IsWindowVisible(); }, 600, 1.0f / 50));
    EXPECT_LT(Engine::Vector2::Distance(GameObjectExtensions::ScreenPoint(Coins()->gameObject()), home),
              0.5f);
}

TEST_F(RewardChestTest, OtherRewardsAreGrantedByName) {
    for (const int position : {kEndless900, kWindFlow}) {
        SCOPED_TRACE(position);
        UIThanxForWatching* window = Open(position);
        ASSERT_NE(window, nullptr);
        window->BackgroundButton->onClick().Raise();
        const Engine::Ref<UIThanxForWatching> open(window);
        // The next round must not start until this window is destroyed, or GetWindow could hand
        // out the one that is closing.
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !open; }, 600, 1.0f / 50));
    }
    // The exact 900 relies on stepped frames not moving the clock by which the bonus runs down,
    // since both windows have played by now.
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 900);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 1);
    EXPECT_TRUE(log->ContainsSubstring("[x] UIThanxForWatching >> booster WindFlow +1, now 1"));
    EXPECT_TRUE(log->ContainsSubstring("[x] UIThanxForWatching >> reward WindFlow 1 saved"));
}

// A reward left pending in the save opens the window at the next island start.
class RewardChestPendingTest : public IslandFixture {};

TEST_F(RewardChestPendingTest, APendingRewardReopensTheWindowAtTheIslandStart) {
    // Stops short of the island, so that the flag can be set and saved before the island's start
    // looks at it.
    ASSERT_NO_FATAL_FAILURE(StartToHandOver());
    progress->ADS_isShowRewardPopup = true;
    core->StorageController()->SaveAll();
    // Reads the file back to make sure the flag really reached the disk, not just the progress
    // object in memory.
    const auto bytes = Engine::Files::ReadBytes(Engine::Application::PersistentDataPath() /
                                                StorageController::SAVE_FILENAME);
    ASSERT_TRUE(bytes);
    const auto saved = LocalStorage::ReadSave(Engine::AsText(*bytes));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->Block<ProgressData>().ADS_isShowRewardPopup);
    ASSERT_NO_FATAL_FAILURE(EnterIsland());
    auto* window = hud->GetWindow<UIThanxForWatching>();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return window && window->IsWindowVisible(); }, 600));
}

// Back on the island from a level, the pending window waits a second after the island's checks start.
TEST_F(RewardChestPendingTest, APendingRewardReopensTheWindowASecondAfterAReturnToTheIsland) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    core->SceneLoader()->Load_Bubbles();
    // Waits for the loading screen as well as the scene, so that the way back does not begin while
    // the first change is still closing.
    ASSERT_TRUE(TestSupport::StepUntil([] {
        return IsActive(SceneNames::kLevel) &&
               UIMainController::Instance()->GetWindow<UISceneLoadingScreen>()->IsWindowCompletelyClosed();
    }));
    // Set only now, on the level: set earlier, the first arrival on the island could have used it
    // up.
    progress->ADS_isShowRewardPopup = true;
    // Without this the wait below could be met by a line that an earlier arrival had logged.
    log->Clear();
    core->SceneLoader()->Load_Locations();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return log->ContainsSubstring("back-on-the-island checks"); },
                                       600, 0.02f));
    const auto shown = [] {
        // Looks the window up anew on each call, since a pointer taken before the scene change may
        // not belong to the present HUD.
        const UIThanxForWatching* window = UIGameController::Instance()->GetWindow<UIThanxForWatching>();
        return window && window->IsWindowVisible();
    };
    // The two steps bracket the second: 45 frames of 0.02 s reach 0.9 s, and 10 more reach 1.1 s.
    TestSupport::Step(0.02f, 45);
    EXPECT_FALSE(shown()) << "not at once";
    TestSupport::Step(0.02f, 10);
    EXPECT_TRUE(shown());
}

// Each reward type's grant and reports, taken from a window opened for a button's video: the Ad event with
// the type, the amount and the sender always; coins add their currency received, the accrual and the
// movement "rewarded"; a booster its accrual and movement; endless hearts their movement only. A window
// without sender reports no Ad event.
TEST_F(RewardChestTest, EachRewardTypeGrantsAndReportsItsEvents) {
    using R = TestSupport::AnalyticsRecorder;
    // The counts are the events expected from one grant. A received of 1 also marks the coins
    // case, where the balance must grow by 50.
    const struct {
        int position;
        const char* type;
        Norvanes::ADS::ClickSender sender;
        int received, accrual;
        const char* movedType;
    } cases[] = {
        {kCoins50, "Coins", Norvanes::ADS::ClickSender::CrowTower, 1, 1, "coins"},
        {kEndless1800, "EndlessHearts", Norvanes::ADS::ClickSender::JournalTasksAds, 0, 0, "infinity_lives"},
        {kNorvanesBolt, "NorvanesBolt", Norvanes::ADS::ClickSender::CrowTower, 0, 1, "booster_1"},
        {kDragonsBreath, "DragonsBreath", Norvanes::ADS::ClickSender::NONE, 0, 1, "booster_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        UIThanxForWatching* window = hud->GetWindow<UIThanxForWatching>();
        ASSERT_NE(window, nullptr);
        Draw(c.position);
        window->OpenWindow(c.sender);
        ASSERT_EQ(window->Reward().rewardType, c.type);
        // Taken anew in each round, because the coins case raises the balance for those after it.
        const int coins = game->GetCoins();
        // Created after the window has opened and once per round, so the counts below belong to
        // this one grant.
        const R analytics;
        // Called directly, without a tap, so the grant and its reports are checked apart from the
        // animation. The window then has to be closed by hand.
        window->SaveRewardResult();
        const auto ads = analytics.Find("BackOffice", "Ad");
        ASSERT_EQ(ads.size(), c.sender == Norvanes::ADS::ClickSender::NONE ? 0u : 1u);
        if (!ads.empty()) {
            EXPECT_EQ(R::Int(ads[0], "End"), 1);
            EXPECT_EQ(R::Text(ads[0], "RewardType"), c.type);
            EXPECT_EQ(R::Int(ads[0], "Reward"), window->Reward().amount);
            EXPECT_EQ(R::Text(ads[0], "SourceTypeId"), ToString(c.sender));
        }
        EXPECT_EQ(analytics.Find("BackOffice", "CurrencyReceived").size(),
                  static_cast<std::size_t>(c.received));
        EXPECT_EQ(analytics.Find("DevToDev", "currencyAccrual").size(), static_cast<std::size_t>(c.accrual));
        const auto moved = analytics.Find("BackOffice", "EventsProductMovement");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(R::Text(moved[0], "ProductType"), c.movedType);
        EXPECT_EQ(R::Text(moved[0], "Action"), "rewarded");
        EXPECT_EQ(R::Text(moved[0], "TriggerId"), "advertisement");
        EXPECT_EQ(game->GetCoins(), coins + (c.received ? 50 : 0));
        EXPECT_FALSE(progress->ADS_isShowRewardPopup);
        const Engine::Ref<UIThanxForWatching> open(window);
        window->CloseWindow();
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !open; }, 120));
    }
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), 1);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::DragonsBreath), 1);
}

// Endless hearts from the chest start a bonus from now, or lengthen the one that runs.
TEST_F(RewardChestTest, EndlessHeartsStartABonusOrLengthenTheRunningOne) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        // All three values are set in each round, as the round before leaves a bonus running. With
        // the flag off, the old start and the 3600 seconds are leftovers that must be ignored.
        progress->dayBonus_IsEndlessHearts = running;
        progress->daysBonus_EndlessHearts_LastSavedTime = DateTimeUtils::GetCurrentTime() - 600;
        progress->daysBonus_EndlessHearts_TimeInsSecondsBonus = 3600;
        UIThanxForWatching* window = hud->GetWindow<UIThanxForWatching>();
        ASSERT_NE(window, nullptr);
        Draw(kEndless1800);
        window->OpenWindow();
        window->SaveRewardResult();
        EXPECT_TRUE(progress->dayBonus_IsEndlessHearts);
        // A running bonus keeps its start of 600 seconds ago and grows to 3600 + 1800 = 5400,
        // which leaves 4800. Otherwise the length is the 1800 alone, counted from now.
        EXPECT_EQ(progress->daysBonus_EndlessHearts_TimeInsSecondsBonus, running ? 5400 : 1800);
        EXPECT_EQ(progress->daysBonus_EndlessHearts_LastSavedTime,
                  DateTimeUtils::GetCurrentTime() - (running ? 600 : 0));
        const Engine::Ref<UIThanxForWatching> open(window);
        window->CloseWindow();
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !open; }, 120));
    }
}
