/*
 * Drives the game controller through winning, leaving and starting levels, and checks what that
 * does to the player data, the saves and the recorded analytics. SetUp registers builders that
 * make the island and level scenes from a few bare objects; loading the level scene sets `field`,
 * and EnterLevel then fills in the level type and the moves left. The tests seed `progress` and
 * `game`, call into `game` and compare the results. An AnalyticsRecorder is created before the
 * calls it observes, and ForgetSaves runs after the seeding, so that Saved() speaks only of the
 * call under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "core/player_data/ABTestData.h"
#include "economy/UIMoreLivesPopUp.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "island/Locations.h"
#include "online/GameServer.h"
#include "shell/SceneLoader.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineTest.h"
#include "support/StartedCoreFixture.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UITweenWindowAnimation.h"

using Engine::GameObject;
using Engine::SceneManager;
using R = TestSupport::AnalyticsRecorder;

namespace {

// The more-lives popup, counting how often it is opened.
class CountingMoreLives : public UIMoreLivesPopUp {
public:
    using UIMoreLivesPopUp::OpenWindow;
    // Declaring this override hides the base's other overloads of the name, which the
    // using-declaration brings back. Only calls that arrive at this parameterless one are counted.
    void OpenWindow() override {
        ++opens;
        UIMoreLivesPopUp::OpenWindow();
    }
    int opens = 0;
};

}  // namespace

class LevelProgressTest : public StartedCoreFixture {
protected:
    // The base set-up comes first. The builders registered here run only when their scene is
    // loaded, so `windows` and `field` stay null until then.
    void SetUp() override {
        StartedCoreFixture::SetUp();
        SceneManager::Register(SceneNames::kIsland, [this](Engine::Scene&) {
            GameObject::Create("Locations")->AddComponent<Locations>()->Init();
            windows = GameObject::Create("UIGameController")->AddComponent<UIGameController>();
        });
        // EnterLevel writes through `field->gun`, so the builder has to attach a gun as well as
        // the controller.
        SceneManager::Register(SceneNames::kLevel, [this](Engine::Scene&) {
            GameObject* object = GameObject::Create("FieldController");
            field = object->AddComponent<FieldController>();
            field->gun = GameObject::Create("Gun", &object->transform())->AddComponent<GunController>();
            // The level's start-up closes the curtain.
            if (SceneLoader* loader = core->SceneLoader()) loader->CloseLoadingWindow(true);
        });
    }

    // Inside a bubble level of that kind with that many moves left.
    void EnterLevel(AdvancedType type, int movesLeft) {
        // The load has run the level builder by the time it returns, which is why `field` can be
        // used two lines down without stepping a frame.
        SceneManager::LoadScene(SceneNames::kLevel);
        game->LevelType = type;
        field->gun->SetStepsCount(movesLeft);
    }

    UIGameController* windows = nullptr;
    // Null until the level scene is loaded, and replaced on each further load. Tests that set the
    // level type without EnterLevel must not use it.
    FieldController* field = nullptr;
};

TEST_F(LevelProgressTest, WonMainLevelPaysAdvancesAndMovesTheStreaksWithoutSaving) {
    TestSupport::AnalyticsRecorder analytics;
    // Non-zero starting values tell adding from overwriting: 10 + 30 coins must give 40 and 1 + 2
    // runes must give 3. The losing streak of 2 makes its reset to 0 visible.
    progress->SetCurrency(10, SoftCurrencyType::Coins);
    progress->SetCurrency(1, SoftCurrencyType::Runes);
    progress->LosingStreak = 2;
    int levelChanges = 0;
    // The event has to fire once for the win and report a step of exactly one level.
    game->Mathc3LevelChanged.Subscribe([&](ValueChangedArgs<int> args) {
        ++levelChanges;
        EXPECT_EQ(args.New, args.Old + 1);
    });
    EnterLevel(AdvancedType::Default, 0);
    // Entering the level may save on its own account, so earlier saves are forgotten before the
    // call under test.
    ForgetSaves();

    const std::vector<GameController::Reward> rewards = {{SoftCurrencyType::Coins, 30},
                                                         {SoftCurrencyType::Runes, 2}};
    game->CompleteBubblesLevel(&rewards);

    EXPECT_EQ(progress->BubblesLevel, 2);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(game->GetCoins(), 40);
    EXPECT_EQ(game->GetRunes(), 3);
    EXPECT_EQ(progress->WinningStreak, 1);
    EXPECT_EQ(progress->LosingStreak, 0);
    // Completion changes the player data in memory only; a caller that needs the progress on disk
    // has to save it separately.
    EXPECT_FALSE(Saved());

    // One progression end for the coins; the back office hears of both rewards, the game analytics of coins.
    const auto ends = analytics.Find("DevToDev", "endProgressionEvent");
    // Fatal on a wrong count, because the next line indexes into the list.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(R::Int(ends[0], "Earned.Coins"), 30);
    const auto received = analytics.Find("BackOffice", "CurrencyReceived");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(R::Text(received[0], "ItemId"), "coins");
    // The balance sent is the one after the reward was added: 10 + 30.
    EXPECT_EQ(R::Int(received[0], "CurrencyBalance"), 40);
    EXPECT_EQ(R::Text(received[1], "ItemId"), "runes");
    EXPECT_EQ(R::Int(received[1], "CurrencyType"), 2);
    EXPECT_EQ(analytics.Find("DevToDev", "CurrencyReceived").size(), 1u);
    // Both rewards together lead to one product movement, not one each.
    const auto movements = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(movements.size(), 1u);
    EXPECT_EQ(R::Text(movements[0], "TriggerSourceId"), "bubble_main");
}

TEST_F(LevelProgressTest, CompletingASpecialLevelOrWithoutRewardsStillMovesTheStreaks) {
    struct Case {
        AdvancedType type;
        bool withRewards;
        int levelAfter;
        int coinsAfter;
    };
    // The two special kinds pay the 5 coins but leave the main level at 1. The default kind moves
    // on to level 2 even without rewards, and the coins stay at 0.
    for (const Case& c :
         {Case{AdvancedType::Drakkar, true, 1, 5}, Case{AdvancedType::TheTowerOfLevels, true, 1, 5},
          Case{AdvancedType::Default, false, 2, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases share one game, so the values are reset each time. Without this the winning
        // streak would read 1, 2, 3 instead of 1 in each case.
        progress->BubblesLevel = 1;
        progress->WinningStreak = 0;
        progress->SetCurrency(0, SoftCurrencyType::Coins);
        game->LevelType = c.type;
        const std::vector<GameController::Reward> rewards = {{SoftCurrencyType::Coins, 5}};

        // A null pointer stands for a completion without rewards; the streak must move all the
        // same.
        game->CompleteBubblesLevel(c.withRewards ? &rewards : nullptr);

        EXPECT_EQ(progress->BubblesLevel, c.levelAfter);
        EXPECT_EQ(game->GetCoins(), c.coinsAfter);
        EXPECT_EQ(game->GetWinningStreakValue(), 1);
    }
}

TEST_F(LevelProgressTest, LeavingALostLevelReportsTheMovesLeftClearsTheCountersAndGoesHome) {
    struct Case {
        const char* name;
        int extraTurns;
        // The value expected in the progression end event. With 4 moves left it is 4 when no moves
        // were bought and 0 after buying 5, while the attempt event reports 4 unused steps in both
        // cases.
        int turnsLeft;
    };
    for (const Case& c : {Case{"no extra moves", 0, 4}, Case{"extra moves bought", 5, 0}}) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so that the event positions used below start from zero
        // again.
        TestSupport::AnalyticsRecorder analytics;
        EnterLevel(AdvancedType::Default, 4);
        game->LevelId = 7;
        game->Analytics_ExtraTurnsCount = c.extraTurns;
        game->Analytics_CoinsSpent_InGame = 60;
        game->Analytics_NorvanesBolt_UsedInGame = 2;
        game->Start_GameSessionTimer();
        // Seven steps of 0.5 s make 3.5 s of play, and the duration checked below is 3: the
        // unfinished second is not counted.
        TestSupport::Step(0.5f, 7);
        // This counter is static and outlives the level scene, so leaving the level has to clear
        // it explicitly.
        FieldController::DestroyBubblesCount = 12;
        ForgetSaves();

        game->QuitBubblesLevel(false);

        EXPECT_EQ(FieldController::DestroyBubblesCount, 0);
        EXPECT_EQ(progress->Analytics_LastPlayedLevelType, 0);
        EXPECT_EQ(progress->Analytics_LastPlayedLevelId, 7);
        EXPECT_TRUE(Saved());
        // The whole sequence is compared, order included. The lookups at positions 1 and 3 below
        // rely on it: the back office attempt and the progression end.
        EXPECT_EQ(analytics.Names(),
                  (std::vector<std::string>{"BackOffice/LevelSetup", "BackOffice/EventsLevelAttempts",
                                            "DevToDev/EventsLevelAttempts", "DevToDev/endProgressionEvent"}));
        const auto& attempt = analytics.Events()[1];
        EXPECT_EQ(R::Int(attempt, "UnusedSteps"), 4);
        EXPECT_EQ(R::Int(attempt, "LevelId"), 7);
        EXPECT_EQ(R::Int(attempt, "CoinsSpent"), 60);
        EXPECT_EQ(R::Int(attempt, "BoostsOnLvl"), 2);
        EXPECT_EQ(R::Int(attempt, "GoldValue"), 2 * 100);  // two NorvanesBolt at 300 / 3
        EXPECT_EQ(R::Int(attempt, "Completed"), 0);
        const auto& end = analytics.Events()[3];
        EXPECT_EQ(R::Int(end, "Spent.TurnsLeft"), c.turnsLeft);
        EXPECT_EQ(R::Int(end, "Earned.Coins"), 0);
        EXPECT_EQ(R::Int(end, "Duration"), 3);
        // The progression end carries the level id as text, whereas the attempt event above
        // carries it as a number.
        EXPECT_EQ(R::Text(end, "LevelId"), "7");

        // Counters cleared, no timer counting, and on the way back to the island.
        EXPECT_EQ(game->Analytics_UnusedStepsOnLevelEnd, 0);
        EXPECT_EQ(game->Analytics_ExtraTurnsCount, 0);
        EXPECT_EQ(game->Analytics_CoinsSpent_InGame, 0);
        EXPECT_EQ(game->Get_BoostersOnLevel(), 0);
        // Another 2 s of game time: a timer still running would have counted up again. The change
        // to the island is checked only after these frames too.
        TestSupport::Step(0.5f, 4);
        EXPECT_EQ(game->Analytics_GameSessionTimer, 0);
        EXPECT_EQ(core->SceneLoader()->CurrentSceneName, SceneNames::kIsland);
    }
}

TEST_F(LevelProgressTest, LevelEventsOfAWonLevelCarryTheGroupOnlyInAnABLevel) {
    TestSupport::AnalyticsRecorder analytics;
    // The group is stored before both calls, so the level's own flag is the only thing that
    // differs between the two reports.
    core->StorageController()->LocalSaves()->Block<ABTestData>().groupId = "B";
    EnterLevel(AdvancedType::Default, 2);
    // The step limit comes from the level settings, not from the moves left: 25 is expected
    // although the gun holds 2.
    field->LevelSettings.stepsCount = 25;
    field->LevelSettings.norvanesPower = 3;
    game->ActionOnEnd_Analytics(true);
    field->Is_AB_Level = true;
    game->ActionOnEnd_Analytics(true);

    const auto setups = analytics.Find("BackOffice", "LevelSetup");
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(R::Text(setups[0], "Abgroup"), "") << "no group goes as nothing";
    // The two events spell the key differently, `Abgroup` here and `ABGroup` in the attempt, and
    // each lookup has to match its own event.
    EXPECT_EQ(R::Text(setups[1], "Abgroup"), "B");
    EXPECT_EQ(R::Int(setups[1], "StepsLim"), 25);
    EXPECT_EQ(R::Int(setups[1], "XBoosterSpeed"), 3);
    // Without a level task the version stamps read 0 and the back office gets no date.
    const auto attempts = analytics.Find("BackOffice", "EventsLevelAttempts");
    ASSERT_EQ(attempts.size(), 2u);
    // Find returns a null pointer for a field that was not sent, which is different from a field
    // sent as 0, as in the DevToDev event below.
    EXPECT_EQ(attempts[1].Find("LevelVerDate"), nullptr);
    EXPECT_EQ(R::Text(attempts[1], "ABGroup"), "B");
    EXPECT_EQ(R::Int(analytics.Find("DevToDev", "EventsLevelAttempts")[1], "LevelVerDate"), 0);
    // ActionOnEnd_Analytics alone sends no progression end; in the tests above that event comes
    // with completing or quitting the level.
    EXPECT_TRUE(analytics.Find("DevToDev", "endProgressionEvent").empty());
}

TEST_F(LevelProgressTest, ValueHelpersForAnalytics) {
    // A NorvanesBolt price of 300 values each held one at 100; DragonsBreath at 150 values each at 50.
    progress->SetCurrency(50, SoftCurrencyType::Coins);
    progress->Boosters[static_cast<int>(BoosterType::NorvanesBolt)] = 2;
    progress->Boosters[static_cast<int>(BoosterType::DragonsBreath)] = 1;
    // Coins count at face value and boosters at their value for one piece: 50 + 2 * 100 + 1 * 50 =
    // 300.
    EXPECT_EQ(game->Get_UserCost_Analytics(), 50 + 200 + 50);

    EXPECT_EQ(game->Get_ProductBalance_ForAnalytics(RewardType::Coins), 50);
    EXPECT_EQ(game->Get_ProductBalance_ForAnalytics(RewardType::BoosterNorvanesBolt), 2);
    EXPECT_EQ(game->Get_ProductBalance_ForAnalytics(BoosterType::DragonsBreath), 1);
    // No frame is stepped before the balance is read, so the full 600 is still there.
    game->UseInfinityLives(600);
    EXPECT_EQ(game->Get_ProductBalance_ForAnalytics(RewardType::UnlimitedLives), 600);

    // Kinds without a stock are logged and read 0 rather than stopping the reward flow that asks.
    EXPECT_EQ(game->Get_ProductBalance_ForAnalytics(RewardType::Lives), 0);
    EXPECT_TRUE(log->Contains("[ERROR] rewardType is unknown: <Lives> !"));
    EXPECT_EQ(game->Get_ProductBalance_ForAnalytics(BoosterType::NorvanesPower), 0);
    EXPECT_TRUE(log->Contains("[ERROR] boosterType is unknown: <NorvanesPower> !"));
}

TEST_F(LevelProgressTest, StartingALevelNeedsAHeartOrEndlessHearts) {
    SceneManager::LoadScene(SceneNames::kIsland);
    UIMainController::Instance();  // the window templates
    // Registered after the standard templates so that the window made under this name is the
    // counting one.
    Engine::Templates::Register(UIMoreLivesPopUp::kWindowName, [](GameObject& root) {
        UITweenWindowAnimation::DressWindow(root, *root.AddComponent<CountingMoreLives>(), false, 0, 0);
    });
    // The cast holds only because the template above puts a CountingMoreLives on the window, so
    // the window must be fetched after that registration.
    auto* popup =
        static_cast<CountingMoreLives*>(UIGameController::Instance()->GetWindow<UIMoreLivesPopUp>());
    int started = 0;
    const auto start = [&] { ++started; };

    // Zero hearts on purpose: the endless flag alone has to let the level start, without opening
    // the popup.
    progress->Hearts = 0;
    progress->dayBonus_IsEndlessHearts = true;
    game->TryStartGame(start);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(popup->opens, 0);

    progress->dayBonus_IsEndlessHearts = false;
    game->TryStartGame(start);
    EXPECT_EQ(popup->opens, 1);
    EXPECT_EQ(started, 1);

    // Accepted tests the hearts again: still none offers more lives again, a heart now starts the level.
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
    EXPECT_EQ(popup->opens, 2);
    EXPECT_EQ(started, 1);
    game->TryStartGame(start);
    progress->Hearts = 1;
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
    // Two attempts were made without hearts, yet accepting adds just one start to the one from the
    // endless case.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(progress->Hearts, 1);  // hearts are taken when the level is lost or left

    // Any other result ends the attempt.
    progress->Hearts = 0;
    game->TryStartGame(start);
    // The heart arrives before the popup closes, so it is the Denied result, not a lack of hearts,
    // that keeps the level from starting.
    progress->Hearts = 1;
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
    EXPECT_EQ(started, 2);
    // One opening for each of the three attempts without hearts, plus the one repeated after
    // accepting with none.
    EXPECT_EQ(popup->opens, 4);
}

TEST_F(LevelProgressTest, StartBubbleLevelOpensTheLevelScene) {
    SceneManager::LoadScene(SceneNames::kIsland);
    game->StartBubbleLevel();
    // The scene change takes frames, so the test steps until the level is the active scene instead
    // of checking at once.
    EXPECT_TRUE(
        TestSupport::StepUntil([] { return SceneManager::GetActiveScene()->name() == SceneNames::kLevel; }));
    // The level opens on top of the island, which stays loaded beneath it.
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::kIsland));
}

TEST_F(LevelProgressTest, WithoutGroupsFromTheServerTheGroupIsEmpty) {
    // Held by reference, so the check at the end sees what InitABTesting wrote into the save
    // block.
    ABTestData& abData = core->StorageController()->LocalSaves()->Block<ABTestData>();
    abData.groupId = "old";
    abData.level = 3;
    // A precondition: with groups on offer the rest of the test would exercise another path.
    ASSERT_TRUE(core->GameServer()->ABTestGroupIds().empty());
    game->InitABTesting();
    EXPECT_EQ(game->GetABTestGroupId(), "");
    EXPECT_EQ(abData.level, 0);
}
