/*
 * Drives the island's HUD and popup windows by button presses, stepped frames and a clock moved by
 * hand, then checks which windows open, close or stay and what their labels say. The fixture
 * brings the game to the island first, and its tests then work on the shared hud, progress and
 * game. A window normally goes through three stages here: it is fetched from the registry, opened,
 * and stepped until its animation ends. Two pieces of shared state decide many results: the
 * registry order that CloseAllOpenedWindow walks, and the IsOpeningByButton guard that stops a
 * second HUD button from opening a window.
 */
#include <gtest/gtest.h>
#include <functional>

#include <string>
#include <utility>
#include <vector>

#include "bubble/level/UIBubbleTaskWindow.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "economy/UILivesFullPopup.h"
#include "economy/UIMoreLivesPopUp.h"
#include "economy/UIRunesPopup.h"
#include "economy/UIThanxForWatching.h"
#include "engine/GameObject.h"
#include "events/UIBanditRewardPopup.h"
#include "events/UIChestReward.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UIEndlessLivesPopup.h"
#include "online/UIUpdatePosterPopup.h"
#include "platform/Platform.h"
#include "store/CrossPromoSettings.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UIPackBankPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/BankSteps.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "tutorial/FUEManager.h"
#include "tutorial/FUESystem.h"
#include "ui/HeartsLabels.h"
#include "ui/UICurrencyController.h"
#include "ui/UISettingsWindow.h"
#include "ui/UITweenWindowAnimation.h"

namespace {

// A window whose close completes at once and takes it out of the island's registry.
class SelfDestroyingWindow : public UIBaseWindow {
public:
    using UIBaseWindow::CloseWindow;
    // The base close runs first, while the window is still registered. The removal then happens
    // inside the caller's walk over the registry, which is the situation the test needs.
    void CloseWindow() override {
        UIBaseWindow::CloseWindow();
        UIGameController::Instance()->DestroyWindow<SelfDestroyingWindow>();
    }
};

}  // namespace

class IslandWindowsTest : public IslandFixture {
protected:
    // The order matters: the base fixture is set up first, then the island is reached, then the
    // store is waited for. The game pointer is taken last and is not owned here.
    void SetUp() override {
        IslandFixture::SetUp();
        // A fatal failure inside a helper returns from that helper alone. The wrapper ends SetUp
        // as well, so no test body runs without an island.
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        ASSERT_TRUE(TestSupport::StepUntilStoreUp());
        game = core->GameController();
    }
    // Steps until the opening animation has ended, because a window that is still animating would
    // stop the back key's walk. A timeout is reported but does not end the test, and the window is
    // returned either way.
    template <class T>
    T* Open() {
        T* window = hud->GetWindow<T>();
        window->OpenWindow();
        EXPECT_TRUE(TestSupport::StepUntil([&] { return window->IsWindowCompletelyOpen(); }));
        return window;
    }
    // True as soon as a close has begun, without waiting for its animation. It is also true for a
    // window that was never opened, so it says something only after an earlier open.
    static bool Closing(const UIBaseWindow* window) { return !window->IsWindowVisible(); }

    // Opened as its HUD button does, the window shows its title (shipped in the "UI" sheet) first, and its
    // "Close" button closes it: the HUD's guard released where `releases`, the window destroyed once closed
    // where `destroyed`.
    template <class T>
    void ExpectTitleAndClose(const char* titleKey, bool releases, bool destroyed) {
        SCOPED_TRACE(T::kWindowName);
        // Open goes through the registry and not through a HUD button, so the guard is raised by
        // hand to give the close something to release.
        hud->IsOpeningByButton = true;
        // A Ref and not a raw pointer, since the window may be destroyed below and the Ref then
        // reads as null.
        const Engine::Ref<T> window(Open<T>());
        const auto* title = window->gameObject().template GetComponentInChildren<Engine::UI::Text>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), Language::Get(titleKey, "UI"));
        // A lookup that merely handed back its key would satisfy the check above too; this one
        // rules that out.
        EXPECT_NE(title->text(), titleKey);
        ASSERT_TRUE(TestSupport::Press(window->gameObject(), "Close"));
        EXPECT_FALSE(window->IsWindowVisible());
        // Checked before any step: the guard falls when the close begins, not when its animation
        // ends.
        EXPECT_EQ(hud->IsOpeningByButton, !releases);
        // Half a second lets the closing animation finish, and the extra frame lets a destruction
        // asked for at its end take effect.
        TestSupport::Step(0.5f);
        TestSupport::Step();
        EXPECT_EQ(window.Get() == nullptr, destroyed);
        // Lowered whatever the result, so that one failing window does not disturb the next call.
        hud->IsOpeningByButton = false;
    }

    GameController* game = nullptr;
};

