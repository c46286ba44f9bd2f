#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/AutoPlayer.h"
#include "bubble/level/ExitMatch3LevelButton.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "bubble/level/UILevelCompleteWindow.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "bubble/level/UIOutOfMovesWindow.h"
#include "bubble/mechanics/MechanicManager.h"
#include "core/GameController.h"
#include "core/helpers/GameObjectExtensions.h"
#include "economy/UICurencysHeader.h"
#include "engine/ui/Image.h"
#include "shell/SceneLoader.h"
#include "support/AnalyticsRecorder.h"
#include "support/FieldTest.h"
#include "support/Flights.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "ui/UITweenElementAnimation.h"

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 1.0f / 30;
// A level's moves, each with its flight, wave, falls and scroll, fit well within this.
constexpr int kLevelFrames = 30 * 60 * 10;

// The game started up to the island; levels are started as the island's play button starts them and played
// by the scripted aim through the pointer, frame by frame.
class LevelPlayTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
    }
    // Steps until the level's complete window is open; null when it does not open.
    static UILevelCompleteWindow* OpenedCompleteWindow() {
        UILevelCompleteWindow* window = nullptr;
        const bool open = TestSupport::StepUntil(
            [&] {
                const auto found =
                    HUDController::Instance()->gameObject().GetComponentsInChildren<UILevelCompleteWindow>(
                        true);
                window = found.empty() ? nullptr : found.front();
                return window && window->IsWindowCompletelyOpen();
            },
            600, kStep);
        return open ? window : nullptr;
    }
    // The level becomes the player's level and starts; steps until its field is ready for the first shot.
    void EnterLevel(int level) {
        progress->BubblesLevel = level;
        core->GameController()->StartBubbleLevel();
        ASSERT_TRUE(TestSupport::StepUntil(
            [] { return FieldController::Instance() && FieldController::Instance()->isFieldReady(); }, 600,
            kStep))
            << "level " << level;
        field = FieldController::Instance();
        gun = field->gun.Get();
        ASSERT_EQ(field->levelNumber, level);
    }
    // Back on the island behind the curtain, the level scene kept.
    void LeaveLevel() {
        core->SceneLoader()->Load_Locations();
        ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }, 600, kStep));
        TestSupport::Step(kStep, 30);
    }
    // Plays the level by the scripted aim; after every frame the field's chain keys are its cells'.
    AutoPlayer::Result Play(bool playFreeBooster = false) {
        player = SessionAssistant::Instance()->gameObject().AddComponent<AutoPlayer>();
        player->playFreeBooster = playFreeBooster;
        std::vector<std::string> stale;
        int frame = 0;
        TestSupport::StepUntil(
            [&] {
                if (stale.empty()) {
                    ++frame;
                    stale = TestSupport::StaleChainKeys(*field);
                }
                return player->result() != AutoPlayer::Result::Playing;
            },
            kLevelFrames, kStep);
        EXPECT_EQ(stale, std::vector<std::string>{}) << "stale chain keys after frame " << frame;
        return player->result();
    }

    FieldController* field = nullptr;
    GunController* gun = nullptr;
    AutoPlayer* player = nullptr;
};

TEST_F(LevelPlayTest, TheLevelFromTheBundleScrollsInAndIsReadyWhenTheTaskPanelCloses) {
    progress->BubblesLevel = 4;  // a level without a tutorial
    core->GameController()->StartBubbleLevel();
    const auto scrolling = [] {
        FieldController* f = FieldController::Instance();
        return f && f->moveTween.IsPlaying();
    };
    ASSERT_TRUE(TestSupport::StepUntil(scrolling, 600, kStep));
    field = FieldController::Instance();
    EXPECT_EQ(SessionAssistant::Instance()->levelNumber, 4);
    EXPECT_FALSE(field->GetAllItems().empty());
    const std::string released = "[x] UITaskPanelWindow >> closed by its timer; the field is released";
    // The scroll ends first; the field waits for the task panel's close.
    for (int frame = 0; frame < 600 && !log->Contains(released); ++frame) {
        ASSERT_FALSE(field->isFieldReady());
        TestSupport::Step(kStep);
    }
    ASSERT_TRUE(log->Contains(released));
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_FALSE(scrolling());
    EXPECT_FLOAT_EQ(field->TR().position().y, field->ScrollTarget(false));
}

