#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UIFuulSetOfLivesWarning.h"
#include "economy/UILivesFullPopup.h"
#include "economy/UIMoreLivesPopUp.h"
#include "online/UIEndlessLivesPopup.h"
#include "online/UISocialPopups.h"
#include "platform/CrossvaneBridge.h"
#include "store/IapController.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "store/UIPackBankPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/BankSteps.h"
#include "support/IslandFixture.h"
#include "support/NetworkSteps.h"

using R = TestSupport::AnalyticsRecorder;

// Steps of 0.1 s through a video's 2 s, and through the 2 s a close without reward waits for a late one.
constexpr int kVideoSteps = 21;
constexpr int kLateRewardSteps = 21;

class LivesPopupsTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        Platform::SetCrossvaneBridge(video);
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
        progress->ADS_isCanShow = true;
        progress->ADS_HeartsPopup_TimeToNextWatchReady = 0;
        SetHearts(2);
    }
    void SetHearts(int hearts) {
        progress->Hearts = hearts;
        progress->NextHeartRecoveryTime = DateTimeUtils::GetCurrentTime() + 3725;
    }
    void SetOnline(bool online) {
        std::filesystem::create_directories(Served() / "v2-bundles");
        std::ofstream(Served() / "v2-bundles" / "probe.txt") << "ok";
        core->NetworkUtilities()->probeUrl =
            online ? server->BaseUrl() + "v2-bundles/probe.txt" : "http://127.0.0.1:1/";
    }
    template <class T>
    T* Opened() const {
        auto* window = hud->GetWindow<T>();
        return window && window->IsWindowVisible() ? window : nullptr;
    }
    // Opens the more-lives popup with a listener that keeps its result.
    UIMoreLivesPopUp* Open() {
        result.reset();
        UIMoreLivesPopUp* popup = hud->GetWindow<UIMoreLivesPopUp>();
        popup->OpenPopup([this](PopupCallbackParameters p) { result = p.CallbackType; });
        EXPECT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
        return popup;
    }
    static bool Shown(const Engine::GameObject* object) { return object && object->activeSelf(); }

    GameController* game = nullptr;
    std::optional<PopupCallbackType> result;
    std::shared_ptr<Platform::DesktopCrossvaneBridge> video =
        std::make_shared<Platform::DesktopCrossvaneBridge>();
};

TEST(MoreLivesTimer, ShowsMinutesAndSecondsOnly) {
    for (const auto& [seconds, text] :
         {std::pair{3725, "02:05"}, std::pair{59, "00:59"}, std::pair{600, "10:00"}, std::pair{0, "00:00"},
          std::pair{-4, "00:00"}})
        EXPECT_EQ(UIMoreLivesPopUp::TimerText(seconds), text) << seconds;
}

// Below the cap the timer, its label and the refill show with the price of the shipped balance; reaching the
// cap while open hides them.
TEST_F(LivesPopupsTest, TheCapHidesTheTimerAndTheRefill) {
    UIMoreLivesPopUp* popup = Open();
    EXPECT_EQ(popup->HeartPrice(), 300);
    EXPECT_EQ(popup->_coinsText->text(), "300");
    EXPECT_TRUE(Shown(popup->_buyButton.Get()));
    EXPECT_TRUE(Shown(popup->_timerDescriptionText.Get()));
    EXPECT_EQ(popup->_timerText->text(), UIMoreLivesPopUp::TimerText(game->GetHeartRecoveryTimeLeft()));
    game->RefillHearts();
    EXPECT_FALSE(Shown(popup->_buyButton.Get()));
    EXPECT_FALSE(Shown(popup->_timerDescriptionText.Get()));
    EXPECT_FALSE(Shown(&popup->_timerText->gameObject()));
}

// The video offer shows only while the hour is over, videos may be shown and one is ready; it is checked
// every second.
TEST_F(LivesPopupsTest, TheVideoOfferNeedsTheHourOverVideosAllowedAndOneReady) {
    UIMoreLivesPopUp* popup = Open();
    struct Case {
        bool hourOver, allowed, ready;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, true},
                          Case{true, true, false}}) {
        progress->ADS_HeartsPopup_TimeToNextWatchReady =
            DateTimeUtils::GetCurrentTime() + (c.hourOver ? -1 : 0);
        progress->ADS_isCanShow = c.allowed;
        video->noVideo = !c.ready;
        TestSupport::Step(0.5f, 3);
        EXPECT_EQ(Shown(popup->_objectHeartAndButton.Get()), c.hourOver && c.allowed && c.ready)
            << c.hourOver << c.allowed << c.ready;
    }
}

