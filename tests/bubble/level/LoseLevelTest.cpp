/*
 * Plays a lost level on the real level HUD: the moves run out, the out-of-moves window offers free
 * moves or a paid deal, and a decline leads to the try-again window or out of the level. The
 * LoseLevel fixture starts Core with a known task, deal list and 1000 coins, and the later
 * fixtures build on it to swap the deals or to go on to the try-again window. Tests call the
 * windows' button methods directly and then step frames, since opening, closing and resuming take
 * time. They judge the result by coins, hearts, moves, saves and recorded analytics. LightMagic
 * stands apart: it runs only the placement of a deal's bubbles, on a bare field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/ExitMatch3LevelButton.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UIOutOfMovesWindow.h"
#include "bubble/level/UITryLevelAgainWindow.h"
#include "bubble/mechanics/MechanicBase.h"
#include "core/localization/Language.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/Goods.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "online/UIConnectionLostPopup.h"
#include "platform/Platform.h"
#include "store/IapController.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "store/UIPackBankPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/BankSteps.h"
#include "support/FieldTest.h"
#include "support/LevelTasks.h"
#include "support/NetworkSteps.h"
#include "support/StartedCoreFixture.h"

namespace {

using TestSupport::Step;
using Recorder = TestSupport::AnalyticsRecorder;
using MechType = Bubble::Mechanics::Base::MechType;

constexpr float kFrame = 1.0f / 60;

// A lost level on the level HUD with Core: a line of three colours, 20 moves, and a deal list of four
// (entry 0 unused; entry 3 free of coins with a NorvanesPower booster).
class LoseLevel : public StartedCoreFixture {
protected:
    // Feeds the settings bundle with the level task and the deal list. The list comes from the
    // virtual Deals(), so a derived fixture can change the deals and keep the rest of the setup.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {TestSupport::LineLevelTask(),
                {"Assets/SettingsBundles/BalanceSettings/FailDeals_Balance.asset", Deals()}};
    }
    // Each PackageIndex equals the entry's position in the list. The entries differ in price,
    // moves and boosters, so a test can tell from the window which one is on offer.
    virtual std::string Deals() const {
        return R"({"$type": "FailDealsBalance_SO", "failDeals": [
            {"PackageIndex": 0, "LightMagicalBubble": 0, "NorvanesPower": 0, "price": 0, "moves": 5},
            {"PackageIndex": 1, "LightMagicalBubble": 0, "NorvanesPower": 0, "price": 100, "moves": 5},
            {"PackageIndex": 2, "LightMagicalBubble": 3, "NorvanesPower": 0, "price": 200, "moves": 6},
            {"PackageIndex": 3, "LightMagicalBubble": 0, "NorvanesPower": 3, "price": 0, "moves": 7}]})";
    }
    // The base setup comes first because everything after it uses the started Core. The player's
    // level is set before StartSession, and the load result is asserted so that a bad task fails
    // here and not as a timeout in a test.
    void SetUp() override {
        StartedCoreFixture::SetUp();
        analytics.OpenChannel();
        scene = TestSupport::BuildFieldScene();
        field = scene.field;
        gun = scene.gun;
        session = scene.session;
        hud = &LevelHud::Build(nullptr);
        progress->BubblesLevel = 5;
        session->StartSession();
        ASSERT_EQ(field->loadResult, LevelLoadResult::Loaded);
        ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600));
        // With the free offer used up, running out of moves leads straight to the paid deals.
        // Tests of the free offer set the flag back to true.
        progress->isFreeAddMoves = false;
        // Adds the difference to the present balance, so the purse holds exactly 1000 whatever the
        // save began with: 300 coins would get 700 more. The balances expected in the tests count
        // down from this.
        game->AddCurrency(1000 - game->GetCoins(), SoftCurrencyType::Coins, "test", true);
    }
    // The moves run out; the window is open and takes a press.
    UIOutOfMovesWindow* RunOutOfMoves() {
        // No shot is fired: the counter is set to zero and the gun's event raised by hand. A
        // visible window can still refuse presses while isClicked is set, so the wait covers both.
        // Null means the window never got there, which callers must assert before using it.
        gun->SetStepsCount(0);
        gun->OnOutOfSteps.Raise();
        if (!TestSupport::StepUntil([this] { return Window() && !Window()->isClicked; }, 300)) return nullptr;
        return Window();
    }
    // A lost exit loads the island, which takes the level scene's objects on a later frame: tests end right
    // after one.
    UIOutOfMovesWindow* Window() const {
        // Gives null for a window that is hidden as well as for one that does not exist, so a null
        // result means only that nothing is showing.
        auto* window = hud->GetWindow<UIOutOfMovesWindow>();
        return window && window->IsWindowVisible() ? window : nullptr;
    }
    UITryLevelAgainWindow* TryAgain() const {
        auto* window = hud->GetWindow<UITryLevelAgainWindow>();
        return window && window->IsWindowVisible() ? window : nullptr;
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The probe file is written into the served content in both cases; the URL alone decides the
    // outcome. Offline points the probe at a loopback port that is expected to refuse the
    // connection, so no real network is needed.
    void SetOnline(bool online) {
        std::filesystem::create_directories(dataFolder->Path() / "content" / "v2-bundles");
        std::ofstream(dataFolder->Path() / "content" / "v2-bundles" / "probe.txt") << "ok";
        core->NetworkUtilities()->probeUrl =
            online ? server->BaseUrl() + "v2-bundles/probe.txt" : "http://127.0.0.1:1/";
    }

    // The scene hands out the field, gun and session, and the pointers below are plain borrowed
    // ones filled in by SetUp. Once a lost exit has removed the level's objects they dangle, so a
    // test must not step on and then use them.
    TestSupport::FieldScene scene;
    FieldController* field = nullptr;
    GunController* gun = nullptr;
    SessionAssistant* session = nullptr;
    HUDController* hud = nullptr;
    Recorder analytics;
};

// Runs out of moves four times in one attempt. The offers are entries 1, 2, 3 and 3 again, so the
// index stops at the end of the list instead of running past it.
TEST_F(LoseLevel, EachPaidDealOfAnAttemptTakesTheNextEntryAndTheLastRepeats) {
    struct Offer {
        int entry;
        std::string price;
        bool first;
        std::string lightMagic;  // "" hidden
        std::string power;
        int coinsAfter;
    };
    // The purse goes 1000 - 100 = 900, then 900 - 200 = 700, and stays at 700 for the two offers
    // priced 0.
    const Offer offers[] = {{1, "100", true, "", "", 900},
                            {2, "200", false, "X3", "", 700},
                            {3, "0", false, "", "X3", 700},  // a price of 0 keeps the template's text
                            {3, "0", false, "", "X3", 700}};
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.entry);
        UIOutOfMovesWindow* window = RunOutOfMoves();
        ASSERT_TRUE(window);
        // While the window is open, failNumber is the index of the entry on offer.
        EXPECT_EQ(session->failNumber, offer.entry);
        EXPECT_FALSE(Shown(window->freeButton));
        EXPECT_TRUE(Shown(window->costButton));
        EXPECT_EQ(window->CoinsCount->text(), offer.price);
        EXPECT_EQ(Shown(window->firstDiel), offer.first);
        EXPECT_EQ(Shown(window->moreThenFirsDiel), !offer.first);
        EXPECT_EQ(Shown(window->lightMagicBubble) ? window->lightMagicBubbleCount->text() : "",
                  offer.lightMagic);
        EXPECT_EQ(Shown(window->norvanesPower) ? window->norvanesPowerCount->text() : "", offer.power);
        ASSERT_EQ(window->levelTasksContainer->transform().childCount(), 1) << "one goal row";
        const auto* row = window->levelTasksContainer->transform()
                              .GetChild(0)
                              ->gameObject()
                              .GetComponent<UICollectTaskInfo>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Counter->text(), std::to_string(field->BubblesCount())) << "the bubbles left";
        window->ButtonPlayAction();
        EXPECT_EQ(game->GetCoins(), offer.coinsAfter);
        EXPECT_GT(gun->StepsCount(), 0);
        // The level resumes some time after the press. Running out again before that would find
        // the session still out of moves and perhaps the old window still showing.
        ASSERT_TRUE(TestSupport::StepUntil([this] { return !session->isOutOfMoves; }, 300));
        EXPECT_TRUE(field->isFieldReady());
        EXPECT_EQ(Window(), nullptr);
    }
    // This counter holds coins, not moves: 100 + 200 + 0 + 0 = 300.
    EXPECT_EQ(game->Analytics_StepsPurchased_InGame, 300);
    EXPECT_EQ(game->Analytics_ExtraTurnsCount, 20);
    EXPECT_EQ(game->Analytics_AddSteps, 4);
    EXPECT_EQ(analytics.Find("BackOffice", "CurrencySpent").size(), 2u) << "none for a price of 0";

    // The retry takes failNumber back to 0, and the next time the moves run out it becomes 1, so
    // the offer is entry 1 again and not entry 3.
    session->RetrySession();
    ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600));
    UIOutOfMovesWindow* window = RunOutOfMoves();
    ASSERT_TRUE(window);
    EXPECT_EQ(session->failNumber, 1) << "a retry starts the deals again";
    EXPECT_TRUE(Shown(window->firstDiel));
}

// The second press comes in the same frame as the first. The remaining 900 coins would cover entry
// 2 at 200, so a press that got through would show as 700 coins and a second set of events.
TEST_F(LoseLevel, APaidDealIsCountedOnceForADoubleAcceptWithItsEvents) {
    UIOutOfMovesWindow* window = RunOutOfMoves();
    ASSERT_TRUE(window);
    window->ButtonPlayAction();
    window->ButtonPlayAction();
    EXPECT_EQ(game->GetCoins(), 900);
    // Accepting the deal moves the index on at once, before the moves run out again.
    EXPECT_EQ(session->failNumber, 2);
    const auto spent = analytics.Find("BackOffice", "CurrencySpent");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(Recorder::Text(spent[0], "ItemId"), "outofbubbles_refill");
    EXPECT_EQ(Recorder::Int(spent[0], "CurrencySpent"), 100);
    EXPECT_EQ(Recorder::Int(spent[0], "CurrencyBalance"), 900);
    const auto purchase = analytics.Find("DevToDev", "inAppPurchase");
    ASSERT_EQ(purchase.size(), 1u);
    EXPECT_EQ(Recorder::Int(purchase[0], "Amount"), 5);
    int moves = 0;
    // Other currency changes can raise the same event, so only those with this deal's trigger are
    // counted.
    for (const auto& event : analytics.Find("BackOffice", "EventsProductMovement"))
        if (Recorder::Text(event, "TriggerId") == "outofbubbles_refill") {
            ++moves;
            EXPECT_EQ(Recorder::Text(event, "Action"), "spend");
            EXPECT_EQ(Recorder::Int(event, "ProductAmount"), 100);
        }
    EXPECT_EQ(moves, 1);
}

// Taking the free moves clears the flag in the save, costs nothing and still counts as 5 extra
// turns. The second time the moves run out in the same attempt, the paid button takes the free
// one's place.
TEST_F(LoseLevel, TheFreeMovesAreOfferedOncePerSave) {
    progress->isFreeAddMoves = true;
    UIOutOfMovesWindow* window = RunOutOfMoves();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Shown(window->freeButton));
    EXPECT_FALSE(Shown(window->costButton));
    window->ButtonPlayAction();
    EXPECT_EQ(gun->StepsCount(), 5);
    EXPECT_FALSE(progress->isFreeAddMoves);
    EXPECT_EQ(game->GetCoins(), 1000);
    EXPECT_EQ(game->Analytics_ExtraTurnsCount, 5);
    ASSERT_TRUE(TestSupport::StepUntil([this] { return !session->isOutOfMoves; }, 300));
    window = RunOutOfMoves();
    ASSERT_TRUE(window);
    EXPECT_FALSE(Shown(window->freeButton));
    EXPECT_TRUE(Shown(window->costButton));
}

// Free moves make the field ready before the window has finished closing, so the player can shoot
// ahead of the window's own resume step. That late step must not mark the field ready while the
// shot's turn is running.
TEST_F(LoseLevel, AShotOnTheFreeMovesBeforeTheWindowsResumeKeepsTheFieldBusyUntilItsTurnEnds) {
    progress->isFreeAddMoves = true;
    UIOutOfMovesWindow* window = RunOutOfMoves();
    ASSERT_TRUE(window);
    // The reference turns empty when the window object is destroyed, which a raw pointer could not
    // show.
    const Engine::Ref<UIOutOfMovesWindow> open(window);
    window->ButtonPlayAction();
    EXPECT_TRUE(field->isFieldReady()) << "the free moves resume play at once";
    // The window closes; its resume step comes half a second later, while this shot flies.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !open; }, 300));
    // Twenty frames are about 0.33 s, short of the half second, so the shot below is fired before
    // the resume step comes.
    Step(kFrame, 20);
    ASSERT_TRUE(field->isFieldReady());
    gun->isAIMing = true;
    gun->AIM({0, 10});
    ASSERT_TRUE(gun->targetItemPos);
    gun->RegularInput();
    ASSERT_TRUE(field->isTurnRunning);
    // The field could be ready for a single frame in mid-turn and busy again by its end. The flag
    // is therefore updated on each step, before the check that ends the wait, and stays set once
    // raised.
    bool readyInTurn = false;
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] {
            readyInTurn = readyInTurn || (field->isTurnRunning && field->isFieldReady());
            return !field->isTurnRunning;
        },
        600));
    EXPECT_FALSE(readyInTurn) << "a second shot could be fired into a slot the first one takes";
    EXPECT_TRUE(TestSupport::StepUntil([&] { return field->isFieldReady(); }, 600));
    EXPECT_FALSE(session->isOutOfMoves);
    EXPECT_EQ(gun->StepsCount(), 4);
}

// SetUp has cleared the free-moves flag, so here the free button comes from the direct start
// alone. The close button is given 30 frames, half a second, to take effect, and the same window
// must still be showing.
TEST_F(LoseLevel, ADirectStartOnlyAddsFreeMovesAndCannotBeDeclined) {
    session->IsDirectStart = true;
    UIOutOfMovesWindow* window = RunOutOfMoves();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Shown(window->freeButton));
    EXPECT_FALSE(Shown(window->costButton));
    window->CloseWindowByButton();
    Step(kFrame, 30);
    ASSERT_EQ(Window(), window);
    window->ButtonPlayAction();
    EXPECT_EQ(gun->StepsCount(), 5);
    EXPECT_FALSE(progress->isFreeAddMoves);  // the fixture's save had used it already
    EXPECT_EQ(game->Analytics_AddSteps, 0);
}

// Fifty coins do not cover entry 1 at 100. The offline round has to come first: it leaves the
// window open, and the online round presses that same window instead of running out of moves
// again.
TEST_F(LoseLevel, TooFewCoinsOpenTheBankOnlineAndTheConnectionLostPopupOffline) {
    game->AddCurrency(50 - game->GetCoins(), SoftCurrencyType::Coins, "test", true);
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        SetOnline(online);
        UIOutOfMovesWindow* window = online ? Window() : RunOutOfMoves();
        ASSERT_TRUE(window);
        window->ButtonPlayAction();
        const Engine::Ref<UIBankLoadingWindow> busy(hud->GetWindow<UIBankLoadingWindow>());
        ASSERT_TRUE(busy && busy->IsWindowVisible());
        ASSERT_TRUE(TestSupport::StepUntilBankOrConnectionLost(*hud));
        // One more step lets the closed busy window be destroyed, which empties the reference held
        // above.
        Step();
        EXPECT_FALSE(busy) << "the level's busy window goes with its close";
        EXPECT_EQ(game->GetCoins(), 50);
        EXPECT_EQ(session->failNumber, 1);
        if (!online) {
            auto* lost = hud->GetWindow<UIConnectionLostPopup>();
            EXPECT_EQ(lost->type, EnternetChekingType::Bank);
            EXPECT_EQ(Window(), window) << "the window stays";
            EXPECT_FALSE(window->isClicked) << "and takes a press again";
            lost->TryCloseWindowByEscapeButton();
            Step(kFrame, 30);
            continue;
        }
        Step(0.5f, 4);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_TRUE(session->isOutOfMoves) << "the level waits for the bank";
        EXPECT_FALSE(field->isFieldReady());
        EXPECT_EQ(core->IapController()->CurrentSourceTypeID, "bubble_main");
        // The balance is now 550. When the bank closes, the out-of-moves window comes back by
        // itself with entry 1 still on offer, and paying 100 leaves 450.
        game->AddCurrency(500, SoftCurrencyType::Coins, "test", true);
        hud->bankPopup->CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([this] { return Window() && !Window()->isClicked; }, 120));
        Window()->ButtonPlayAction();
        EXPECT_EQ(game->GetCoins(), 450);
    }
}

// Declining does not end the attempt: the heart goes when the try-again window opens, and the
// field stays blocked behind it. The first retry press comes too early and is ignored; the one
// after 2 more seconds restarts the level with 20 moves and failNumber at 0.
TEST_F(LoseLevel, DeclineWithHeartsOpensTryAgainAndKeepsTheLevelOutOfMoves) {
    const int before = game->GetHearts();
    UIOutOfMovesWindow* window = RunOutOfMoves();
    ASSERT_TRUE(window);
    window->CloseWindowByButton();
    Step(0.5f, 2);
    EXPECT_EQ(Window(), nullptr);
    ASSERT_TRUE(TryAgain());
    EXPECT_EQ(game->GetHearts(), before - 1) << "the try-again window takes the heart";
    EXPECT_TRUE(session->isOutOfMoves);
    EXPECT_FALSE(field->isFieldReady());
    TryAgain()->ButtonRetryAction();
    EXPECT_TRUE(TryAgain()) << "retry waits for the pig";
    Step(0.5f, 4);
    TryAgain()->ButtonRetryAction();
    Step(0.5f, 2);
    EXPECT_EQ(TryAgain(), nullptr);
    EXPECT_EQ(session->failNumber, 0);
    EXPECT_EQ(gun->StepsCount(), 20) << "the level again from its start";
}

// The try-again window, reached by declining the out-of-moves window.
class TryAgainWindow : public LoseLevel {
protected:
    // Installs a desktop video bridge with the "default" placement ready and ads allowed. The
    // fixture shares ownership of the bridge, so a test can choose whether a video rewards and
    // read which ones were shown.
    void SetUp() override {
        LoseLevel::SetUp();
        Platform::SetCrossvaneBridge(video);
        video->MakeReady("default");
        progress->ADS_isCanShow = true;
    }
    // Null means either that the out-of-moves window never opened or that no try-again window is
    // showing one second after the decline.
    UITryLevelAgainWindow* Decline() {
        UIOutOfMovesWindow* window = RunOutOfMoves();
        if (!window) return nullptr;
        window->CloseWindowByButton();
        Step(0.5f, 2);
        return TryAgain();
    }
    // Past the pig's appear animation: retry takes a press.
    void WaitForPig() { Step(0.5f, 4); }

    std::shared_ptr<Platform::DesktopCrossvaneBridge> video =
        std::make_shared<Platform::DesktopCrossvaneBridge>();
};

// One heart is left before the decline, and opening the try-again window takes it. Retry then has
// nothing to pay with, so it leaves the level as lost instead of restarting it.
TEST_F(TryAgainWindow, WithTheLastHeartRetryLeavesForTheIsland) {
    while (game->GetHearts() > 1) game->TrySubstractHeart();
    UITryLevelAgainWindow* window = Decline();
    ASSERT_TRUE(window);
    EXPECT_EQ(game->GetHearts(), 0);
    EXPECT_TRUE(Shown(window->heartCircle));
    EXPECT_EQ(window->livesLabel->text(), Language::Get("LosePopup.Description1", "UI"));
    window->ButtonRetryAction();
    EXPECT_TRUE(TryAgain()) << "retry waits for the pig";
    WaitForPig();
    progress->WinningStreak = 2;
    // Forgets earlier saves so that Saved() answers for the exit alone.
    ForgetSaves();
    window->ButtonRetryAction();
    EXPECT_TRUE(Saved()) << "left as lost";
    EXPECT_EQ(progress->WinningStreak, 0);
    EXPECT_EQ(game->GetHearts(), 0);
}

TEST_F(TryAgainWindow, EndlessHeartsTakeNoHeartOfferNoVideoAndLeavingEndsTheStreak) {
    game->UseInfinityLives(3600);
    const int hearts = game->GetHearts();
    UITryLevelAgainWindow* window = Decline();
    ASSERT_TRUE(window);
    EXPECT_EQ(game->GetHearts(), hearts);
    EXPECT_FALSE(Shown(window->heartCircle));
    EXPECT_EQ(window->livesLabel->text(), Language::Get("LosePopup.DescriptionInfinity", "UI"));
    Step(0.5f, 4);
    EXPECT_FALSE(Shown(window->_objectHeartAndButton));
    progress->WinningStreak = 4;
    window->CloseWindowByButton();
    EXPECT_EQ(progress->WinningStreak, 0);
}

// Main and tower levels show the session's number, a bandit level shows one more (5 gives 6), and
// drakkar and market levels show the number together with the count of 12. The window is reopened
// for each type because the title is set on opening.
TEST_F(TryAgainWindow, TheTitleFollowsTheLevelKind) {
    game->CurrentAdvancedLevelsCount = 12;
    const std::string level = Language::Get("PauseInBS.Title.Level", "UI");
    const std::string advanced = Language::Get("AnvancedGoalsPopup.Title", "UI");
    struct Case {
        AdvancedType type;
        std::string title;
    };
    const Case cases[] = {{AdvancedType::Default, Engine::Text::Format(level, 5)},
                          {AdvancedType::TheTowerOfLevels, Engine::Text::Format(level, 5)},
                          {AdvancedType::Bandit, Engine::Text::Format(level, 6)},
                          {AdvancedType::Drakkar, Engine::Text::Format(advanced, 5, 12)},
                          {AdvancedType::Market, Engine::Text::Format(advanced, 5, 12)}};
    session->levelNumber = 5;
    for (const Case& c : cases) {
        session->type = c.type;
        auto* window = hud->GetWindow<UITryLevelAgainWindow>();
        window->OpenWindow();
        EXPECT_EQ(window->levelNum->text(), c.title) << static_cast<int>(c.type);
        window->CloseWindow();
        Step(0.5f, 2);
    }
}

// The time of the next offer is kept in the progress and not in the window, so a retry and a new
// window still find the offer hidden. Moving the test clock one second past the delay brings it
// back in the window that is already open.
TEST_F(TryAgainWindow, AWatchedVideoGivesAHeartAndHidesTheOfferForAnHourAcrossWindows) {
    SetOnline(true);
    UITryLevelAgainWindow* window = Decline();
    ASSERT_TRUE(window);
    Step(0.5f, 3);
    ASSERT_TRUE(Shown(window->_objectHeartAndButton));
    const int hearts = game->GetHearts();
    window->WatchVideo();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return !video->shown.empty(); }, 600));
    EXPECT_EQ(video->shown.front(), "default");
    EXPECT_TRUE(core->IsWatchADS_TryLevelAgain);
    Step(0.1f, 21);
    EXPECT_EQ(game->GetHearts(), hearts + 1);
    EXPECT_FALSE(core->IsWatchADS_TryLevelAgain);
    EXPECT_FALSE(Shown(window->_objectHeartAndButton));
    const int now = DateTimeUtils::GetCurrentTime();
    EXPECT_EQ(progress->ADS_TryLevelAgain_TimeToNextWatchReady,
              now + UITryLevelAgainWindow::DELAY_BETWEEN_ADS);
    const auto ads = analytics.Find("BackOffice", "Ad");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(Recorder::Text(ads[0], "RewardType"), "Hearts");
    EXPECT_EQ(Recorder::Text(ads[0], "SourceTypeId"), "LoseLevel");
    EXPECT_EQ(Recorder::Int(ads[0], "End"), 1);

    WaitForPig();
    window->ButtonRetryAction();
    ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600));
    window = Decline();
    ASSERT_TRUE(window);
    Step(0.5f, 3);
    EXPECT_FALSE(Shown(window->_objectHeartAndButton)) << "within the hour";
    clock->AdvanceSeconds(UITryLevelAgainWindow::DELAY_BETWEEN_ADS + 1);
    Step(0.5f, 3);
    EXPECT_TRUE(Shown(window->_objectHeartAndButton));
}

TEST_F(TryAgainWindow, AFailedVideoGivesNothingAndNoConnectionOpensThePopup) {
    video->rewarded = false;
    SetOnline(true);
    UITryLevelAgainWindow* window = Decline();
    ASSERT_TRUE(window);
    const int hearts = game->GetHearts();
    // This recorder hides the fixture's member of the same name, so the lookups below read from
    // it.
    TestSupport::AnalyticsRecorder analytics;
    window->WatchVideo();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return !video->shown.empty(); }, 600));
    Step(0.1f, 42);  // the video, then the wait for a late reward
    EXPECT_EQ(game->GetHearts(), hearts);
    EXPECT_FALSE(core->IsWatchADS_TryLevelAgain);
    EXPECT_FALSE(window->_isWatchAdsClicked);
    const auto ads = analytics.Find("BackOffice", "Ad");
    ASSERT_EQ(ads.size(), 1u) << "one event per video";
    EXPECT_EQ(Recorder::Int(ads[0], "End"), 0);
    EXPECT_EQ(Recorder::Text(ads[0], "RewardType"), "None");
    EXPECT_EQ(Recorder::Int(ads[0], "Reward"), 0);
    EXPECT_EQ(Recorder::Text(ads[0], "SourceTypeId"), "LoseLevel");

    // The second press works only because the failed video has reset _isWatchAdsClicked. Offline
    // the request ends at the popup, so the bridge's count stays at 1.
    SetOnline(false);
    window->WatchVideo();
    ASSERT_TRUE(TestSupport::StepUntilNetwork(
        [&] {
            auto* popup = hud->GetWindow<UINoInternetConnectionForAdsPopup>();
            return popup && popup->IsWindowVisible();
        },
        600));
    EXPECT_FALSE(window->_isWatchAdsClicked);
    EXPECT_EQ(video->shown.size(), 1u);
}

// Pressing a booster has three outcomes: with none owned it opens the bank, with some owned it
// selects the booster, and while locked it selects nothing. The player is at level 5 here, and the
// try-again window stays open under the bank.
TEST_F(TryAgainWindow, AnUnlockedBoosterWithNoneOwnedOpensTheBankOverTheWindow) {
    UITryLevelAgainWindow* window = Decline();
    ASSERT_TRUE(window);
    ASSERT_FALSE(game->IsBoosterLocked(BoosterType::WindFlow));
    ASSERT_TRUE(TestSupport::StepUntilStoreUp());
    window->OnBoosterButtonClick(BoosterType::WindFlow);
    EXPECT_TRUE(hud->bankPopup->IsWindowVisible());
    EXPECT_EQ(TryAgain(), window);
    game->AddBooster(BoosterType::WindFlow, 2);
    hud->bankPopup->CloseWindow();
    Step(0.5f, 2);
    window->OnBoosterButtonClick(BoosterType::WindFlow);
    EXPECT_TRUE(game->IsBoosterSelected(BoosterType::WindFlow));
    window->OnBoosterButtonClick(BoosterType::NorvanesBolt);  // locked below level 8
    EXPECT_FALSE(game->IsBoosterSelected(BoosterType::NorvanesBolt));
    WaitForPig();
    window->ButtonRetryAction();
    EXPECT_FALSE(game->IsBoosterSelected(BoosterType::WindFlow)) << "cleared on close";
}

// Every lost exit ends the winning streak before the save; no heart beyond the attempt's is taken.
class LostExit : public TryAgainWindow, public testing::WithParamInterface<int> {};

// The parameter picks the exit: 0 leaves from the try-again window, 1 uses the exit button during
// play, 2 declines with no hearts, and 3 retries after the last heart is gone.
TEST_P(LostExit, EndsTheWinningStreak) {
    const int exit = GetParam();
    if (exit == 2)
        while (game->GetHearts() > 0) game->TrySubstractHeart();
    if (exit == 3)
        while (game->GetHearts() > 1) game->TrySubstractHeart();
    if (exit != 1 && exit != 2) {
        ASSERT_TRUE(Decline());
        WaitForPig();
    } else if (exit == 2) {
        ASSERT_TRUE(RunOutOfMoves());
    }
    // Read after the decline, which has already taken the attempt's heart. In case 3 the count
    // goes from 1 to 0 before this line and must still be 0 after the exit.
    const int hearts = game->GetHearts();
    progress->WinningStreak = 3;
    ForgetSaves();
    switch (exit) {
        case 0:
            TryAgain()->CloseWindowByButton();
            break;
        case 1:
            Engine::GameObject::Create("Exit")->AddComponent<ExitMatch3LevelButton>()->ExitLevel();
            break;
        case 2:
            Window()->CloseWindowByButton();
            break;
        default:
            TryAgain()->ButtonRetryAction();
    }
    // Checked without stepping a frame, while the level's objects still exist.
    EXPECT_EQ(progress->WinningStreak, 0);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(game->GetHearts(), hearts);
}

// Leave, the exit button, declining with no heart, retry after the last heart.
INSTANTIATE_TEST_SUITE_P(Exits, LostExit, testing::Values(0, 1, 2, 3));

// Bad deal lists: decline (and the free offer when due) only, logged.
class LoseLevelBadDeals : public LoseLevel, public testing::WithParamInterface<const char*> {
protected:
    std::string Deals() const override { return GetParam(); }
};

// With no usable deal the window still opens, but a press on play is harmless to the purse: the
// 1000 coins stay. Declining still leads to the try-again window, so the player is not stuck.
TEST_P(LoseLevelBadDeals, HideTheCostButtonAndTakeNoCoin) {
    UIOutOfMovesWindow* window = RunOutOfMoves();
    ASSERT_TRUE(window);
    EXPECT_FALSE(Shown(window->costButton));
    EXPECT_FALSE(Shown(window->freeButton));
    EXPECT_TRUE(log->ContainsSubstring("[x] UIOutOfMovesWindow >> no deal to offer"));
    window->ButtonPlayAction();
    EXPECT_EQ(game->GetCoins(), 1000);
    window->CloseWindowByButton();
    Step(0.5f, 2);
    EXPECT_TRUE(TryAgain());
}

// The first offer is entry 1. The first list has no entries, the second ends at entry 0, and the
// third has an entry 1 that asks 10 coins for 0 moves.
INSTANTIATE_TEST_SUITE_P(
    Lists, LoseLevelBadDeals,
    testing::Values(
        R"({"$type": "FailDealsBalance_SO"})",
        R"({"$type": "FailDealsBalance_SO", "failDeals": [{"price": 0, "moves": 5}]})",
        R"({"$type": "FailDealsBalance_SO", "failDeals": [{"moves": 5}, {"price": 10, "moves": 0}]})"));

// The light magic bubbles of a paid deal on a field of its own.
class LightMagic : public TestSupport::FieldTest {
protected:
    void BeforeField() override { TestSupport::RegisterEffects({Bubble::EffectsEnum::Orb_appear}); }
    int LightMagicCells() const {
        int count = 0;
        // A cell can be without a current mechanic, so that is checked before its id is read.
        for (FieldItem* cell : field->GetAllItems())
            if (cell->CurrentMech() && cell->CurrentMech()->MechanicId() == MechType::LightMagicalBubble)
                ++count;
        return count;
    }
    // Runs the placement; the seconds until its completion.
    float Place(const ExtraBundle* bundle) {
        bool done = false;
        session->SetLightMagicBubbles(bundle, [&done] { done = true; });
        float seconds = 0;
        // Stops after 5 s of stepped time, so a completion that never comes shows as a wrong
        // duration and not as a hang. Time is counted in whole frames, which is why the tests
        // allow a difference of two.
        while (!done && seconds < 5) {
            Step(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }
    static ExtraBundle Bundle(int lightMagic) {
        ExtraBundle bundle;
        bundle.LightMagicalBubble = lightMagic;
        return bundle;
    }
    void AddBlast(int line, int row) {
        AddCell(line, row, {Bubble::Mechanics::Logic::MechanicBase::Create("HorizontalLineBlast")});
    }
};

// The bubbles turn one after another, each with its own sound, so the time is three turn intervals
// plus the closing wait. The blast in the same line is no candidate and keeps its mechanic.
TEST_F(LightMagic, ThreeOfFiveCandidatesTurnSeparatelyAndCompleteHalfASecondAfterTheLast) {
    for (int row = 0; row < 5; ++row) AddBubble(0, row, 1);
    AddBlast(0, 5);
    const ExtraBundle bundle = Bundle(3);
    const float seconds = Place(&bundle);
    EXPECT_EQ(LightMagicCells(), 3);
    EXPECT_EQ(field->GetItemByIds(0, 5)->CurrentMech()->MechanicId(), MechType::HorizontalLineBlast);
    EXPECT_EQ(Sounds("AdditionalAppear"), 3);
    EXPECT_NEAR(seconds, 3 * SessionAssistant::kLightMagicSeconds + SessionAssistant::kLightMagicEndSeconds,
                2 * kFrame);
}

// Too few candidates do not make up the full number: one bubble turns and one is added in the free
// cell next to it, giving 2 and not 3.
TEST_F(LightMagic, OneCandidateForThreeTurnsAndAddsOneBesideIt) {
    AddBubble(0, 0, 1);
    const ExtraBundle bundle = Bundle(3);
    Place(&bundle);
    EXPECT_EQ(LightMagicCells(), 2);
    ASSERT_TRUE(field->GetItemByIds(0, 1));
    EXPECT_EQ(field->GetItemByIds(0, 1)->CurrentMech()->MechanicId(), MechType::LightMagicalBubble);
}

// With only blasts on the field, both bubbles are added on free cells, one of them at (0, 1).
// Asking for 50 exceeds the free cells, so nothing is placed, not even part of it, and the count
// stays at 2.
TEST_F(LightMagic, NoCandidateAddsAllOnFreeCellsOrNone) {
    AddBlast(0, 0);
    AddBlast(0, 5);
    const ExtraBundle two = Bundle(2);
    Place(&two);
    EXPECT_EQ(LightMagicCells(), 2);
    EXPECT_TRUE(field->GetItemByIds(0, 1));
    const ExtraBundle many = Bundle(50);
    Place(&many);
    EXPECT_EQ(LightMagicCells(), 2) << "fewer free cells than bubbles: none added";
}

// A null bundle is valid input: the field is left alone, yet the completion still runs, so
// whatever waits for it goes on.
TEST_F(LightMagic, NoBundleOnlyWaitsHalfASecond) {
    AddBubble(0, 0, 1);
    EXPECT_NEAR(Place(nullptr), SessionAssistant::kLightMagicEndSeconds, 2 * kFrame);
    EXPECT_EQ(LightMagicCells(), 0);
}

}  // namespace