class KeptLevelWindow : public UIBaseWindow {};

// The level's canvases show while it runs, and each later level starts the HUD again: a window left open
// under it is registered and hidden anew.
TEST_F(LevelPlayTest, EveryLevelStartShowsTheCanvasesAndStartsTheHud) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    ASSERT_TRUE(HUDController::HasInstance());
    HUDController* hud = HUDController::Instance();
    const Starter& starter = *SessionAssistant::Instance()->starter;
    ASSERT_EQ(starter.canvasGroups.size(), 2u) << "the level's canvas and the HUD's";
    EXPECT_EQ(starter.canvasGroups.back().Get(), LevelHud::Canvas(*hud));
    for (const auto& group : starter.canvasGroups) EXPECT_FLOAT_EQ(group->alpha(), 1);
    auto* window = TestSupport::MakeWindow<KeptLevelWindow>("KeptLevelWindow", false);
    window->transform().SetParent(&hud->transform());
    window->OpenWindow();
    ASSERT_TRUE(window->IsWindowVisible());
    ASSERT_NO_FATAL_FAILURE(LeaveLevel());
    for (const auto& group : starter.canvasGroups) {
        EXPECT_FLOAT_EQ(group->alpha(), 0);
        EXPECT_FALSE(group->blocksRaycasts());
    }

    ASSERT_NO_FATAL_FAILURE(EnterLevel(2));
    EXPECT_EQ(HUDController::Instance(), hud);
    ASSERT_TRUE(hud->header);
    ASSERT_EQ(hud->header->texts.size(), 2u);
    EXPECT_EQ(hud->header->texts[0]->text(), std::to_string(progress->Coins()));
    ASSERT_TRUE(hud->header->heartsCountText);
    EXPECT_EQ(hud->header->heartsCountText->text(), std::to_string(core->GameController()->GetHearts()));
    for (const auto& group : starter.canvasGroups) EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_EQ(hud->GetWindow<KeptLevelWindow>(), window) << "registered again";
}

TEST_F(LevelPlayTest, AShippedLevelIsWonShotByShotThroughTheRealTurnAndGoal) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    const int moves = gun->StepsCount();
    const int bubbles = field->BubblesCount();
    ASSERT_EQ(Play(), AutoPlayer::Result::Won);
    EXPECT_TRUE(field->GetAllItems().empty());
    EXPECT_TRUE(gun->isCompleteTarget);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_FALSE(SessionAssistant::Instance()->isOutOfMoves);
    EXPECT_EQ(gun->StepsCount(), moves - player->moves());
    EXPECT_TRUE(log->Contains("[x] SessionAssistant >> level 1 started: DestroyAllBubbles, " +
                              std::to_string(bubbles) + " bubbles left, " + std::to_string(moves) +
                              " moves"));
    EXPECT_TRUE(
        log->Contains("[x] AutoPlayer >> level 1 won after " + std::to_string(player->moves()) + " moves"));
    const auto messages = log->Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) {
                                return m.starts_with("[x] AutoPlayer >> level 1 shot ") &&
                                       m.ends_with(" bubbles left");
                            }),
              player->moves());

    // The scene's sound box plays the shipped clips; its wow effects wait hidden.
    EXPECT_TRUE(TestSupport::Heard({"Shot", 2}));
    EXPECT_TRUE(TestSupport::Heard({"RegularBubble", 2.5f}));
    EXPECT_TRUE(TestSupport::Heard({"LevelWin", 2}));
    const auto& wows = SessionAssistant::Instance()->wowEffects;
    EXPECT_EQ(wows.size(), 3u);
    EXPECT_TRUE(std::none_of(wows.begin(), wows.end(), [](const auto& wow) { return wow->activeSelf(); }));
    EXPECT_FALSE(log->ContainsSubstring("[x] SessionAssistant >> the level sound"));

    // The win converts the moves left into coins and ends play.
    const UILevelProgressPanel* panel = HUDController::Instance()->progressPanel.Get();
    ASSERT_NE(panel, nullptr);
    const int left = gun->StepsCount();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !gun->gameObject().activeSelf(); }, 600, kStep));
    EXPECT_EQ(panel->coinsCount, (panel->isNqInHand ? 20 : 15) + left);
    EXPECT_EQ(gun->StepsCount(), 0);
    EXPECT_EQ(panel->MovesCountLabel->text(), "0");
}