// The refill at exactly the price leaves no coin, fills the hearts and reports Accepted, with the payment and
// the hearts in one write; one coin short opens the bank instead, whose close opens the popup again with the
// same listener (or the endless hearts' popup once those run).
TEST_F(LivesPopupsTest, TheRefillPaysAndFillsInOneWriteOrLeadsThroughTheBank) {
    progress->SetCurrency(300, SoftCurrencyType::Coins);
    UIMoreLivesPopUp* popup = Open();
    int saves = 0;
    core->StorageController()->OnSaveAll.Subscribe([&] { ++saves; });
    const R analytics;
    popup->BuyMoreButtonAction();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(game->GetCoins(), 0);
    EXPECT_TRUE(game->IsHeartsLimitReached());
    EXPECT_EQ(result, PopupCallbackType::Accepted);
    EXPECT_FALSE(popup->IsWindowVisible());
    const auto spent = analytics.Find("BackOffice", "CurrencySpent");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(R::Int(spent[0], "CurrencySpent"), 300);
    EXPECT_EQ(R::Text(spent[0], "SourceTypeId"), "lives_refill");
    EXPECT_EQ(R::Text(spent[0], "ItemId"), "lives");
    EXPECT_EQ(R::Int(spent[0], "CurrencyBalance"), 0);
    const auto moved = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(R::Text(moved[0], "Action"), "spend");
    EXPECT_EQ(R::Text(moved[0], "TriggerId"), "lives");
    EXPECT_EQ(R::Text(moved[0], "TriggerSourceId"), "lives_refill");
    TestSupport::Step(0.5f);

    ASSERT_TRUE(TestSupport::StepUntilStoreUp());
    for (const bool endless : {false, true}) {
        SCOPED_TRACE(endless);
        SetHearts(1);
        progress->SetCurrency(299, SoftCurrencyType::Coins);
        popup = Open();
        popup->BuyMoreButtonAction();
        EXPECT_EQ(game->GetCoins(), 299);
        EXPECT_EQ(progress->Hearts, 1);
        EXPECT_FALSE(result.has_value()) << "no result towards the bank";
        EXPECT_EQ(core->IapController()->CurrentSourceTypeID, "lives");
        UIPackBankPopup* bank = Opened<UIPackBankPopup>();
        ASSERT_NE(bank, nullptr);
        TestSupport::Step(0.5f);
        progress->SetCurrency(1000, SoftCurrencyType::Coins);
        progress->dayBonus_IsEndlessHearts = endless;
        bank->CloseWindow();
        TestSupport::Step(0.5f);
        if (endless) {
            EXPECT_NE(Opened<UIEndlessLivesPopup>(), nullptr);
            Opened<UIEndlessLivesPopup>()->OnButtonClick_Close();
        } else {
            UIMoreLivesPopUp* again = Opened<UIMoreLivesPopUp>();
            ASSERT_NE(again, nullptr);
            again->BuyMoreButtonAction();
            EXPECT_EQ(result, PopupCallbackType::Accepted) << "the listener was handed over";
        }
        progress->dayBonus_IsEndlessHearts = false;
        TestSupport::Step(0.5f);
    }
}

// The close button and the back key report Denied; the friends' buttons close without a result and lead to
// the friend windows (here the more-friends popup of a player never logged in).
TEST_F(LivesPopupsTest, ResultsByWayOfClosing) {
    Open()->CloseByButton();
    EXPECT_EQ(result, PopupCallbackType::Denied);
    TestSupport::Step(0.5f);
    Open();
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_EQ(result, PopupCallbackType::Denied);
    TestSupport::Step(0.5f);
    Open()->AskForLives();
    EXPECT_FALSE(result.has_value());
    TestSupport::Step(0.5f);
    EXPECT_NE(Opened<UIMoreFriendsPopup>(), nullptr);
    Opened<UIMoreFriendsPopup>()->CloseWindow();
    TestSupport::Step(0.5f);
}

