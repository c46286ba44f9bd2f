#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bubble/level/UIAdvancedTaskForLevelWindow.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "core/GameController.h"
#include "economy/UIMoreLivesPopUp.h"
#include "journal/UIMaxBubblesLevelPopup.h"
#include "journal/UIQuestJournalWindow.h"
#include "shell/SceneLoader.h"
#include "support/BundleFiles.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"

namespace {

constexpr float kStep = 1.0f / 30;
constexpr const char* kTutorialEnd =
    "[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = tutorial_finish";

std::string Task(int level, int isHard, int type) {
    return R"({"$type": "LevelTaskObject", "levelID": )" + std::to_string(level) + R"(, "isHard": )" +
           std::to_string(isHard) + R"(, "type": )" + std::to_string(type) +
           R"(, "version": 1, "date": "20261227", "attempts": "1", "levelData": "{}"})";
}

// The island with the shipped main levels and a few more level tasks in the served settings bundle: main
// levels 9001 (kite, very hard) and 9002 (goal type 7, difficulty 5), drakkar pack 2's level 3 (bandit, very
// hard) and market 4's level 2 bubble level 5 (turtles, hard).
class LevelTaskWindowsTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        const std::string tasks = "Assets/SettingsBundles/";
        TestSupport::AddToPackedBundle(Served(), "settings",
                                       {{tasks + "MainLevelTasks/9001.asset", Task(9001, 2, 2)},
                                        {tasks + "MainLevelTasks/9002.asset", Task(9002, 5, 7)},
                                        {tasks + "DrakkarLevelTask/2/3.asset", Task(3, 2, 3)},
                                        {tasks + "MarketLevelTask/4/2/5.asset", Task(5, 1, 1)}});
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
    }

    template <class T>
    T* Opened(T* window) {
        EXPECT_TRUE(TestSupport::StepUntil([&] { return window->IsWindowCompletelyOpen(); }, 100, kStep));
        return window;
    }
    UIBubbleTaskWindow* OpenMain(int level) {
        progress->BubblesLevel = level;
        auto* window = hud->GetWindow<UIBubbleTaskWindow>();
        window->OpenWindow();
        return Opened(window);
    }
    // Steps until the window of class T is gone (destroyed at the end of its close).
    template <class T>
    bool Destroyed() {
        return TestSupport::StepUntil([] { return !Engine::FindObjectOfType<T>(true); }, 100, kStep);
    }
    bool LevelLoads() {
        return TestSupport::StepUntil([] { return IsActive(SceneNames::kLevel); }, 600, kStep);
    }
    static std::string Shown(const Engine::Ref<Engine::UI::Text>& text) {
        return text->gameObject().activeSelf() ? text->text() : "<hidden>";
    }

    GameController* game = nullptr;
};