// The attempt's start is reported with the level's goal, moves and boosters, and its task record's version
// and date.
TEST_F(LevelPlayTest, AnAttemptStartIsReportedWithTheLevelsGoalMovesAndBoosters) {
    TestSupport::AnalyticsRecorder analytics;
    core->GameController()->AddBooster(BoosterType::DragonsBreath, 2);
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    const auto starts = analytics.Find("BackOffice", "EventsLevelAttemptsStart");
    ASSERT_EQ(starts.size(), 1u);
    const auto& start = starts.front();
    using Recorder = TestSupport::AnalyticsRecorder;
    EXPECT_EQ(Recorder::Int(start, "LevelVer"), 1);
    EXPECT_EQ(Recorder::Int(start, "LevelVerDate"), 20261227);
    EXPECT_EQ(Recorder::Int(start, "TypeId"), 1);
    EXPECT_EQ(Recorder::Int(start, "LevelId"), 1);
    EXPECT_EQ(Recorder::Int(start, "Goal1"), static_cast<int>(field->GetAllItems().size()));
    EXPECT_EQ(Recorder::Int(start, "Goal2"), 0);
    EXPECT_EQ(Recorder::Int(start, "StepsLim"), field->LevelSettings.stepsCount);
    EXPECT_EQ(Recorder::Int(start, "BoostsBeforeLvl1"),
              core->GameController()->GetBoosterCount(BoosterType::NorvanesBolt));
    EXPECT_EQ(Recorder::Int(start, "BoostsBeforeLvl2"),
              core->GameController()->GetBoosterCount(BoosterType::DragonsBreath));
    EXPECT_EQ(Recorder::Text(start, "ABGroup"), "") << "no group goes as nothing";
    EXPECT_EQ(Recorder::Int(start, "IsTutorial"), 1) << "the first level has its tutorial";
    const auto progression = analytics.Find("DevToDev", "startProgressionEvent");
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(Recorder::Text(progression.front(), "LevelId"), "1");
    EXPECT_TRUE(log->Contains("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = level_1_start"));
}

// Out of moves the level is held, the hero is sad and the window is asked for a second after "LevelLose"
// (none ships yet: logged); a retry plays the level again on the kept mechanic manager.
TEST_F(LevelPlayTest, TheSameLevelWithTooFewMovesIsLostAndRetried) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    const Bubble::MechanicManager* manager = field->MM.get();
    gun->SetStepsCount(3);
    ASSERT_EQ(Play(), AutoPlayer::Result::Lost);
    EXPECT_EQ(player->moves(), 3);
    EXPECT_EQ(gun->StepsCount(), 0);
    EXPECT_FALSE(field->GetAllItems().empty());
    EXPECT_FALSE(gun->isCompleteTarget);
    EXPECT_TRUE(log->Contains("[x] AutoPlayer >> level 1 lost"));
    SessionAssistant* session = SessionAssistant::Instance();
    TestSupport::Step(kStep);
    EXPECT_TRUE(session->isOutOfMoves);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_TRUE(log->Contains("[x] SessionAssistant >> level 1 out of moves"));
    TestSupport::Step(kStep, 32);
    EXPECT_TRUE(Engine::FindObjectOfType<UIOutOfMovesWindow>());
    // The field stays held under the window: no shot is taken after the end.
    TestSupport::Step(kStep, 60);
    EXPECT_EQ(player->moves(), 3);

    TestSupport::AnalyticsRecorder analytics;
    session->failNumber = 2;
    session->RetrySession();
    EXPECT_EQ(field->MM.get(), manager);
    EXPECT_EQ(session->failNumber, 0);
    EXPECT_FALSE(session->isOutOfMoves);
    EXPECT_TRUE(gun->gameObject().activeSelf());
    EXPECT_EQ(gun->StepsCount(), field->LevelSettings.stepsCount);
    EXPECT_EQ(analytics.Find("BackOffice", "EventsLevelAttempts").size(), 1u) << "the failed attempt closed";
    EXPECT_EQ(analytics.Find("BackOffice", "EventsLevelAttemptsStart").size(), 1u) << "a new one started";
    EXPECT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600, kStep));
}

