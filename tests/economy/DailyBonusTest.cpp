/*
 * Checks the daily bonus from the grant of a single reward up to the window and the floating
 * button on the island. The grant tests call ApplyBonusesContainers directly and compare balances,
 * logs and analytics. The window tests write a past claim into the progress, open the window,
 * which works out the day from the current time, and then claim or close it. Time comes from the
 * device clock while core->isShowReset is set and from a served gettime.json otherwise. The past
 * claim has to be written before the window opens, because the opening is what advances the day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/player_data/LocalStorage.h"
#include "core/utils/DateTimeUtils.h"
#include "economy/DailyBonusElement.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Files.h"
#include "engine/ui/RectTransformUtility.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/Locations.h"
#include "online/UIConnectionLostPopup.h"
#include "store/UIBankLoadingWindow.h"
#include "support/AnalyticsRecorder.h"
#include "support/Flights.h"
#include "support/IslandFixture.h"
#include "support/SilentServer.h"
#include "support/StartedCoreFixture.h"
#include "ui/UICurrencyController.h"

using R = TestSupport::AnalyticsRecorder;
using States = DailyBonusElementStates;

namespace {

constexpr int kDay = UIDailyBonusNewPopup::SECONDS_IN_DAY;
constexpr int kHour = 3600;

}  // namespace

// Each reward name's grant with its reports; the day is the current day number.
class DailyBonusGrantTest : public StartedCoreFixture {};

TEST_F(DailyBonusGrantTest, EachNameGrantsItsRewardWithItsReports) {
    struct Case {
        const char* name;
        int amount;
        const char* product;
        const char* accrual;  // none for endless hearts
        // The amount as the product movement reports it. It equals the granted amount except for
        // endless hearts, which are granted in minutes and reported in seconds: 30 becomes 1800.
        int moved;
    };
    progress->SetCurrency(100, SoftCurrencyType::Coins);
    // The day number ends up in the trigger of the reports and in the log, here as
    // "daily_bonus_day_3".
    progress->daysBonus_CurrentDayId = 3;
    for (const Case& c :
         {Case{"Coins", 40, "coins", "Coins", 40}, Case{"EndlessHearts", 30, "infinity_lives", nullptr, 1800},
          Case{"NorvanesBolt", 2, "booster_1", "booster_1", 2},
          Case{"DragonsBreath", 1, "booster_2", "booster_2", 1},
          Case{"WindFlow", 3, "booster_3", "booster_3", 3}}) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so the counts below belong to one grant and not to those
        // before it.
        const R analytics;
        UIDailyBonusNewPopup::ApplyBonusesContainers({c.name, c.amount});
        const auto movements = analytics.Find("BackOffice", "EventsProductMovement");
        ASSERT_EQ(movements.size(), 1u);
        EXPECT_EQ(R::Text(movements[0], "ProductType"), c.product);
        EXPECT_EQ(R::Int(movements[0], "ProductAmount"), c.moved);
        EXPECT_EQ(R::Text(movements[0], "Action"), "received");
        EXPECT_EQ(R::Text(movements[0], "TriggerId"), "daily_bonus_day_3");
        EXPECT_EQ(R::Text(movements[0], "TriggerSourceId"), "location");
        const auto accruals = analytics.Find("DevToDev", "currencyAccrual");
        EXPECT_EQ(accruals.size(), c.accrual ? 1u : 0u);
        // The two CurrencyReceived reports go with coins alone; boosters are reported as an
        // accrual and a movement, endless hearts just as a movement.
        const bool coins = std::string(c.name) == "Coins";
        EXPECT_EQ(analytics.Find("BackOffice", "CurrencyReceived").size(), coins ? 1u : 0u);
        EXPECT_EQ(analytics.Find("DevToDev", "CurrencyReceived").size(), coins ? 1u : 0u);
    }
    EXPECT_EQ(game->GetCoins(), 140);
    EXPECT_TRUE(log->ContainsSubstring("[x] GameController >> coins +40 (daily_bonus_day_3), now 140"));
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 1800);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), 2);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::DragonsBreath), 1);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 3);
    EXPECT_TRUE(log->ContainsSubstring("[x] UIDailyBonusNewPopup >> booster WindFlow +3, now 3"));
}

// A second grant extends what is left instead of replacing it: 30 min is 1800 s, 600 s pass and
// leave 1200, and 15 min add 900, which makes 2100.
TEST_F(DailyBonusGrantTest, EndlessHeartsAddToARunningPeriod) {
    UIDailyBonusNewPopup::ApplyBonusesContainers({"EndlessHearts", 30});
    clock->AdvanceSeconds(600);
    UIDailyBonusNewPopup::ApplyBonusesContainers({"EndlessHearts", 15});
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 1800 - 600 + 900);
}

TEST_F(DailyBonusGrantTest, ANameOutsideTheTableGrantsNothingAndIsLogged) {
    progress->SetCurrency(100, SoftCurrencyType::Coins);
    const R analytics;
    // Lower-case "coins" is in the list because reward names are matched with their case: it is
    // refused although "Coins" is a valid name.
    for (const char* name : {"Gems", "", "coins"}) {
        UIDailyBonusNewPopup::ApplyBonusesContainers({name, 5});
        EXPECT_TRUE(log->ContainsSubstring(std::string("[ERORR] Unknown rewardType: <") + name + "> !"));
    }
    EXPECT_EQ(game->GetCoins(), 100);
    EXPECT_TRUE(analytics.Events().empty());
    EXPECT_EQ(DailyBonusElement::FlyCount({"Gems", 5}), 0);
}

// One flyer per unit up to four, so 3 coins send 3 and 100 send 4. The amount of endless hearts is
// a number of minutes, so it does not count flyers and one heart stands for the whole reward.
TEST(DailyBonusFlyCountTest, AtMostFourFlyersAndOneHeart) {
    EXPECT_EQ(DailyBonusElement::FlyCount({"Coins", 100}), 4);
    EXPECT_EQ(DailyBonusElement::FlyCount({"Coins", 3}), 3);
    EXPECT_EQ(DailyBonusElement::FlyCount({"EndlessHearts", 30}), 1);
    EXPECT_EQ(DailyBonusElement::FlyCount({"WindFlow", 2}), 2);
}

// The window on the island, on the device clock (the test flag) unless a test serves the server's time.
class DailyBonusWindowTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        core->isShowReset = true;
        game = core->GameController();
        TestSupport::Step(1.0f / 60, 60);
    }

    // Opens the window and steps until its rows are filled or the connection-lost popup opened.
    UIDailyBonusNewPopup* Open() {
        auto* popup = hud->GetWindow<UIDailyBonusNewPopup>();
        if (!popup) return nullptr;
        popup->OpenWindow();
        // The reference turns empty when the window is destroyed while the frames run, which the
        // raw pointer could not tell. The caller then gets null, so tests check the result before
        // using it.
        const Engine::Ref<UIDailyBonusNewPopup> kept(popup);
        // Three ways to end the wait: the window is gone, it has its time and rows, or the
        // connection-lost popup took over. Without the last one a failed time request would use up
        // the whole wait.
        TestSupport::StepUntilNetwork([&] { return !kept || kept->FilledAt() || LostOpen(); });
        TestSupport::Step(1.0f / 60, 30);  // the open animation
        return kept.Get();
    }
    bool LostOpen() {
        auto* lost = hud->GetWindow<UIConnectionLostPopup>();
        return lost && lost->IsWindowVisible();
    }
    // Closes it with its close button and steps until it is gone.
    void Close(UIDailyBonusNewPopup* popup) {
        const Engine::Ref<UIDailyBonusNewPopup> kept(popup);
        popup->OnButtonClick_Close();
        // A fatal assertion leaves just this helper, not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 120));
    }
    // Claims and steps until the window is gone; the seconds it took.
    float Claim(UIDailyBonusNewPopup* popup) {
        const Engine::Ref<UIDailyBonusNewPopup> kept(popup);
        popup->OnButtonClick_GetReward();
        float seconds = 0;
        // Counts just the claim itself, from the tap until the reward is applied; the closing of
        // the window afterwards is waited for but not timed. The limit of 10 s ends the loop if a
        // claim gets stuck.
        while (kept && kept->IsRewardOpening() && seconds < 10) {
            TestSupport::Step();
            seconds += 1.0f / 60;
        }
        TestSupport::StepUntil([&] { return !kept; }, 120);
        return seconds;
    }
    // Puts the progress into the state left by a claim made that long ago. A negative age writes
    // 0, which stands for never claimed. The unlocked state of the next pack's row is not touched,
    // so a test that needs it sets it separately.
    void LastClaim(int secondsAgo, int pack, int day, bool advanced = false) {
        progress->dayBonus_LastSavedDay = secondsAgo < 0 ? 0 : DateTimeUtils::GetCurrentTime() - secondsAgo;
        progress->daysBonus_CurrentPackId = pack;
        progress->daysBonus_CurrentDayId = day;
        progress->dayBonus_IsDayWasIncremented = advanced;
        // Lowered here so that a raised flag after the opening can have come from the opening
        // itself.
        progress->isDailyBonusAvailable = false;
    }
    void ServeTime(int seconds) {
        std::filesystem::create_directories(Served() / "v2");
        // The time is served in milliseconds. The widening has to come before the multiplication:
        // present-day seconds times 1000 are far beyond a 32-bit int. The temporary stream closes
        // at the end of the statement, so the file is complete before the window asks for it.
        std::ofstream(Served() / "v2" / "gettime.json")
            << "{\"data\":" << static_cast<long long>(seconds) * 1000 << "}";
    }
    GameController* game = nullptr;

    // An unset reference counts as not active, and activeSelf ignores the parents, so this tells
    // whether the object itself is switched on, not whether it can be seen.
    static bool Active(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool ClaimShown(const UIDailyBonusNewPopup& popup) { return Active(popup._buttonGetReward); }
    // The flyers under the window now.
    static int Flyers(const UIDailyBonusNewPopup& popup) {
        // Flyers are direct children of the window and are recognised by the start of their name;
        // what follows the prefix does not matter.
        int count = 0;
        const Engine::Transform& t = popup.transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject().name().starts_with("DailyBonusFlyer_")) ++count;
        return count;
    }
    // Every saved field of the daily bonus.
    std::vector<int> DailyBonusFields() {
        ProgressData& p = *progress;
        // Flags are stored as 0 or 1 next to the numbers, so two snapshots can be compared in one
        // expectation. The coins are included to catch a grant as well as a changed day.
        return {p.daysBonus_CurrentPackId,
                p.daysBonus_CurrentDayId,
                p.dayBonus_LastSavedDay,
                p.dayBonus_IsDayWasIncremented,
                p.isDailyBonusAvailable,
                p.dayBonus_IsBottomElementsUnlocked,
                p.dayBonus_AutoShowed_LastSavedTime,
                p.dayBonus_IsCanShow,
                p.dayBonus_IsEndlessHearts,
                p.daysBonus_EndlessHearts_LastSavedTime,
                p.daysBonus_EndlessHearts_TimeInsSecondsBonus,
                p.GetCurrency(SoftCurrencyType::Coins)};
    }
    // The saved progress in the local file.
    std::shared_ptr<SaveUserData> SavedFile() const {
        const auto bytes = Engine::Files::ReadBytes(Engine::Application::PersistentDataPath() /
                                                    StorageController::SAVE_FILENAME);
        // Null when the file cannot be read, so callers assert the result before they look into
        // it.
        return bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
    }
};

TEST_F(DailyBonusWindowTest, TheDayRulesAcrossDayBoundaries) {
    struct Case {
        const char* name;
        int ago;  // -1: never claimed
        int pack, day;
        bool advanced;
        int wantPack, wantDay;
        bool claim;
    };
    // Ages lie on either side of the limits: 23 h is under a day and gives nothing, 25 h moves on
    // by one day, 49 h is past two days and starts again at pack 1, day 1. Day 5 rolls over to day
    // 1 of the next pack, and pack 5 to pack 1. A place outside the packs is handled like pack 1,
    // day 1 and then advanced, which gives day 2.
    for (const Case& c : {
             Case{"nothing to claim", 23 * kHour, 2, 3, false, 2, 3, false},
             Case{"the next day", 25 * kHour, 2, 3, false, 2, 4, true},
             Case{"already advanced", 30 * kHour, 2, 4, true, 2, 4, true},
             Case{"day 5 to the next pack", 25 * kHour, 2, 5, false, 3, 1, true},
             Case{"past pack 5 day 5", 25 * kHour, 5, 5, false, 1, 1, true},
             Case{"streak lost", 49 * kHour, 3, 2, false, 1, 1, true},
             Case{"the first opening", -1, 1, 1, false, 1, 1, true},
             Case{"a saved day outside the packs", 25 * kHour, 9, 0, false, 1, 2, true},
         }) {
        SCOPED_TRACE(c.name);
        LastClaim(c.ago, c.pack, c.day, c.advanced);
        UIDailyBonusNewPopup* popup = Open();
        ASSERT_TRUE(popup && popup->FilledAt());
        EXPECT_EQ(progress->daysBonus_CurrentPackId, c.wantPack);
        EXPECT_EQ(progress->daysBonus_CurrentDayId, c.wantDay);
        EXPECT_EQ(ClaimShown(*popup), c.claim);
        // The saved flag and the claim button have to agree, since the flag outlives the window.
        EXPECT_EQ(progress->isDailyBonusAvailable, c.claim);
        ASSERT_NO_FATAL_FAILURE(Close(popup));
    }
    // A second opening the same day advances nothing more.
    LastClaim(25 * kHour, 1, 2);
    // The first opening moves day 2 to day 3. The claim is not taken, so the last one is still 25
    // h old at the second opening, and the saved mark that the day was advanced is what prevents a
    // move to day 4.
    ASSERT_NO_FATAL_FAILURE(Close(Open()));
    ASSERT_NO_FATAL_FAILURE(Close(Open()));
    EXPECT_EQ(progress->daysBonus_CurrentDayId, 3);
}

TEST_F(DailyBonusWindowTest, TheRowsShowTheDaysAndTheNextPackLocked) {
    LastClaim(25 * kHour, 3, 2);  // day 3 of pack 3 comes
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup && popup->FilledAt());
    ASSERT_EQ(popup->_topElements.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const DailyBonusElement& top = *popup->_topElements[i];
        EXPECT_EQ(top.ElementId(), i + 1);
        EXPECT_EQ(top._textDayNumbers.front()->text(), std::to_string(i + 1));
        // Indices start at 0 and days at 1: with day 3 current, indices 0 and 1 are the days
        // already taken and index 2 is the one that shines in the gold frame.
        EXPECT_EQ(Active(top._check), i < 2);
        EXPECT_EQ(Active(top._shine), i == 2);
        EXPECT_EQ(top._giftFrame->sprite(), i == 2 ? top._spriteFrameGold : top._spriteFrameBlue);
        EXPECT_FALSE(Active(top._lockFrame));
        const DailyBonusElement& bottom = *popup->_bottomElements[i];
        EXPECT_TRUE(Active(bottom._lockFrame));
        // A locked element hides its gift frame behind the lock; the reveal on day 5 swaps the
        // two.
        EXPECT_FALSE(bottom._giftFrame->gameObject().activeSelf());
    }
    // Pack 3 day 3 is 200 coins, day 2 two Norvanes bolts, day 5 an hour of endless hearts; the next pack
    // (4) opens with 125 coins.
    EXPECT_EQ(popup->_topElements[2]->_textCount->text(), "200");
    EXPECT_TRUE(Active(popup->_topElements[2]->_coins));
    EXPECT_EQ(popup->_topElements[1]->_textCount->text(), "x2");
    EXPECT_EQ(popup->_topElements[1]->_booster->sprite(), "NorvanesBolt");
    EXPECT_EQ(popup->_topElements[4]->_textCount->text(), "60 min");
    EXPECT_TRUE(Active(popup->_topElements[4]->_heart));
    EXPECT_EQ(popup->_bottomElements[0]->_textCount->text(), "125");
    EXPECT_TRUE(popup->_nextPackText->gameObject().activeSelf());
    ASSERT_NO_FATAL_FAILURE(Close(popup));
}

TEST_F(DailyBonusWindowTest, AClaimFliesTheRewardThenGrantsAndStampsInOneSave) {
    progress->SetCurrency(10, SoftCurrencyType::Coins);
    LastClaim(25 * kHour, 1, 2);  // day 3: 100 coins
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup && ClaimShown(*popup));
    // Kept now because the claim is stamped with the time at which the window was filled, not with
    // the moment of the tap; the saved file is compared with it below.
    const int filledAt = *popup->FilledAt();
    const Engine::Ref<UIDailyBonusNewPopup> kept(popup);
    popup->OnButtonClick_GetReward();
    EXPECT_TRUE(popup->IsRewardOpening());
    EXPECT_FALSE(Active(popup->_closeButton));
    popup->OnButtonClick_GetReward();  // ignored while the claim runs
    int most = 0;
    // Four flyers 0.3 s apart, a second after the last set off the reward is applied: 2.2 s.
    for (int frame = 0; frame < 126; ++frame) {
        TestSupport::Step();
        most = std::max(most, Flyers(*popup));
    }
    // All four are in the air together: the first is still flying when the last sets off 0.9 s
    // after it.
    EXPECT_EQ(most, 4);
    EXPECT_TRUE(popup->IsRewardOpening());
    EXPECT_EQ(game->GetCoins(), 10);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !popup->IsRewardOpening(); }, 18));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(popup->IsRewardOpening());
    EXPECT_EQ(game->GetCoins(), 110);
    EXPECT_TRUE(log->ContainsSubstring("[x] UIDailyBonusNewPopup >> pack 1, day 3 claimed: Coins 100"));
    EXPECT_TRUE(log->ContainsSubstring("[x] GameController >> coins +100 (daily_bonus_day_3), now 110"));
    // Read back from disk rather than from memory: the new balance, the stamp and the lowered
    // flags must be in the same file, or a restart could offer a reward again that was already
    // paid.
    const auto saved = SavedFile();
    ASSERT_TRUE(saved);
    ProgressData& file = saved->Block<ProgressData>();
    EXPECT_EQ(file.GetCurrency(SoftCurrencyType::Coins), 110);
    EXPECT_EQ(file.dayBonus_LastSavedDay, filledAt);
    // Lowered so that the next day's opening can advance again. The claim itself leaves the day at
    // 3.
    EXPECT_FALSE(file.dayBonus_IsDayWasIncremented);
    EXPECT_FALSE(file.isDailyBonusAvailable);
    EXPECT_EQ(file.daysBonus_CurrentDayId, 3);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 120));
    // The same day offers nothing more.
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(ClaimShown(*popup));
    ASSERT_NO_FATAL_FAILURE(Close(popup));
}

// The day's coins are drawn flying from the day's element to the HUD's coins icon.
TEST_F(DailyBonusWindowTest, TheCoinsAreDrawnFlyingFromTheDayToTheHudIcon) {
    LastClaim(25 * kHour, 1, 2);  // day 3: 100 coins
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup && ClaimShown(*popup));
    const DailyBonusElement& day = *popup->_topElements[2];
    // Both end points are taken while the window is at rest, before the claim sets anything
    // moving.
    const Engine::Vector2 from = GameObjectExtensions::ScreenPoint(*day._coins);
    const Engine::Vector2 to = GameObjectExtensions::ScreenPoint(
        hud->currencyController->GetCurrencyItem(SoftCurrencyType::Coins)->GetIconTransform()->gameObject());
    popup->OnButtonClick_GetReward();
    Engine::GameObject* flyer = nullptr;
    // Steps of half a frame find the flyer close to its start, so the traced path begins near the
    // day's element.
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] { return (flyer = TestSupport::ChildNamed(popup->transform(), "DailyBonusFlyer_")); }, 120,
        1.0f / 120));
    TestSupport::ExpectFlight(TestSupport::TraceFlight(*flyer), from, to);
    // Lets the claim finish, so the test does not end with flyers in the air and the reward not
    // yet applied.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !popup->IsRewardOpening(); }, 300));
}

TEST_F(DailyBonusWindowTest, EndlessHeartsFlyOneHeartAndReachTheFileWithTheStamp) {
    LastClaim(25 * kHour, 1, 4);                         // day 5: 30 minutes of endless hearts
    progress->dayBonus_IsBottomElementsUnlocked = true;  // revealed by a claim cut short
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup && ClaimShown(*popup));
    // With the reveal already saved, the window opens without its next-pack text and without
    // locks, although the day 5 reward is still unclaimed.
    EXPECT_FALSE(popup->_nextPackText->gameObject().activeSelf());
    for (const auto& bottom : popup->_bottomElements) EXPECT_FALSE(Active(bottom->_lockFrame));
    const Engine::Ref<UIDailyBonusNewPopup> kept(popup);
    popup->OnButtonClick_GetReward();
    int most = 0;
    while (kept && kept->IsRewardOpening()) {
        TestSupport::Step();
        most = std::max(most, Flyers(*popup));
    }
    // The 30 minutes fly as a single heart but are granted in full as 1800 s.
    EXPECT_EQ(most, 1);
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 1800);
    const auto saved = SavedFile();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Block<ProgressData>().dayBonus_IsEndlessHearts);
    EXPECT_EQ(saved->Block<ProgressData>().daysBonus_EndlessHearts_TimeInsSecondsBonus, 1800);
    // The running period and the withdrawn offer are in one save, so a restart can neither lose
    // the hearts nor offer them twice.
    EXPECT_FALSE(saved->Block<ProgressData>().isDailyBonusAvailable);
}

TEST_F(DailyBonusWindowTest, OnDay5TheNextPackIsRevealedBeforeTheReward) {
    LastClaim(25 * kHour, 2, 4);  // day 5 of pack 2
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup && ClaimShown(*popup));
    for (const auto& bottom : popup->_bottomElements) EXPECT_TRUE(Active(bottom->_lockFrame));
    // Expected length: 5 x 0.15 s + 0.25 s = 1 s for the reveal, then 0.3 s + 1 s = 1.3 s for the
    // heart, 2.3 s in all. If the two ran side by side the claim would take about 1.3 s.
    const float seconds = Claim(popup);
    // The reveal (five unlocks 0.15 s apart, then 0.25 s) and one heart's flight (0.3 s, then 1 s).
    EXPECT_NEAR(seconds, 1.0f + 1.3f, 0.1f);
    // Saved along with the claim, so that the next pack's row stays open when the window is shown
    // again on the same day.
    EXPECT_TRUE(progress->dayBonus_IsBottomElementsUnlocked);
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 45 * 60);
    // The next day is day 1 of pack 3, and the reveal is forgotten.
    LastClaim(25 * kHour, 2, 5);
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(progress->daysBonus_CurrentPackId, 3);
    // The row below now stands for pack 4, which has not been revealed, so the saved unlock must
    // go when the pack changes.
    EXPECT_FALSE(progress->dayBonus_IsBottomElementsUnlocked);
    ASSERT_NO_FATAL_FAILURE(Close(popup));
}

TEST_F(DailyBonusWindowTest, TheRevealFlipsTheLocks) {
    LastClaim(25 * kHour, 1, 4);
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup);
    popup->OnButtonClick_GetReward();
    // 60 frames are 1 s, the whole length of the reveal, so the last of the five elements has
    // finished turning too.
    TestSupport::Step(1.0f / 60, 60);
    for (const auto& bottom : popup->_bottomElements) {
        // The flip is done with the horizontal scale: the lock narrows to 0 and the gift frame
        // widens to 1 in its place.
        EXPECT_NEAR(bottom->_lockFrame->transform().localScale().x, 0, 1e-4);
        EXPECT_NEAR(bottom->_giftFrame->transform().localScale().x, 1, 1e-4);
        EXPECT_TRUE(bottom->_giftFrame->gameObject().activeSelf());
    }
    // The next-pack text fades through its alpha here, so its colour is checked and not its active
    // state.
    EXPECT_LT(popup->_nextPackText->color().a, 0.01f);
}

TEST_F(DailyBonusWindowTest, WithoutAConnectionOrAServerTimeNothingChanges) {
    struct Case {
        const char* name;
        // Breaks the time source in one particular way. The changes stay in force for the cases
        // after it, so the order counts: once the base address points to an unused port, the
        // unreadable file could not be reached any more.
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"an unreadable server time",
         [this] {
             core->isShowReset = false;
             std::filesystem::create_directories(Served() / "v2");
             std::ofstream(Served() / "v2" / "gettime.json") << "<html>busy</html>";
         }},
        {"no connection", [] { TestSupport::UseServerBaseUrl(TestSupport::UnusedLoopbackUrl()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        LastClaim(25 * kHour, 2, 3);
        // Taken after LastClaim and before the opening, with a claim 25 h old that would normally
        // advance the day, so an unchanged snapshot shows that the opening wrote nothing.
        const std::vector<int> before = DailyBonusFields();
        UIDailyBonusNewPopup* popup = Open();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(LostOpen());
        EXPECT_EQ(hud->GetWindow<UIConnectionLostPopup>()->type, EnternetChekingType::DailyBonus);
        // The loading window must be closed on failure as well, or it would stay in front of the
        // popup.
        EXPECT_FALSE(hud->GetWindow<UIBankLoadingWindow>()->IsWindowVisible());
        EXPECT_FALSE(popup->FilledAt());
        EXPECT_FALSE(ClaimShown(*popup));
        // Calls the handler directly although its button is hidden: without a filled time there is
        // nothing to stamp a claim with, so the call must not start one.
        popup->OnButtonClick_GetReward();
        EXPECT_FALSE(popup->IsRewardOpening());
        EXPECT_EQ(DailyBonusFields(), before);
        // Its close also closes the daily bonus.
        const Engine::Ref<UIDailyBonusNewPopup> kept(popup);
        hud->GetWindow<UIConnectionLostPopup>()->CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 120));
    }
}

TEST_F(DailyBonusWindowTest, TheClaimIsStampedWithTheServersTime) {
    // The device clock is a day behind the server's.
    core->isShowReset = false;
    // One day and 10 minutes ahead of the device. The claim set below, 25 h before the server's
    // time, is then just 50 minutes old by the device clock, which would offer nothing; a shown
    // claim therefore proves that the server's time was used.
    const int server = DateTimeUtils::GetCurrentTime() + kDay + 600;
    ServeTime(server);
    progress->dayBonus_LastSavedDay = server - 25 * kHour;
    progress->daysBonus_CurrentDayId = 1;
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup && ClaimShown(*popup));
    EXPECT_EQ(popup->FilledAt(), server);
    Claim(popup);
    // A stamp from the device clock would lie a day back and let the reward be claimed again on
    // the same server day.
    EXPECT_EQ(progress->dayBonus_LastSavedDay, server);
    EXPECT_EQ(progress->daysBonus_CurrentDayId, 2);
    // Opened again on the same server day, it offers nothing.
    popup = Open();
    ASSERT_TRUE(popup);
    // The served time stands still, so no time has passed since the stamp.
    EXPECT_FALSE(ClaimShown(*popup));
    EXPECT_EQ(progress->daysBonus_CurrentDayId, 2);
    ASSERT_NO_FATAL_FAILURE(Close(popup));
}

TEST_F(DailyBonusWindowTest, TheFloatingButtonOffersAClaimLeftOpenOverTheBoard) {
    auto* button = Engine::FindObjectOfType<DailyBonusButton>();
    ASSERT_TRUE(button && button->_canvasGroup);
    button->Init();
    button->CheckShow(*Locations::Instance());
    // Raising CanShow by itself does not bring the button up: no window has been opened and left
    // with its claim open in this test so far.
    button->CanShow = true;
    TestSupport::Step(0.3f);
    EXPECT_EQ(button->_canvasGroup->alpha(), 0);

    LastClaim(25 * kHour, 1, 1);
    UIDailyBonusNewPopup* popup = Open();
    ASSERT_TRUE(popup && ClaimShown(*popup));
    // Opening the window takes the button away, so the two do not offer the same claim side by
    // side; closing without a claim brings it back.
    EXPECT_FALSE(button->CanShow);
    TestSupport::Step(1.0f / 60, 20);
    EXPECT_EQ(button->_canvasGroup->alpha(), 0);
    ASSERT_NO_FATAL_FAILURE(Close(popup));
    // 16 frames are about 0.27 s, enough for the fade to reach its end value.
    TestSupport::Step(1.0f / 60, 16);
    EXPECT_EQ(button->_canvasGroup->alpha(), 1);
    EXPECT_TRUE(button->_canvasGroup->blocksRaycasts());

    // Pinned over the board: its viewport point scaled to the canvas, from the canvas's centre.
    ASSERT_TRUE(button->_positionOfWorldObject && button->islandCamera);
    const Engine::Camera& camera = *button->islandCamera;
    const Engine::Vector3 screen =
        camera.WorldToScreenPoint(button->_positionOfWorldObject->transform().position());
    const Engine::UI::Rect canvas = Engine::UI::RectTransformUtility::GetRect(hud->transform());
    // Pixels are divided by the camera's size, scaled to canvas units and moved by half the
    // canvas, as the position counts from the centre. A point in the middle of the screen gives 0,
    // one at the right edge gives half the canvas width.
    const Engine::Vector2 expected{screen.x / camera.pixelWidth() * canvas.width - canvas.width / 2,
                                   screen.y / camera.pixelHeight() * canvas.height - canvas.height / 2};
    EXPECT_NEAR(button->transform().anchoredPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(button->transform().anchoredPosition().y, expected.y, 0.01f);
    const Engine::UI::Rect at = Engine::UI::RectTransformUtility::ScreenRect(button->transform());
    const Engine::UI::Rect whole = Engine::UI::RectTransformUtility::ScreenRect(hud->transform());
    // Screen pixels per canvas unit. It turns the expected offset back into pixels, so the drawn
    // rectangle is checked as well as the anchored position.
    const float perUnit = whole.width / canvas.width;
    EXPECT_NEAR(at.center().x, whole.center().x + expected.x * perUnit, 0.5f);
    EXPECT_NEAR(at.center().y, whole.center().y + expected.y * perUnit, 0.5f);

    // Its tap opens the window, and the claim taken hides it.
    button->ClickOnButton();
    popup = hud->GetWindow<UIDailyBonusNewPopup>();
    TestSupport::StepUntilNetwork([&] { return popup->FilledAt().has_value(); });
    // Half a second for the opening animation, as in Open(), which is not used here because the
    // button has opened the window already.
    TestSupport::Step(1.0f / 60, 30);
    Claim(popup);
    TestSupport::Step(1.0f / 60, 16);
    EXPECT_EQ(button->_canvasGroup->alpha(), 0);
    // A button at alpha 0 would still catch taps meant for the island if it went on blocking
    // raycasts.
    EXPECT_FALSE(button->_canvasGroup->blocksRaycasts());
}

// A claim offered and left open before a restart brings the floating button back.
class DailyBonusRestartTest : public IslandFixture {};

TEST_F(DailyBonusRestartTest, TheFloatingButtonShowsAgainAfterARestartWithAClaimOpen) {
    // Stops before the island is entered, which leaves room to write the saved state that the
    // island reads on its way in.
    ASSERT_NO_FATAL_FAILURE(StartToHandOver());
    core->isShowReset = true;
    progress->dayBonus_IsCanShow = true;
    progress->isDailyBonusAvailable = true;
    // The last claim two hours ago: the start screen opens no window by itself.
    progress->dayBonus_LastSavedDay = DateTimeUtils::GetCurrentTime() - 2 * kHour;
    // The automatic showing gets the same recent time, so it is not due either and the button is
    // left as the one way to the claim.
    progress->dayBonus_AutoShowed_LastSavedTime = progress->dayBonus_LastSavedDay;
    ASSERT_NO_FATAL_FAILURE(EnterIsland());
    auto* button = Engine::FindObjectOfType<DailyBonusButton>();
    ASSERT_TRUE(button);
    // Unlike the test above, nothing here calls Init or CheckShow or opens a window: entering the
    // island with the saved flags has to be enough to fade the button in.
    EXPECT_TRUE(TestSupport::StepUntil([&] { return button->_canvasGroup->alpha() == 1; }, 60));
    EXPECT_TRUE(button->CanShow);
}