TEST_F(IslandWindowsTest, TheBackKeyClosesEveryVisibleWindowButRewardsAndWaitsForAnimations) {
    // Only hidden windows (the first checks made some): nothing to close, so the caller opens the quit popup.
    EXPECT_EQ(hud->GetOpenedWindowsCount(), 0);
    EXPECT_FALSE(hud->CloseAllOpenedWindow());

    // The walk goes in registry order: the daily bonus popup first.
    auto* dailyBonus = Open<UIDailyBonusNewPopup>();
    // Its connection check's spinner goes with the server's answer; until then the walk would wait for it.
    auto* spinner = hud->GetWindow<UIBankLoadingWindow>();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return spinner->IsWindowCompletelyClosed(); }));
    auto* runes = Open<UIRunesPopup>();
    // With this flag up the walk stops at the daily bonus popup. The call still returns true, so
    // the key counts as used, and the runes popup later in the order stays open too.
    dailyBonus->isRewardOpening = true;
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_TRUE(dailyBonus->IsWindowCompletelyOpen());
    EXPECT_TRUE(runes->IsWindowCompletelyOpen());

    dailyBonus->isRewardOpening = false;
    // One call now closes both windows: the walk does not end at the first window it closes.
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_TRUE(Closing(dailyBonus));
    EXPECT_TRUE(Closing(runes));
    // A visible window still animating stops the walk.
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    TestSupport::Step(0.5f);

    // A reward popup eats the key: nothing after it is closed either.
    auto* reward = Open<UIChestReward>();
    // The runes popup is removed and made again so that it is registered after the reward popup.
    // In its old place the walk could reach and close it before meeting the reward.
    hud->DestroyWindow<UIRunesPopup>();
    TestSupport::Step();
    runes = Open<UIRunesPopup>();
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_TRUE(reward->IsWindowCompletelyOpen());
    EXPECT_TRUE(runes->IsWindowCompletelyOpen());
}

TEST_F(IslandWindowsTest, EveryRewardWindowKeepsTheBackKey) {
    // Functions and not ready windows, so that each reward is opened in its own turn. With several
    // open at once, the first would stop the walk and the others would go unchecked.
    const std::vector<std::function<UIBaseWindow*()>> rewards = {
        [this] { return Open<UIChestReward>(); },
        [this] { return Open<UIThanxForWatching>(); },
        [this] { return Open<UITowerOfLevelsRewardPopup>(); },
        [this] { return Open<UIBanditRewardPopup>(); },
        [this] { return Open<UISailingRewardPopup>(); },
    };
    for (const auto& open : rewards) {
        UIBaseWindow* reward = open();
        EXPECT_TRUE(hud->CloseAllOpenedWindow());
        EXPECT_TRUE(reward->IsWindowCompletelyOpen()) << reward->gameObject().name();
        // Closed directly, since the back key has just been shown to leave it open.
        reward->CloseWindow();
        TestSupport::Step(0.5f);
        // A close may start a tutorial (the magic chest's): its steps are ended as a player would.
        EXPECT_TRUE(TestSupport::StepUntil([] {
            // Asked for again on each step, and a missing manager counts as no tutorial. The loop
            // must wait here because an active tutorial makes CloseAllOpenedWindow return false,
            // which would fail the next round.
            const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager();
            return !tutorial || !tutorial->IsActive;
        }));
    }
}

TEST_F(IslandWindowsTest, DuringATutorialTheBackKeyClosesNothing) {
    auto* runes = Open<UIRunesPopup>();
    // Raised after the popup is fully open, so an open window is there to be closed. The result is
    // false, unlike with a reward window, where the key is kept but reported as used.
    FUE::FUESystem::FUEManager()->IsActive = true;  // the island's own step engine
    EXPECT_FALSE(hud->CloseAllOpenedWindow());
    EXPECT_TRUE(runes->IsWindowCompletelyOpen());
}