// The level scene's exit leaves the level as not won.
TEST_F(LevelPlayTest, TheExitButtonLeavesTheLevelAsNotWon) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    TestSupport::AnalyticsRecorder analytics;
    auto* exit = SessionAssistant::Instance()->gameObject().AddComponent<ExitMatch3LevelButton>();
    exit->ExitLevel();
    ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }, 600, kStep));
    EXPECT_EQ(progress->BubblesLevel, 1);
    const auto attempts = analytics.Find("BackOffice", "EventsLevelAttempts");
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(attempts.front(), "Completed"), 0);
}

// The level scene's fast completion wins the level and counts it for the chest.
TEST_F(LevelPlayTest, AFastCompletionWinsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    const int inChest = progress->currentLevelInChest;
    SessionAssistant::Instance()->FastCompleteLevel();
    EXPECT_EQ(progress->BubblesLevel, 2);
    EXPECT_EQ(progress->currentLevelInChest, inChest + 1);
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_TRUE(field->GetAllItems().empty());
    ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }, 600, kStep));
}

// A level that cannot be built is an aborted start: back to the island with hearts and streaks untouched.
TEST_F(LevelPlayTest, ALevelThatCannotBeBuiltGoesBackToTheIslandAsIfNeverStarted) {
    progress->BubblesLevel = 9999;
    progress->WinningStreak = 2;
    const int hearts = progress->Hearts;
    core->GameController()->StartBubbleLevel();
    ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kLevel); }, 600, kStep));
    ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }, 600, kStep));
    EXPECT_TRUE(log->ContainsSubstring("level 9999 could not be built; back to the island"));
    EXPECT_EQ(progress->Hearts, hearts);
    EXPECT_EQ(progress->WinningStreak, 2);
    EXPECT_EQ(progress->LosingStreak, 0);
}

// Level 1 won: the complete window shows the panel's coins and the rune; Continue flies them for 2.9 s
// (0.2 s + 4 coins, 0.2 s + 1 rune, 1.5 s), pays them once and the island shows level 2. Skip during a
// flight pays at once, once.
TEST_F(LevelPlayTest, AWinIsPaidOnceByTheCompleteWindowAndTheIslandShowsTheNextLevel) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "flown");
        ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
        const int coins = progress->Coins();
        const int runes = progress->GetCurrency(SoftCurrencyType::Runes);
        const int streak = progress->WinningStreak;
        ASSERT_EQ(Play(), AutoPlayer::Result::Won);
        Engine::Destroy(player);
        HUDController* hud = HUDController::Instance();
        UILevelCompleteWindow* window = OpenedCompleteWindow();
        ASSERT_NE(window, nullptr);
        const int total = hud->progressPanel->coinsCount;
        EXPECT_EQ(window->texts[0]->text(), std::to_string(total));
        EXPECT_EQ(window->texts[1]->text(), "1");
        ASSERT_EQ(window->_rewards.size(), 2u);
        EXPECT_EQ(window->_rewards[0].type, SoftCurrencyType::Coins);
        EXPECT_EQ(window->_rewards[0].count, total);
        EXPECT_EQ(window->_rewards[1].type, SoftCurrencyType::Runes);
        EXPECT_EQ(window->_rewards[1].count, 1);
        EXPECT_TRUE(window->runesObject->activeSelf());

        EXPECT_EQ(window->_buttonContinue->GetComponentInChildren<Engine::UI::Text>()->text(), "Continue");
        window->CloseWindowByButton();  // the back key
        EXPECT_TRUE(window->isStartAnim);
        EXPECT_TRUE(window->_skipButton->activeSelf());
        EXPECT_TRUE(
            window->_buttonContinue->GetComponent<UITweenElementAnimation>()->IsAnimationPlaying("hide"));
        EXPECT_TRUE(window->_skipButton->GetComponent<UITweenElementAnimation>()->IsAnimationPlaying("show"));
        EXPECT_TRUE(
            log->Contains("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = level_1_finish"));
        window->ButtonContinueAction();  // ignored
        int frames = 0;
        if (skip) {
            TestSupport::Step(kStep, 10);
            window->ClickOnSkipButton();
            EXPECT_EQ(window->texts[0]->text(), "0");
            EXPECT_EQ(window->texts[1]->text(), "0");
            EXPECT_EQ(progress->Coins(), coins + total);
            window->ClickOnSkipButton();  // ignored
        } else {
            while (!window->_alreadySkip && frames < 300) {
                TestSupport::Step(kStep);
                ++frames;
            }
            EXPECT_NEAR(frames * kStep, 2.9f, 3 * kStep);
        }
        ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }, 600, kStep));
        TestSupport::Step(kStep, 30);
        EXPECT_EQ(progress->Coins(), coins + total) << "paid once";
        EXPECT_EQ(progress->GetCurrency(SoftCurrencyType::Runes), runes + 1);
        EXPECT_EQ(progress->BubblesLevel, 2);
        EXPECT_EQ(progress->WinningStreak, streak + 1);
    }
}