// A video gives one heart and hides the offer for an hour (kept in the save); at the cap the popup closes and
// the lives-full popup follows 1.5 s later. A failed video gives nothing, another window's video is not this
// popup's, and without a connection the button stays inert for the opening.
TEST_F(LivesPopupsTest, TheVideoGivesAHeartOnceAnHour) {
    SetOnline(true);
    SetHearts(3);
    UIMoreLivesPopUp* popup = Open();
    TestSupport::Step(0.5f, 3);
    ASSERT_TRUE(Shown(popup->_objectHeartAndButton.Get()));
    const R analytics;
    popup->OnButtonClick_WatchVideo();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return !video->shown.empty(); }, 600));
    TestSupport::Step(0.1f, kVideoSteps);
    EXPECT_EQ(progress->Hearts, 4);
    EXPECT_TRUE(popup->IsWindowVisible()) << "below the cap";
    EXPECT_FALSE(Shown(popup->_objectHeartAndButton.Get()));
    EXPECT_EQ(progress->ADS_HeartsPopup_TimeToNextWatchReady,
              DateTimeUtils::GetCurrentTime() + UIMoreLivesPopUp::DELAY_BETWEEN_ADS);
    const auto ads = analytics.Find("BackOffice", "Ad");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(R::Text(ads[0], "RewardType"), "Hearts");
    EXPECT_EQ(R::Text(ads[0], "SourceTypeId"), "MoreLives");
    TestSupport::Step(0.5f, 3);
    EXPECT_FALSE(Shown(popup->_objectHeartAndButton.Get())) << "within the hour";

    // Another window's video.
    core->AdsController()->OnWatchVideoSuccess.Raise(Norvanes::ADS::ClickSender::LoseLevel);
    EXPECT_EQ(progress->Hearts, 4);

    // A failed one.
    clock->AdvanceSeconds(UIMoreLivesPopUp::DELAY_BETWEEN_ADS + 1);
    SetHearts(4);
    video->rewarded = false;
    popup->OnButtonClick_WatchVideo();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return video->shown.size() == 2; }, 600));
    TestSupport::Step(0.1f, kVideoSteps + kLateRewardSteps);
    EXPECT_EQ(progress->Hearts, 4);
    EXPECT_FALSE(popup->IsWatchAdsClicked());

    // The last heart: the popup closes and the lives-full popup opens 1.5 s later.
    video->rewarded = true;
    popup->OnButtonClick_WatchVideo();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return video->shown.size() == 3; }, 600));
    TestSupport::Step(0.1f, kVideoSteps);
    EXPECT_EQ(progress->Hearts, 5);
    EXPECT_FALSE(popup->IsWindowVisible());
    TestSupport::Step(0.1f, 13);
    EXPECT_EQ(Opened<UILivesFullPopup>(), nullptr);
    TestSupport::Step(0.1f, 3);
    ASSERT_NE(Opened<UILivesFullPopup>(), nullptr);
    Opened<UILivesFullPopup>()->CloseByButton();
    TestSupport::Step(0.5f);

    // Offline.
    clock->AdvanceSeconds(UIMoreLivesPopUp::DELAY_BETWEEN_ADS + 1);
    SetHearts(2);
    SetOnline(false);
    popup = Open();
    popup->OnButtonClick_WatchVideo();
    ASSERT_TRUE(
        TestSupport::StepUntilNetwork([&] { return Opened<UINoInternetConnectionForAdsPopup>(); }, 600));
    SetOnline(true);
    popup->OnButtonClick_WatchVideo();
    TestSupport::StepUntilNetwork([] { return false; }, 60);
    EXPECT_EQ(video->shown.size(), 3u) << "inert after no connection";
    EXPECT_EQ(progress->Hearts, 2);
}

// The small popups' buttons: the friends' buttons close and lead to the friend windows, the close buttons
// close; each is destroyed once closed. The full-set warning closes by its button and by the back key.
TEST_F(LivesPopupsTest, TheSmallPopupsButtons) {
    const auto open = [this](auto* window) {
        window->OpenWindow();
        TestSupport::Step(0.5f);
        return window;
    };
    open(hud->GetWindow<UILivesFullPopup>())->ClickOnGiftButton();
    TestSupport::Step(0.5f);
    ASSERT_NE(Opened<UIMoreFriendsPopup>(), nullptr);
    Opened<UIMoreFriendsPopup>()->CloseWindow();
    TestSupport::Step(0.5f);
    open(hud->GetWindow<UIEndlessLivesPopup>())->OnButtonClick_Ask();
    TestSupport::Step(0.5f);
    ASSERT_NE(Opened<UIMoreFriendsPopup>(), nullptr);
    Opened<UIMoreFriendsPopup>()->CloseWindow();
    TestSupport::Step(0.5f);

    const Engine::Ref<UIFuulSetOfLivesWarning> warning(open(hud->GetWindow<UIFuulSetOfLivesWarning>()));
    warning->CloseByButton();
    TestSupport::Step(0.5f, 2);
    EXPECT_FALSE(warning);
    open(hud->GetWindow<UIFuulSetOfLivesWarning>());
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_EQ(Opened<UIFuulSetOfLivesWarning>(), nullptr);
}