TEST_F(IslandWindowsTest, TheSettingsWindowClosesItsOpenNamePanelFirst) {
    auto* settings = Open<UISettingsWindow>();
    settings->OnSwitchChangeName();
    ASSERT_TRUE(settings->ChangeNameMenu->gameObject().activeSelf());
    // The first call is spent on the panel: the panel object and its flag go down together while
    // the window stays fully open. The second call then reaches the window itself.
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_FALSE(settings->ChangeNameMenu->gameObject().activeSelf());
    EXPECT_FALSE(settings->IsChangeNamePopupOpen);
    EXPECT_TRUE(settings->IsWindowCompletelyOpen());
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_TRUE(Closing(settings));
}

TEST_F(IslandWindowsTest, AWindowThatLeavesTheRegistryWhileClosingDoesNotEndTheWalk) {
    // The window type belongs to this test, so the popup database is given a builder for it before
    // GetWindow asks for one.
    UIMainController::Instance()->popupsDatabase->Add<SelfDestroyingWindow>(
        "SelfDestroying", [](Engine::GameObject& root, SelfDestroyingWindow& window) {
            UITweenWindowAnimation::DressWindow(root, window, false, 0, 0);
        });
    // Opened before the runes popup so that it comes earlier in the walk. Its entry is then gone
    // before the walk gets to the runes popup, which must still be closed.
    hud->GetWindow<SelfDestroyingWindow>()->OpenWindow();
    auto* runes = Open<UIRunesPopup>();
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_TRUE(Closing(runes));
    TestSupport::Step();
    EXPECT_EQ(Engine::FindObjectOfType<SelfDestroyingWindow>(), nullptr);
}

TEST_F(IslandWindowsTest, AHudButtonOpensOneWindowUntilItCloses) {
    // The button's handler is called, and not OpenWindow, because the handler is what raises the
    // guard.
    hud->OnRunesButtonClick();
    auto* runes = hud->GetWindow<UIRunesPopup>();
    EXPECT_TRUE(runes->IsWindowVisible());
    hud->OnSettingsButtonClick();
    // GetWindow hands over the window without opening it, so asking for it here does not affect
    // the check.
    EXPECT_FALSE(hud->GetWindow<UISettingsWindow>()->IsWindowVisible());

    runes->CloseWindow();
    // No step is needed: the guard is released at the start of the close, and the next button
    // works while the runes popup may still be animating.
    EXPECT_FALSE(hud->IsOpeningByButton);
    hud->OnSettingsButtonClick();
    EXPECT_TRUE(hud->GetWindow<UISettingsWindow>()->IsWindowVisible());
}

TEST_F(IslandWindowsTest, TheHeartsButtonOpensThePopupOfTheHeartsState) {
    // The popups are looked up at each use and not held, since these kinds are destroyed once
    // their close has finished.
    const auto livesFull = [this] { return static_cast<UIBaseWindow*>(hud->GetWindow<UILivesFullPopup>()); };
    const auto moreLives = [this] { return static_cast<UIBaseWindow*>(hud->GetWindow<UIMoreLivesPopUp>()); };
    const auto endless = [this] { return static_cast<UIBaseWindow*>(hud->GetWindow<UIEndlessLivesPopup>()); };
    progress->Hearts = game->GameSettings().maxHearts;
    hud->OnHeartsButtonClick();
    EXPECT_TRUE(livesFull()->IsWindowVisible());
    // Without this close the guard would stay up and the next press of the hearts button would
    // open nothing.
    livesFull()->CloseWindow();

    progress->Hearts = 2;
    hud->OnHeartsButtonClick();
    EXPECT_TRUE(moreLives()->IsWindowVisible());
    moreLives()->CloseWindow();

    // The hearts count is still 2 here, so this also shows that the endless bonus takes precedence
    // over missing hearts.
    progress->dayBonus_IsEndlessHearts = true;
    hud->OnHeartsButtonClick();
    EXPECT_TRUE(endless()->IsWindowVisible());
}