// The island's play button opens the next main level's window: its number, goal text and picture and its
// difficulty banner. A goal type outside 0..3 and a difficulty outside 0..2 are logged and show nothing.
TEST_F(LevelTaskWindowsTest, TheMainWindowShowsTheLevelsNumberGoalAndBanner) {
    struct Case {
        int level;
        const char* title;
        const char* goal;
        const char* picture;
        const char* banner;
    };
    const Case cases[] = {
        {1, "Level 1", "Pop all the bubbles!", "task_bubbles", "<hidden>"},
        {10, "Level 10", "Pop all the bubbles!", "task_bubbles", "Hard level"},
        {9001, "Level 9001", "Raise the kite to the top!", "task_kite", "Very hard level"},
        {9002, "Level 9002", "", "task_bubbles", "<hidden>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        progress->BubblesLevel = c.level;
        // Past the shipped levels the play button opens the tower of levels instead.
        const bool button = c.level <= game->GameSettings().maxBubblesLevel;
        if (button)
            hud->OnStartBubblesButtonClick();
        else
            hud->GetWindow<UIBubbleTaskWindow>()->OpenWindow();
        auto* window = Opened(hud->GetWindow<UIBubbleTaskWindow>());
        EXPECT_EQ(window->LevelNum->text(), c.title);
        EXPECT_EQ(window->taskDescription->text(), c.goal);
        EXPECT_EQ(window->_targetImage->sprite(), c.picture);
        EXPECT_EQ(Shown(window->_hardText), c.banner);
        EXPECT_EQ(window->_confettiTargetImage->sprite(), "confetti_target");
        EXPECT_EQ(hud->IsOpeningByButton, button);
        window->TryCloseWindowByEscapeButton();
        ASSERT_TRUE(Destroyed<UIBubbleTaskWindow>());
        EXPECT_FALSE(hud->IsOpeningByButton);
        EXPECT_FALSE(hud->GetWindow<UIQuestJournalWindow>()->IsTaskForLevelWindowOpen);
    }
    EXPECT_TRUE(log->ContainsSubstring("goal type 7 of level task 9002"));
}

// Play with a heart starts the player's main level as a main level and closes the window; at level 11 the
// first-run funnel ends, once per save.
TEST_F(LevelTaskWindowsTest, PlayStartsTheMainLevelAndEndsTheFunnelAtLevelElevenOnce) {
    core->isAdvancedLevels = true;
    game->LevelType = AdvancedType::Drakkar;
    auto* window = OpenMain(11);
    ASSERT_TRUE(TestSupport::Press(window->gameObject(), "Play"));
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_FALSE(core->isAdvancedLevels);
    EXPECT_EQ(game->LevelType, AdvancedType::Default);
    EXPECT_EQ(game->LevelId, 11);
    EXPECT_TRUE(progress->Analytics_IsTutorial_V2_End);
    ASSERT_TRUE(LevelLoads());
    UIBubbleTaskWindow::Check_Tutorial_V2_End();
    std::size_t ends = 0;
    for (const std::string& line : log->Messages()) ends += line == kTutorialEnd;
    EXPECT_EQ(ends, 1u);
}

// Without a stored heart the main window starts the level on endless hearts and otherwise offers more lives;
// the advanced window does the same (endless hearts count as a heart there too). The window closes either
// way.
TEST_F(LevelTaskWindowsTest, WithoutAHeartOnlyEndlessHeartsStartTheLevel) {
    for (const bool advanced : {false, true})
        for (const bool endless : {false, true}) {
            SCOPED_TRACE(std::string(advanced ? "advanced" : "main") + (endless ? ", endless hearts" : ""));
            progress->Hearts = 0;
            progress->dayBonus_IsEndlessHearts = endless;
            UIBaseWindow* window = nullptr;
            if (advanced) {
                auto* drakkar = hud->GetWindow<UIAdvancedTaskForLevelWindow>();
                drakkar->SetData_Drakkar(2, 3, 3, 10, AdvancedType::Drakkar);
                drakkar->OpenWindow();
                window = Opened(drakkar);
            } else {
                window = OpenMain(1);
            }
            ASSERT_TRUE(TestSupport::Press(window->gameObject(), "Play"));
            EXPECT_FALSE(window->IsWindowVisible());
            EXPECT_EQ(progress->Hearts, 0);
            auto* moreLives = hud->GetWindow<UIMoreLivesPopUp>();
            EXPECT_EQ(moreLives->IsWindowVisible(), !endless);
            if (endless) {
                ASSERT_TRUE(LevelLoads());
                EXPECT_EQ(core->isAdvancedLevels, advanced);
                if (advanced) continue;  // the last case
                core->SceneLoader()->Load_Locations();
                ASSERT_TRUE(TestSupport::StepUntil(
                    [] { return IsActive(SceneNames::kIsland) && UIGameController::HasInstance(); }, 600,
                    kStep));
                hud = UIGameController::Instance();
            } else {
                TestSupport::Step(kStep, 30);
                EXPECT_TRUE(IsActive(SceneNames::kIsland));
                moreLives->CloseWindow();
                TestSupport::Step(kStep, 30);
            }
        }
}

// A main level without a task asset is logged and shows no goal; play starts nothing and touches no heart.
TEST_F(LevelTaskWindowsTest, AMainLevelWithoutTaskShowsNoGoalAndPlayStartsNothing) {
    const int hearts = progress->Hearts;
    auto* window = OpenMain(9999);
    EXPECT_TRUE(log->ContainsSubstring("no level task MainLevelTasks/9999"));
    EXPECT_EQ(window->taskDescription->text(), "");
    EXPECT_FALSE(window->_targetImage->gameObject().activeSelf());
    ASSERT_TRUE(TestSupport::Press(window->gameObject(), "Play"));
    ASSERT_TRUE(Destroyed<UIBubbleTaskWindow>());
    TestSupport::Step(kStep, 60);
    EXPECT_TRUE(IsActive(SceneNames::kIsland));
    EXPECT_FALSE(hud->GetWindow<UIMoreLivesPopUp>()->IsWindowVisible());
    EXPECT_EQ(progress->Hearts, hearts);
    EXPECT_EQ(progress->BubblesLevel, 9999);
}

// The advanced window: a drakkar level titled with the level the sailing tab passes, a market level with the
// market's level + 1; the task from the pack's folder (a bandit's keeps the template's picture); opening ends
// the winning streak; play hands the level to the game.
TEST_F(LevelTaskWindowsTest, TheAdvancedWindowShowsItsPacksLevelAndHandsItOver) {
    struct Case {
        const char* name;
        bool market;
        const char* title;
        const char* goal;
        const char* picture;
        const char* banner;
        AdvancedType type;
        int trick;
    };
    const Case cases[] = {
        {"drakkar", false, "Level 3 of 10", "Defeat the bandit!", "task_bubbles", "Very hard level",
         AdvancedType::Drakkar, 2},
        {"market", true, "Level 5 of 10", "Save all the turtles!", "task_turtles", "Hard level",
         AdvancedType::Market, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress->WinningStreak = 4;
        auto* window = hud->GetWindow<UIAdvancedTaskForLevelWindow>();
        if (c.market)
            window->SetData_Market(4, 2, 4, 5, 10, AdvancedType::Market);
        else
            window->SetData_Drakkar(2, 3, 3, 10, AdvancedType::Drakkar);
        EXPECT_EQ(progress->WinningStreak, 4);
        window->OpenWindow();
        Opened(window);
        EXPECT_EQ(progress->WinningStreak, 0);
        EXPECT_EQ(window->title->text(), c.title);
        EXPECT_EQ(window->taskDescription->text(), c.goal);
        EXPECT_EQ(window->_targetImage->sprite(), c.picture);
        EXPECT_EQ(Shown(window->_hardText), c.banner);
        if (c.market) {
            ASSERT_TRUE(TestSupport::Press(window->gameObject(), "Play"));
            EXPECT_TRUE(core->isAdvancedLevels);
            EXPECT_EQ(game->LevelType, c.type);
            EXPECT_EQ(game->idOfTrick, c.trick);
            EXPECT_EQ(game->advancedLevelNum, 5);
            EXPECT_EQ(game->CurrentAdvancedLevelsCount, 10);
            ASSERT_TRUE(LevelLoads());
        } else {
            ASSERT_TRUE(TestSupport::Press(window->gameObject(), "Close"));
            ASSERT_TRUE(Destroyed<UIAdvancedTaskForLevelWindow>());
            EXPECT_EQ(game->LevelType, AdvancedType::Default) << "closing hands nothing over";
        }
    }
}

// The journal's play control closes the journal and, once every main level is reached, opens the popup.
TEST_F(LevelTaskWindowsTest, TheJournalOpensTheAllLevelsPopupAtTheLastMainLevel) {
    const int last = game->GameSettings().maxBubblesLevel;
    for (const int level : {last - 1, last}) {
        SCOPED_TRACE(level);
        progress->BubblesLevel = level;
        auto* journal = hud->GetWindow<UIQuestJournalWindow>();
        journal->OpenWindow();
        journal->OnStartMatch3ButtonClick();
        EXPECT_FALSE(journal->IsWindowVisible());
        auto* popup = hud->GetWindow<UIMaxBubblesLevelPopup>();
        EXPECT_EQ(popup->IsWindowVisible(), level == last);
    }
    auto* popup = Opened(hud->GetWindow<UIMaxBubblesLevelPopup>());
    ASSERT_TRUE(TestSupport::Press(popup->gameObject(), "Ok"));
    EXPECT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyClosed(); }, 100, kStep));
    EXPECT_EQ(hud->GetWindow<UIMaxBubblesLevelPopup>(), popup) << "the popup stays with the island";
}

}  // namespace