// Continue draws the coins flying from the window's coins to the currency header's coins, and the header
// stays where it is drawn while it sits over the window.
TEST_F(LevelPlayTest, TheCompleteWindowsCoinsAreDrawnFlyingToTheHeader) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    ASSERT_EQ(Play(), AutoPlayer::Result::Won);
    Engine::Destroy(player);
    HUDController* hud = HUDController::Instance();
    UILevelCompleteWindow* window = OpenedCompleteWindow();
    ASSERT_NE(window, nullptr);
    Engine::GameObject& header = hud->header->gameObject();
    const Engine::Vector2 home = GameObjectExtensions::ScreenPoint(header);
    const Engine::Vector2 from = GameObjectExtensions::ScreenPoint(window->images[0]->gameObject());
    const Engine::Vector2 to = GameObjectExtensions::ScreenPoint(hud->header->images[0]->gameObject());
    const Engine::GameObject* element = window->ElementsTemplates[0].Get();
    window->ButtonContinueAction();
    Engine::GameObject* coin = nullptr;
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] {
            coin = TestSupport::ChildNamed(window->transform(), element->name() + "(Clone)");
            return coin != nullptr;
        },
        120, 1.0f / 120));
    EXPECT_LT(Engine::Vector2::Distance(GameObjectExtensions::ScreenPoint(header), home), 0.5f);
    TestSupport::ExpectFlight(TestSupport::TraceFlight(*coin), from, to);
    ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }, 600, kStep));
}

// The loop as a player runs it: the island's play button opens the level's window, its play button starts the
// level, the scripted aim wins it, the complete window's Continue pays once and the island shows level 2.
TEST_F(LevelPlayTest, TheIslandsPlayButtonLeadsThroughAWonLevelBackToTheIslandAtTheNextLevel) {
    const int coins = progress->Coins();
    const int runes = progress->GetCurrency(SoftCurrencyType::Runes);
    ASSERT_TRUE(TestSupport::Press(hud->gameObject(), "PlayButton"));
    Engine::Ref<UIBubbleTaskWindow> task(hud->GetWindow<UIBubbleTaskWindow>());
    ASSERT_TRUE(TestSupport::StepUntil([&] { return task->IsWindowCompletelyOpen(); }, 100, kStep));
    ASSERT_TRUE(TestSupport::Press(task->gameObject(), "Play"));
    ASSERT_TRUE(TestSupport::StepUntil(
        [] { return FieldController::Instance() && FieldController::Instance()->isFieldReady(); }, 600,
        kStep));
    EXPECT_FALSE(task) << "the task window is gone";
    field = FieldController::Instance();
    gun = field->gun.Get();
    ASSERT_EQ(Play(), AutoPlayer::Result::Won);
    HUDController* level = HUDController::Instance();
    UILevelCompleteWindow* window = nullptr;
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] {
            window = Engine::FindObjectOfType<UILevelCompleteWindow>();
            return window && window->IsWindowCompletelyOpen();
        },
        600, kStep));
    const int total = level->progressPanel->coinsCount;
    ASSERT_TRUE(TestSupport::Press(window->gameObject(), "Continue"));
    ASSERT_TRUE(TestSupport::StepUntil(
        [] { return IsActive(SceneNames::kIsland) && UIGameController::HasInstance(); }, 900, kStep));
    TestSupport::Step(kStep, 30);
    EXPECT_EQ(progress->BubblesLevel, 2);
    EXPECT_EQ(progress->Coins(), coins + total);
    EXPECT_EQ(progress->GetCurrency(SoftCurrencyType::Runes), runes + 1);
    EXPECT_EQ(UIGameController::Instance()->bubblesLevelTextElement->text(), "2");
}