TEST_F(IslandWindowsTest, TheHudsWindowsShowTheirTitleAndCloseByTheirCloseButton) {
    ExpectTitleAndClose<UIRunesPopup>("RunesPopup.Title", true, true);
    ExpectTitleAndClose<UINotEnoughRunesPopup>("NotEnoughRunesPopup.Title", true, true);
    ExpectTitleAndClose<UILivesFullPopup>("LivesFullPopup.Title", true, true);
    ExpectTitleAndClose<UIEndlessLivesPopup>("EndlessLivesPopup.Title", true, true);
    ExpectTitleAndClose<UIMoreLivesPopUp>("MoreLivesPopup.Title", true, true);
    // A false last argument means that the window object must outlive its close and be there for
    // the next opening. The connection-lost popup, the journal and the bank are such windows; the
    // others in this list are destroyed.
    ExpectTitleAndClose<UIConnectionLostPopup>("ConnectionLostPopup.Title", true, false);
    ExpectTitleAndClose<UIUpdatePosterPopup>("UpdatePosterPopup.Title", true, true);
    ExpectTitleAndClose<UIQuestJournalWindow>("JournalWindow.Title", true, false);
    ExpectTitleAndClose<UIPackBankPopup>("BankPopup.Title", true, false);

    // The lives-full popup's close button tells its opener Denied.
    PopupCallbackType heard = PopupCallbackType::None;
    auto* full = hud->GetWindow<UILivesFullPopup>();
    // The callback writes to a local by reference, so it has to run before the test ends. It is
    // checked right after the press, with no step between, so the answer comes when the close
    // begins.
    full->OpenPopup([&heard](const PopupCallbackParameters& result) { heard = result.CallbackType; });
    ASSERT_TRUE(TestSupport::Press(full->gameObject(), "Close"));
    EXPECT_EQ(heard, PopupCallbackType::Denied);
}

// The runes popup's continue button closes it and then runs the play button's action: the level's task
// window, or past the last main level the tower of levels.
TEST_F(IslandWindowsTest, TheRunesPopupsContinueClosesItThenPlays) {
    for (const bool pastTheLast : {false, true}) {
        SCOPED_TRACE(pastTheLast);
        // The first round plays level 1 and expects the task window. The second starts one level
        // above the maximum and expects the tower.
        progress->BubblesLevel = pastTheLast ? game->GameSettings().maxBubblesLevel + 1 : 1;
        hud->OnRunesButtonClick();
        const Engine::Ref<UIRunesPopup> runes(hud->GetWindow<UIRunesPopup>());
        ASSERT_TRUE(TestSupport::StepUntil([&] { return runes->IsWindowCompletelyOpen(); }));
        // Fetched before the press so that its hidden state can be checked while the runes popup
        // is closing. The cast gives both branches of the conditional one common type.
        UIBaseWindow* next = pastTheLast
                                 ? static_cast<UIBaseWindow*>(hud->GetWindow<UITheTowerOfLevelsPopup>())
                                 : hud->GetWindow<UIBubbleTaskWindow>();
        ASSERT_TRUE(TestSupport::Press(runes->gameObject(), "Continue"));
        EXPECT_FALSE(runes->IsWindowVisible());
        EXPECT_FALSE(next->IsWindowVisible()) << "not before the popup has closed";
        // The Ref turns empty when the popup is destroyed, and the play action must have run by
        // then.
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !runes; }));
        EXPECT_TRUE(next->IsWindowVisible());
        next->CloseWindow();
        TestSupport::Step(0.5f);
        // The play action may have left the guard raised, and the next round starts with a HUD
        // button that needs it down.
        hud->IsOpeningByButton = false;
    }
}

