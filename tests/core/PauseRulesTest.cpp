#include <gtest/gtest.h>

#include <string>

#include "GameControllerFixture.h"
#include "bubble/field/FieldController.h"
#include "engine/GameObject.h"

using Engine::Application;
using Engine::GameObject;
using Engine::SceneManager;

// The level heart on pause, resume and quit: a pause inside an unfinished level takes the heart that
// leaving would cost, the resume gives back only a heart that this pause took, and a quit after a pause
// without a resume takes no second one.
class PauseRulesTest : public GameControllerFixture {
protected:
    void SetUp() override {
        GameControllerFixture::SetUp();
        RegisterLevel();
    }

    // The level scene with its field and gun.
    void RegisterLevel() {
        SceneManager::Register(kLevelScene, [this](Engine::Scene&) {
            GameObject* object = GameObject::Create("FieldController");
            auto* field = object->AddComponent<FieldController>();
            field->gun = GameObject::Create("Gun", &object->transform())->AddComponent<GunController>();
            gun = field->gun.Get();
        });
    }

    // Runs pause (P), resume (R) and quit (Q) in the given order.
    static void Run(const std::string& signals) {
        for (char signal : signals) {
            if (signal == 'P') Application::SetPaused(true);
            if (signal == 'R') Application::SetPaused(false);
            if (signal == 'Q') Application::Quit();
        }
    }

    GunController* gun = nullptr;
};

TEST_F(PauseRulesTest, OnlyTheHeartThePauseTookComesBack) {
    struct Case {
        const char* name;
        bool inLevel;
        int hearts;
        bool endless;
        bool won;
        bool watchingVideo;
        const char* signals;
        int heartsAfter;
    };
    const Case cases[] = {
        {"pause takes the level heart", true, 1, false, false, false, "P", 0},
        {"resume gives it back", true, 1, false, false, false, "PR", 1},
        {"every pause and resume evens out", true, 3, false, false, false, "PRPRPR", 3},
        {"endless hearts: the pause took none, the resume gives none", true, 4, true, false, false, "PR", 4},
        {"endless hearts: no heart made however often", true, 2, true, false, false, "PRPRPR", 2},
        {"no heart to take: none given", true, 0, false, false, false, "PR", 0},
        {"quit after a pause takes no second heart", true, 2, false, false, false, "PQ", 1},
        {"quit after the resume takes one", true, 2, false, false, false, "PRQ", 1},
        {"quit alone takes one", true, 2, false, false, false, "Q", 1},
        {"won level", true, 3, false, true, false, "PRQ", 3},
        {"the try-again video holds back pause and resume", true, 3, false, false, true, "PR", 3},
        {"the try-again video does not hold back quit", true, 3, false, false, true, "Q", 2},
        {"island", false, 3, false, false, false, "PRQ", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::LoadScene(c.inLevel ? kLevelScene : kIslandScene);
        if (c.inLevel) gun->isCompleteTarget = c.won;
        core->IsWatchADS_TryLevelAgain = c.watchingVideo;
        progress->dayBonus_IsEndlessHearts = c.endless;
        progress->Hearts = c.hearts;

        Run(c.signals);
        EXPECT_EQ(progress->Hearts, c.heartsAfter);

        // Quitting cannot be undone: the next case starts a new engine.
        ASSERT_NO_FATAL_FAILURE(Restart(5, 1800));
        RegisterLevel();
    }
}

TEST_F(PauseRulesTest, AHeartAddedDuringThePauseIsNotDoubled) {
    // The pause takes one of five; a reward fills up again before the resume, which then adds nothing.
    SceneManager::LoadScene(kLevelScene);
    progress->Hearts = 5;
    Application::SetPaused(true);
    EXPECT_EQ(progress->Hearts, 4);
    game->AddHearts(1);
    Application::SetPaused(false);
    EXPECT_EQ(progress->Hearts, 5);
}

TEST_F(PauseRulesTest, AResumeEndsAPauseThatTookNoHeart) {
    // No heart to take: one recovered after the resume is what the quit takes.
    SceneManager::LoadScene(kLevelScene);
    progress->Hearts = 0;
    Run("PR");
    game->AddHearts(1);
    Run("Q");
    EXPECT_EQ(progress->Hearts, 0);

    // Endless hearts: the pause and the quit after the resume each count a lost attempt.
    ASSERT_NO_FATAL_FAILURE(Restart(5, 1800));
    RegisterLevel();
    SceneManager::LoadScene(kLevelScene);
    progress->dayBonus_IsEndlessHearts = true;
    progress->Hearts = 3;
    progress->LosingStreak = 0;
    Run("PRQ");
    EXPECT_EQ(progress->Hearts, 3);
    EXPECT_EQ(progress->LosingStreak, 2);
}