// On an advanced level only the coins are paid (the rune row hidden though its text reads "1"); a total below
// four flies that many coins, and the flight waits 1.5 s after them: 0.2 s + 2 x 0.2 s + 1.5 s. Continue is
// ignored while the header still slides in.
TEST_F(LevelPlayTest, AnAdvancedWinOfTwoCoinsPaysOnlyTheCoins) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    const int coins = progress->Coins();
    const int runes = progress->GetCurrency(SoftCurrencyType::Runes);
    core->isAdvancedLevels = true;
    HUDController* hud = HUDController::Instance();
    hud->progressPanel->coinsCount = 2;
    auto* window = hud->GetWindow<UILevelCompleteWindow>();
    ASSERT_NE(window, nullptr);
    window->OpenWindow();
    ASSERT_EQ(window->_rewards.size(), 1u);
    EXPECT_EQ(window->_rewards[0].count, 2);
    EXPECT_FALSE(window->runesObject->activeSelf());
    EXPECT_EQ(window->texts[1]->text(), "1");
    hud->ShowHeader(true);
    window->ButtonContinueAction();
    EXPECT_FALSE(window->isStartAnim) << "the header slides in";
    ASSERT_TRUE(TestSupport::StepUntil([&] { return hud->headerAnim->isElementShown; }, 30, kStep));
    window->ButtonContinueAction();
    EXPECT_TRUE(window->isStartAnim);
    int frames = 0;
    while (!window->_alreadySkip && frames < 300) {
        TestSupport::Step(kStep);
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, 2.1f, 3 * kStep);
    EXPECT_EQ(progress->Coins(), coins + 2);
    EXPECT_EQ(progress->GetCurrency(SoftCurrencyType::Runes), runes);
}

// The window's achievements, waiting while nobody is signed in: the siege's defender on an advanced bandit
// win at siege progress 5 only, the shooter amateur when this win (a DestroyAllBubbles level) is the third
// goal kind won.
TEST_F(LevelPlayTest, TheCompleteWindowReportsTheSiegesDefenderAndTheThirdGoalKind) {
    struct Case {
        const char* name;
        AdvancedType type;
        int siege;
        bool kiteAndTurtlesWon;
        std::vector<int> waiting;
    };
    const Case cases[] = {
        {"main level", AdvancedType::Default, 5, false, {}},
        {"third goal kind", AdvancedType::Default, 0, true, {2}},
        {"bandit at siege 5", AdvancedType::Bandit, 5, false, {4}},
        {"bandit at siege 4", AdvancedType::Bandit, 4, false, {}},
        {"drakkar at siege 5", AdvancedType::Drakkar, 5, false, {}},
    };
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    HUDController* hud = HUDController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core->isAdvancedLevels = c.type != AdvancedType::Default;
        core->GameController()->LevelType = c.type;
        progress->AssaultOnTheVillage_CurrentProgress = c.siege;
        progress->isKiteLevel = progress->isTurttleLevel = c.kiteAndTurtlesWon;
        progress->isDestroyAllBubblesLevel = false;
        progress->CompletedAchievementsVisNotConnected.clear();
        auto* window = hud->GetWindow<UILevelCompleteWindow>();
        ASSERT_NE(window, nullptr);
        window->OpenWindow();
        EXPECT_TRUE(progress->isDestroyAllBubblesLevel);
        std::vector<int> waiting;
        for (const AchievementData& entry : progress->CompletedAchievementsVisNotConnected)
            waiting.push_back(entry.id);
        EXPECT_EQ(waiting, c.waiting);
    }
    EXPECT_EQ(progress->LastLevelCompleted, 1);
    EXPECT_EQ(progress->LevelsInRowWithOutFail, 1) << "the same level counted once";
}

// Once the dragon is born the hero's art is the one with the dragon.
TEST_F(LevelPlayTest, TheCompleteWindowShowsTheHeroWithTheDragonOnceItIsBorn) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(1));
    progress->isDragonBorn = true;
    auto* window = HUDController::Instance()->GetWindow<UILevelCompleteWindow>();
    ASSERT_NE(window, nullptr);
    window->OpenWindow();
    EXPECT_FLOAT_EQ(window->_groupZodev->alpha(), 0);
    EXPECT_FLOAT_EQ(window->_groupDragonAndZodev->alpha(), 1);
    const auto shown = [](const Engine::GameObject& root) {
        std::vector<std::string> sprites;
        for (int i = 0; i < root.transform().childCount(); ++i)
            if (const Engine::GameObject& art = root.transform().GetChild(i)->gameObject(); art.activeSelf())
                sprites.push_back(art.GetComponent<Engine::UI::Image>()->sprite());
        return sprites;
    };
    EXPECT_EQ(shown(*window->_rootForZodevWithDragonWin),
              std::vector<std::string>{"zodev_dragon_win_bubbles"});
    EXPECT_TRUE(shown(*window->_rootForZodevWin).empty());
}