TEST_F(IslandWindowsTest, PastTheLastMainLevelThePlayButtonOpensTheTowerOfLevels) {
    progress->BubblesLevel = game->GameSettings().maxBubblesLevel + 1;
    hud->OnStartBubblesButtonClick();
    auto* tower = hud->GetWindow<UITheTowerOfLevelsPopup>();
    EXPECT_TRUE(tower->IsWindowVisible());
    EXPECT_FALSE(hud->GetWindow<UIBubbleTaskWindow>()->IsWindowVisible());
    // A second press before the popup closes does nothing.
    hud->GetWindow<UIQuestJournalWindow>()->OpenWindow();
    hud->OnStartBubblesButtonClick();
    EXPECT_TRUE(hud->GetWindow<UIQuestJournalWindow>()->IsWindowVisible());
    // The map keeps its opening.
    tower->CloseWindow();
    // The close came before the tower popup had finished opening, so it is ignored: the guard
    // stays up and the popup goes on to open fully. The runes popup, by contrast, can be closed
    // straight after its button. The second close, asked for once the opening is complete, does
    // release the guard.
    EXPECT_TRUE(hud->IsOpeningByButton);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return tower->IsWindowCompletelyOpen(); }));
    tower->CloseWindow();
    EXPECT_FALSE(hud->IsOpeningByButton);
}

TEST_F(IslandWindowsTest, TheCrossPromotionIconLaunchesTheGameOrOpensItsStorePage) {
    auto promo = std::make_shared<CrossPromoSettings>();
    promo->isShowIcon = true;
    promo->ActiveGame = "sky";
    // Hides the fixture's game member within this test. Every field is derived from the id, so
    // "sky" gets the bundle "com.example.sky" and the results can be told apart by name.
    const auto game = [](std::string id) {
        CrossPromoSettings::GameInfo info;
        info.gameID = id;
        info.linkToGooglePlay = "https://store.example/" + id;
        info.bundleId = "com.example." + id;
        return info;
    };
    // The active game is second in the list, so taking the first entry in place of a match by id
    // would fail.
    promo->Games = {game("sea"), game("sky")};
    hud->SetCrossPromo(promo);
    auto packages = std::make_shared<Platform::DesktopPackageManager>();
    auto urls = std::make_shared<Platform::DesktopUrlOpener>();
    // Both are installed before the first click, and the test keeps its own pointers to read what
    // was opened and launched.
    Platform::SetPackageManager(packages);
    Platform::SetUrlOpener(urls);
    TestSupport::AnalyticsRecorder analytics;

    hud->StartPlayOrRedirect();
    EXPECT_EQ(urls->opened, std::vector<std::string>{"https://store.example/sky"});
    // The first click found no installed package and went to the store page. With the bundle id
    // present, the same call launches the game.
    packages->installedPackages = {"com.example.sky"};
    hud->StartPlayOrRedirect();
    EXPECT_EQ(packages->launched, std::vector<std::string>{"com.example.sky"});

    const auto events = analytics.Find("BackOffice", "cross_promo_icon");
    // The size is asserted before the events are indexed. They come in click order: "opened" is 0
    // for the store page and 1 for the launch.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(events[0], "opened"), 0);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(events[1], "opened"), 1);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(events[1], "game_showed"), "sky");
}

