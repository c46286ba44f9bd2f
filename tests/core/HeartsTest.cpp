/*
 * Takes a GameController through the life of its hearts: adding, refilling, taking, resetting,
 * timed recovery and endless hearts. Tests write the progress directly, then call the game or let
 * TestSupport::Step run the hearts routine, and read back the progress, the save stamp and the
 * HeartsChanged events. A recovery is reached by advancing the test clock and then stepping.
 * Unless a test restarts the game, the limit is 5 hearts and a period lasts 1800 s.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GameControllerFixture.h"
#include "support/EngineTest.h"

namespace {

using Change = std::pair<int, int>;  // Old, New

// HeartsChanged as (Old, New) pairs, with whether the local save had run when each was raised.
struct HeartsLog {
    // The handler captures this log and a reference to the progress, so the log has to stay at one
    // address and the progress must outlive it.
    HeartsLog(GameController& game, const ProgressData& progress) : game(game) {
        subscription = game.HeartsChanged.Subscribe([this, &progress](ValueChangedArgs<int> args) {
            changes.emplace_back(args.Old, args.New);
            // Tells something only if ForgetSaves ran earlier, since an older save also leaves the
            // stamp non-zero.
            savedBefore.push_back(progress.SaveTime != 0);
        });
    }
    // Without this the event would still call into the dead log: the AddHearts table makes a new
    // log for each case on the same game.
    ~HeartsLog() { game.HeartsChanged.Unsubscribe(subscription); }
    GameController& game;
    Engine::Subscription subscription;
    std::vector<Change> changes;
    std::vector<bool> savedBefore;
};

}  // namespace

class HeartsTest : public GameControllerFixture {
protected:
    // Waiting for the next heart at `next`, with `hearts` held.
    void Waiting(int hearts, int next) {
        // Plain writes to the progress raise no event and save nothing; the state is judged when
        // the routine next runs in a step.
        progress->Hearts = hearts;
        progress->WaitingForNextHeart = true;
        progress->NextHeartRecoveryTime = next;
    }
};

// 4 + 3 stops at 5 and reports {4, 5}, the real change and not the amount asked for. A full count,
// a zero and a negative amount change nothing, so they neither raise the event nor save.
TEST_F(HeartsTest, AddHeartsStopsAtFiveAndSavesBeforeTheEvent) {
    struct Case {
        int held, added, after;
        std::vector<Change> changes;
    };
    for (const Case& c : {Case{4, 3, 5, {{4, 5}}}, Case{0, 2, 2, {{0, 2}}}, Case{5, 1, 5, {}},
                          Case{2, 0, 2, {}}, Case{3, -1, 3, {}}}) {
        SCOPED_TRACE(testing::Message() << c.held << " + " << c.added);
        progress->Hearts = c.held;
        ForgetSaves();
        HeartsLog hearts(*game, *progress);

        game->AddHearts(c.added);

        EXPECT_EQ(progress->Hearts, c.after);
        EXPECT_EQ(hearts.changes, c.changes);
        EXPECT_EQ(Saved(), !c.changes.empty());
        EXPECT_EQ(hearts.savedBefore, std::vector<bool>(c.changes.size(), true));
    }
}

TEST_F(HeartsTest, TheCapOfAddHeartsIsFiveEvenWhenTheSettingsAllowMore) {
    ASSERT_NO_FATAL_FAILURE(Restart(7, 1800));
    progress->Hearts = 2;
    game->RefillHearts();
    EXPECT_EQ(progress->Hearts, 5);
    // The limit here is the settings' 7, which the capped 5 hearts do not reach.
    EXPECT_FALSE(game->IsHeartsLimitReached());

    // Recovery keeps waiting below the settings' limit without going past the cap.
    Waiting(5, Now() - 4000);
    // It takes three periods of 1800 s to bring a time 4000 s in the past up to now, yet no heart
    // is added.
    TestSupport::Step();
    EXPECT_EQ(progress->Hearts, 5);
    EXPECT_TRUE(progress->WaitingForNextHeart);
    EXPECT_GE(progress->NextHeartRecoveryTime, Now());
}

TEST_F(HeartsTest, RefillFillsToTheLimitAndAlwaysSaves) {
    progress->Hearts = 2;
    ForgetSaves();
    game->RefillHearts();
    EXPECT_EQ(progress->Hearts, 5);
    EXPECT_TRUE(Saved());

    // The second refill finds the hearts full: it saves all the same but raises no event.
    ForgetSaves();
    HeartsLog hearts(*game, *progress);
    game->RefillHearts();
    EXPECT_EQ(progress->Hearts, 5);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(hearts.changes.empty());
}

TEST_F(HeartsTest, LongAbsenceCatchesUpHeartByHeartInOneStep) {
    // 2000 s behind with 1800 s per heart: two hearts, the next due 1600 s from now.
    Waiting(0, Now() - 2000);
    ForgetSaves();
    HeartsLog hearts(*game, *progress);
    TestSupport::Step();
    EXPECT_EQ(progress->Hearts, 2);
    // One event per heart, not a single {0, 2}.
    EXPECT_EQ(hearts.changes, (std::vector<Change>{{0, 1}, {1, 2}}));
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(progress->WaitingForNextHeart);
    EXPECT_EQ(game->GetHeartRecoveryTimeLeft(), 1600);

    // Ten hours away fills up to the limit and stops waiting.
    clock->AdvanceSeconds(36000);
    // Three hearts are missing and the last falls due 1600 + 2 * 1800 = 5200 s on, well inside the
    // 36000.
    TestSupport::Step();
    EXPECT_EQ(progress->Hearts, 5);
    EXPECT_EQ(hearts.changes, (std::vector<Change>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}));
    EXPECT_FALSE(progress->WaitingForNextHeart);

    // A heart taken when full starts a new period from now.
    game->TrySubstractHeart();
    TestSupport::Step();
    EXPECT_TRUE(progress->WaitingForNextHeart);
    EXPECT_EQ(progress->NextHeartRecoveryTime, Now() + 1800);
}

TEST_F(HeartsTest, TheRecoveryTimeItselfGrantsNothingAndAHeartTakenKeepsThePeriod) {
    // Kept as a fixed moment, because Now() moves with the clock.
    const int due = Now() + 100;
    Waiting(3, due);
    clock->AdvanceSeconds(100);
    TestSupport::Step();
    // The heart comes only once the clock is past the due time, as the extra second below shows.
    EXPECT_EQ(progress->Hearts, 3);

    game->TrySubstractHeart();
    TestSupport::Step();
    EXPECT_EQ(progress->Hearts, 2);
    EXPECT_EQ(progress->NextHeartRecoveryTime, due);

    clock->AdvanceSeconds(1);
    TestSupport::Step();
    EXPECT_EQ(progress->Hearts, 3);
    // Counted from the old due time, not from the moment of granting, which is one second later.
    EXPECT_EQ(progress->NextHeartRecoveryTime, due + 1800);
}

TEST_F(HeartsTest, ClockMovedBackBoundsTheWaitToTwelveHours) {
    Waiting(3, Now() + 1000);
    // Due 1000 s ahead and a day moved back would make a wait of 87400 s; it is cut to 43200.
    clock->AdvanceSeconds(-86400);
    TestSupport::Step();
    EXPECT_EQ(game->GetHeartRecoveryTimeLeft(), 43200);
    EXPECT_EQ(progress->Hearts, 3);
}

TEST_F(HeartsTest, ScheduledFillingTimeCountsTheHeartsStillMissing) {
    int filled = -1;
    progress->WaitingForNextHeart = false;
    EXPECT_FALSE(game->IsWaitingForNextHeart(filled));
    EXPECT_EQ(filled, 0);

    // Two of five hearts are missing: one is due at 1000, the other a period later, so they are
    // full at 2800.
    Waiting(3, 1000);
    EXPECT_TRUE(game->IsWaitingForNextHeart(filled));
    EXPECT_EQ(filled, 1000 + 1800);
}

TEST_F(HeartsTest, TakingAHeartMovesTheStreaksUnlessThereIsNoneToTake) {
    struct Case {
        const char* name;
        int hearts;
        bool endless;
        bool taken;
        int heartsAfter;
        int losingAfter;
    };
    // Endless hearts allow the taking even at zero and leave the count alone, but the winning
    // streak still ends.
    for (const Case& c : {Case{"a heart", 2, false, true, 1, 1}, Case{"endless hearts", 2, true, true, 2, 1},
                          Case{"endless hearts without a heart", 0, true, true, 0, 1},
                          Case{"no heart", 0, false, false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        progress->Hearts = c.hearts;
        progress->dayBonus_IsEndlessHearts = c.endless;
        progress->WinningStreak = 3;
        progress->LosingStreak = 0;

        EXPECT_EQ(game->TrySubstractHeart(), c.taken);
        EXPECT_EQ(progress->Hearts, c.heartsAfter);
        EXPECT_EQ(progress->WinningStreak, c.taken ? 0 : 3);
        EXPECT_EQ(progress->LosingStreak, c.losingAfter);
    }
}

TEST_F(HeartsTest, EndlessHeartsStartExtendAndKeepRecoveryRunning) {
    int activated = 0;
    game->OnEndlessHeartsActivated.Subscribe([&] { ++activated; });
    ForgetSaves();
    game->UseInfinityLives(900);
    clock->AdvanceSeconds(100);
    game->UseInfinityLives(1800);
    EXPECT_EQ(activated, 2);
    EXPECT_TRUE(progress->dayBonus_IsEndlessHearts);
    // 800 s of the first 900 are left and 1800 are added.
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 2600);
    EXPECT_FALSE(Saved());

    // The saved flag alone decides, whatever the time left; recovery goes on meanwhile.
    clock->AdvanceSeconds(3000);
    EXPECT_LT(game->GetEndlessHeartsBonusTimeLeft(), 0);
    progress->Hearts = 1;
    EXPECT_TRUE(game->TrySubstractHeart());
    EXPECT_EQ(progress->Hearts, 1);
    Waiting(1, Now() - 1);
    TestSupport::Step();
    EXPECT_EQ(progress->Hearts, 2);
}

TEST_F(HeartsTest, ResetHeartsEmptiesSavesAndTells) {
    progress->Hearts = 4;
    ForgetSaves();
    HeartsLog hearts(*game, *progress);
    game->ResetHearts();
    EXPECT_EQ(progress->Hearts, 0);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(hearts.changes, (std::vector<Change>{{4, 0}}));
}

TEST_F(HeartsTest, ARecoveryTimeOfZeroOrLessIsRaisedToTheMinimumAtLoad) {
    for (const int recovery : {0, -60}) {
        SCOPED_TRACE(recovery);
        // The limit of 6 lies above the cap of 5, so the hearts stay below it and recovery keeps
        // waiting.
        ASSERT_NO_FATAL_FAILURE(Restart(6, recovery));
        EXPECT_TRUE(log->ContainsSubstring("[ERROR] GameSettings.heartRecoveryTime must be greater than 0"));
        EXPECT_EQ(game->GameSettings().heartRecoveryTime, GameController::kMinHeartRecoveryTime);

        // Below a limit that the cap never reaches, the timer still moves on and the step ends.
        Waiting(5, Now() - 10);
        TestSupport::Step();
        EXPECT_EQ(progress->Hearts, 5);
        EXPECT_GE(progress->NextHeartRecoveryTime, Now());
    }
}
