#include <gtest/gtest.h>

#include <string>

#include "GameControllerFixture.h"

// The level heart on pause, resume and quit: a pause inside an unfinished level takes the heart that
// leaving would cost, the resume gives back only a heart that this pause took, and a quit after a pause
// without a resume takes no second one. Core's flag of a heart taken by a pause is `lifesSpended` here.
class PauseRulesTest : public GameControllerFixture {
protected:
    // Runs pause (P), resume (R) and quit (Q) in the given order.
    void Run(const std::string& signals, bool inLevel = true, bool videoPlaying = false) {
        for (char signal : signals) {
            if (signal == 'P') game->LevelHeartOnPause(inLevel, videoPlaying, lifesSpended);
            if (signal == 'R') game->LevelHeartOnResume(inLevel, videoPlaying, lifesSpended);
            if (signal == 'Q') game->LevelHeartOnQuit(inLevel, lifesSpended);
        }
    }

    bool lifesSpended = false;
};

TEST_F(PauseRulesTest, OnlyTheHeartThePauseTookComesBack) {
    struct Case {
        const char* name;
        bool inLevel;
        int hearts;
        bool endless;
        bool watchingVideo;
        const char* signals;
        int heartsAfter;
        bool spentAfter;
    };
    const Case cases[] = {
        {"pause takes the level heart", true, 1, false, false, "P", 0, true},
        {"resume gives it back", true, 1, false, false, "PR", 1, false},
        {"every pause and resume evens out", true, 3, false, false, "PRPRPR", 3, false},
        {"endless hearts: the pause took none, the resume gives none", true, 4, true, false, "PR", 4, false},
        {"endless hearts: no heart made however often", true, 2, true, false, "PRPRPR", 2, false},
        {"no heart to take: none given", true, 0, false, false, "PR", 0, false},
        {"quit after a pause takes no second heart", true, 2, false, false, "PQ", 1, true},
        {"quit after the resume takes one", true, 2, false, false, "PRQ", 1, false},
        {"quit alone takes one", true, 2, false, false, "Q", 1, false},
        {"the try-again video holds back pause and resume", true, 3, false, true, "PR", 3, false},
        {"the try-again video does not hold back quit", true, 3, false, true, "Q", 2, false},
        {"outside a level nothing is taken", false, 3, false, false, "PRQ", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart(5, 1800));
        lifesSpended = false;
        progress->dayBonus_IsEndlessHearts = c.endless;
        progress->Hearts = c.hearts;

        Run(c.signals, c.inLevel, c.watchingVideo);
        EXPECT_EQ(progress->Hearts, c.heartsAfter);
        EXPECT_EQ(lifesSpended, c.spentAfter);
    }
}

TEST_F(PauseRulesTest, AHeartAddedDuringThePauseIsNotDoubled) {
    // The pause takes one of five; a reward fills up again before the resume, which then adds nothing.
    progress->Hearts = 5;
    Run("P");
    EXPECT_EQ(progress->Hearts, 4);
    game->AddHearts(1);
    Run("R");
    EXPECT_EQ(progress->Hearts, 5);
}

TEST_F(PauseRulesTest, AResumeEndsAPauseThatTookNoHeart) {
    // No heart to take: one recovered after the resume is what the quit takes.
    progress->Hearts = 0;
    Run("PR");
    game->AddHearts(1);
    Run("Q");
    EXPECT_EQ(progress->Hearts, 0);

    // Endless hearts: the pause and the quit after the resume each count a lost attempt.
    ASSERT_NO_FATAL_FAILURE(Restart(5, 1800));
    lifesSpended = false;
    progress->dayBonus_IsEndlessHearts = true;
    progress->Hearts = 3;
    progress->LosingStreak = 0;
    Run("PRQ");
    EXPECT_EQ(progress->Hearts, 3);
    EXPECT_EQ(progress->LosingStreak, 2);
}