TEST(HudTimeTest, TimersShowHoursFromOneHourUpAndEndlessHeartsInTotalHours) {
    struct Case {
        int seconds;
        const char* recovery;
        const char* endless;
    };
    // At 65 minutes the recovery form gains an unpadded hour, "1:05:00", while the endless form
    // has two hour digits, "01:05:00". Days are not split off: 3 * 86400 + 61 seconds is 72 hours,
    // 1 minute and 1 second. A negative time shows as zero.
    for (const Case& c : std::vector<Case>{{0, "00:00", "00:00:00"},
                                           {59, "00:59", "00:00:59"},
                                           {3599, "59:59", "00:59:59"},
                                           {65 * 60, "1:05:00", "01:05:00"},
                                           {25 * 3600, "25:00:00", "25:00:00"},
                                           {3 * 86400 + 61, "72:01:01", "72:01:01"},
                                           {-5, "00:00", "00:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(HeartsLabels::FormatRecoveryTime(c.seconds), c.recovery);
        EXPECT_EQ(HeartsLabels::FormatEndlessTime(c.seconds), c.endless);
    }
}

TEST_F(IslandWindowsTest, TheHeartsCounterFollowsTheHeartsAndTheEndlessBonus) {
    game->TrySubstractHeart();
    EXPECT_EQ(hud->heartsCountTextElement->text(), "4");
    // The recovery timer's first tick comes a second after it starts.
    const std::string before = hud->heartsTimerTextElement->text();
    // Half a second is short of the first tick, so the text must not change. The next 0.6 brings
    // the total to 1.1 seconds, just past it.
    TestSupport::Step(0.5f);
    EXPECT_EQ(hud->heartsTimerTextElement->text(), before);
    TestSupport::Step(0.6f);
    EXPECT_EQ(hud->heartsTimerTextElement->text(),
              HeartsLabels::FormatRecoveryTime(game->GetHeartRecoveryTimeLeft()));

    game->UseInfinityLives(25 * 3600);
    // The endless bonus is drawn as the digit 8 turned by 90 degrees, which reads as an infinity
    // sign.
    EXPECT_EQ(hud->heartsCountTextElement->text(), "8");
    EXPECT_FLOAT_EQ(hud->heartsCountTextElement->transform().localEulerAngles().z, 90);
    TestSupport::Step(1.1f);
    // Still the full 25 hours after 1.1 stepped seconds: steps make the timer tick, but the time
    // left comes from the clock that the test moves itself.
    EXPECT_EQ(hud->heartsTimerTextElement->text(), "25:00:00");

    // At the end of the bonus it is switched off and saved, and the counter shows the number again.
    clock->AdvanceSeconds(25 * 3600);
    // Cleared so that any later value other than zero proves a save took place. The end of the
    // bonus is noticed at a timer tick, hence another step of more than a second.
    progress->SaveTime = 0;
    TestSupport::Step(1.1f);
    EXPECT_FALSE(progress->dayBonus_IsEndlessHearts);
    EXPECT_NE(progress->SaveTime, 0);
    // Compared with the game's own count and not a fixed number, because hearts can recover during
    // the 25 hours.
    EXPECT_EQ(hud->heartsCountTextElement->text(), std::to_string(game->GetHearts()));
    EXPECT_FLOAT_EQ(hud->heartsCountTextElement->transform().localEulerAngles().z, 0);
}

TEST_F(IslandWindowsTest, CurrencyAndLevelCountersFollowTheGameState) {
    game->AddCurrency(25, SoftCurrencyType::Coins, "test", false);
    game->AddCurrency(3, SoftCurrencyType::Runes, "test", false);
    auto* items = hud->currencyController.Get();
    // The expected text is read from the game, so the starting balance does not matter. No refresh
    // is called for the currency labels, whereas the level label below gets one before it is
    // checked.
    EXPECT_EQ(items->GetCurrencyItem(SoftCurrencyType::Coins)->coinsCountTextMP->text(),
              std::to_string(game->GetCoins()));
    EXPECT_EQ(items->GetCurrencyItem(SoftCurrencyType::Runes)->coinsCountTextMP->text(),
              std::to_string(game->GetRunes()));
    game->AddBubblesLevel(true);
    hud->UpdateBubblesLevel();
    EXPECT_EQ(hud->bubblesLevelTextElement->text(), "2");
}

// The connection-lost popup's text follows its kind; a kind outside the three is logged and keeps the text.
TEST_F(IslandWindowsTest, TheConnectionLostPopupSaysWhatNeedsTheConnection) {
    // This popup survives its close, so one pointer serves for all the rounds.
    auto* lost = hud->GetWindow<UIConnectionLostPopup>();
    for (const auto& [kind, key] :
         {std::pair{EnternetChekingType::FB, "ConnectionLostPopup.Description.FB"},
          std::pair{EnternetChekingType::Bank, "ConnectionLostPopup.Description.Bank"},
          std::pair{EnternetChekingType::DailyBonus, "ConnectionLostPopup.Description.DailyBonus"}}) {
        // The kind has to be set before OpenWindow, which chooses the text from it.
        lost->type = kind;
        lost->OpenWindow();
        EXPECT_EQ(lost->desc->text(), Language::Get(key, "UI"));
        EXPECT_NE(lost->desc->text(), key);
        lost->CloseWindow();
        TestSupport::Step(0.5f);
    }
    // Outside the three kinds. The text left from the last round, the daily bonus one, must still
    // be there after the error is logged.
    lost->type = static_cast<EnternetChekingType>(7);
    lost->OpenWindow();
    EXPECT_TRUE(log->Contains("[ERROR] Unknown type: <7> !"));
    EXPECT_EQ(lost->desc->text(), Language::Get("ConnectionLostPopup.Description.DailyBonus", "UI"));
}