// Every shipped main level, one after the other in the kept level scene, is won within its moves.
TEST_F(LevelPlayTest, EveryShippedMainLevelIsWonByTheScriptedAim) {
    const fs::path levels =
        fs::path(NORVANES_SOURCE_DIR) / "content/bundles/settings/Assets/SettingsBundles/MainLevelTasks";
    const int count =
        static_cast<int>(std::distance(fs::directory_iterator(levels), fs::directory_iterator()));
    ASSERT_GE(count, 30);
    for (int level = 1; level <= count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_NO_FATAL_FAILURE(EnterLevel(level));
        EXPECT_EQ(Play(), AutoPlayer::Result::Won) << player->moves() << " moves, " << gun->StepsCount()
                                                   << " left, " << field->GetAllItems().size() << " cells";
        Engine::Destroy(player);
        ASSERT_NO_FATAL_FAILURE(LeaveLevel());
    }
}

// Every shipped siege level, day by day, is won within its moves, the fifth's bandit boss with them.
TEST_F(LevelPlayTest, EveryShippedSiegeLevelIsWonByTheScriptedAim) {
    core->isAdvancedLevels = true;
    core->GameController()->LevelType = AdvancedType::Bandit;
    for (int day = 1; day <= 6; ++day) {
        for (int level = 0; level < 5; ++level) {
            SCOPED_TRACE("day " + std::to_string(day) + " level " + std::to_string(level));
            core->GameController()->idOfTrick = day;
            core->GameController()->advancedLevelNum = level;
            core->GameController()->StartBubbleLevel();
            ASSERT_TRUE(TestSupport::StepUntil(
                [] { return FieldController::Instance() && FieldController::Instance()->isFieldReady(); },
                600, kStep));
            field = FieldController::Instance();
            gun = field->gun.Get();
            ASSERT_EQ(field->levelNumber, level);
            EXPECT_EQ(field->GoalKind() == Bubble::Target::TargetType::Bandit, level == 4);
            EXPECT_EQ(Play(), AutoPlayer::Result::Won)
                << player->moves() << " moves, " << gun->StepsCount() << " left, "
                << field->GetAllItems().size() << " cells";
            Engine::Destroy(player);
            ASSERT_NO_FATAL_FAILURE(LeaveLevel());
        }
    }
}

// A level that gives a booster free is played with it once, through its button, where it blasts most.
TEST_F(LevelPlayTest, TheAimPlaysTheFreeBoosterOfItsLevel) {
    const std::pair<int, const char*> levels[] = {{NORVANES_BOLT_FREE_ON_LVL, "NorvanesBolt"},
                                                  {DRAGONS_BREATH_FREE_ON_LVL, "DragonsBreath"},
                                                  {WIND_FLOW_FREE_ON_LVL, "WindFlow"}};
    for (const auto& [level, booster] : levels) {
        SCOPED_TRACE(booster);
        ASSERT_NO_FATAL_FAILURE(EnterLevel(level));
        log->Clear();
        EXPECT_EQ(Play(true), AutoPlayer::Result::Won);
        const auto messages = log->Messages();
        const std::string shot = "[x] AutoPlayer >> level " + std::to_string(level) + " shot ";
        const auto blasts = std::count_if(messages.begin(), messages.end(), [&](const std::string& m) {
            return m.starts_with(shot) && m.ends_with(" blasted");
        });
        EXPECT_EQ(blasts, 1);
        EXPECT_TRUE(log->ContainsSubstring(std::string(": ") + booster + " at line "));
        EXPECT_EQ(core->GameController()->GetBoosterCount(BoosterType::NorvanesBolt), 0)
            << "none spent or given";
        Engine::Destroy(player);
        ASSERT_NO_FATAL_FAILURE(LeaveLevel());
    }
}

}  // namespace
