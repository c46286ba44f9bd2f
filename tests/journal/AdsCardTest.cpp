#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "JournalFixture.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UIThanxForWatching.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/Platform.h"
#include "store/AdsController.h"
#include "store/CrossPromoSettings.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "story/UIQuestElementAds.h"
#include "support/NetworkSteps.h"

namespace {

using Norvanes::ADS::ClickSender;
using Norvanes::Journal::Tasks::UIQuestElementAds;

// Steps of 0.1 s through a video's 2 s.
constexpr int kVideoSteps = 21;

// The tasks tab's video card, videos allowed and the hour over.
class AdsCardTest : public JournalFixture {
protected:
    void SetUp() override {
        Platform::SetCrossvaneBridge(bridge);
        ASSERT_NO_FATAL_FAILURE(JournalFixture::SetUp());
        card = static_cast<UIQuestElementAds*>(Tasks().ElementAds());
        ASSERT_NE(card, nullptr);
        progress->ADS_isCanShow = true;
        progress->ADS_TimeToNextWatchReady = 0;
        saved = core->StorageController()->OnSaveAll.Subscribe([this] { ++writes; });
    }
    void TearDown() override {
        if (core) core->StorageController()->OnSaveAll.Unsubscribe(saved);
        JournalFixture::TearDown();
    }
    void SetOnline(bool online) {
        std::filesystem::create_directories(Served() / "v2-bundles");
        std::ofstream(Served() / "v2-bundles" / "probe.txt") << "ok";
        core->NetworkUtilities()->probeUrl =
            online ? server->BaseUrl() + "v2-bundles/probe.txt" : "http://127.0.0.1:1/";
    }
    bool Shown() const { return card->gameObject().activeSelf(); }
    long Videos() const {
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(),
                          "[x] AdController >> ShowVideo() | clickSender = JournalTasksAds");
    }
    UIThanxForWatching* RewardWindow() const {
        auto* window = dynamic_cast<UIThanxForWatching*>(hud->FindWindow(UIThanxForWatching::kWindowName));
        return window && window->IsWindowVisible() ? window : nullptr;
    }

    std::shared_ptr<Platform::DesktopCrossvaneBridge> bridge =
        std::make_shared<Platform::DesktopCrossvaneBridge>();
    UIQuestElementAds* card = nullptr;
    Engine::Subscription saved = 0;
    int writes = 0;
};

// Offered once the ready time has passed, not at it; the tab shows it on opening, as a row of its list, and
// hides it on closing.
TEST_F(AdsCardTest, TheCardIsOfferedOnceTheReadyTimeHasPassed) {
    progress->ADS_TimeToNextWatchReady = DateTimeUtils::GetCurrentTime();
    EXPECT_FALSE(card->IsCanShowAdsButton());
    Open();
    EXPECT_FALSE(Shown());
    Close();
    clock->AdvanceSeconds(1);
    EXPECT_TRUE(card->IsCanShowAdsButton());
    progress->ADS_isCanShow = false;
    EXPECT_FALSE(card->IsCanShowAdsButton());
    progress->ADS_isCanShow = true;
    Open();
    TestSupport::Step(0.5f, 6);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(card->transform().GetSiblingIndex(), card->transform().parent()->childCount() - 1);
    const auto row = Engine::UI::RectTransformUtility::ScreenRect(card->transform());
    EXPECT_FLOAT_EQ(row.width,
                    Engine::UI::RectTransformUtility::ScreenRect(*card->transform().parent()).width)
        << "a row of the list";
    Close();
    EXPECT_FALSE(Shown());
}

// Two presses make one check and one video, of the journal's placement while the shown videos stay under the
// settings' count and of "default" after; the granted video opens the thanks window and moves the next offer
// to an hour after the reward, saved. Another sender's video changes nothing.
TEST_F(AdsCardTest, AWatchedVideoThanksAndWaitsAnHour) {
    SetOnline(true);
    const CrossPromoSettings* promo = hud->CrossPromo().get();
    ASSERT_NE(promo, nullptr);
    ASSERT_NE(promo->GetActiveGame(), nullptr);
    for (const bool below : {true, false}) {
        SCOPED_TRACE(below);
        log->Clear();
        progress->ADS_TimeToNextWatchReady = 0;
        progress->ADS_ShowsCount = below ? promo->ShowCount - 1 : promo->ShowCount;
        Open();
        card->OnButtonClick_Watch();
        card->OnButtonClick_Watch();
        ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return Videos() > 0; }, 600));
        TestSupport::Step(1.0f / 60, 2);
        EXPECT_EQ(Videos(), 1);
        const std::string placement = below ? promo->GetActiveGame()->placementIdJournal
                                            : Norvanes::ADS::AdsController::DEFAULT_PLACEMENT;
        EXPECT_TRUE(log->Contains("[x] return _crossvaneWrapper | placement = " + placement));
        EXPECT_FALSE(Shown());

        core->AdsController()->OnWatchVideoSuccess.Raise(ClickSender::MoreLives);
        EXPECT_EQ(progress->ADS_TimeToNextWatchReady, 0);
        writes = 0;
        TestSupport::Step(0.1f, kVideoSteps);
        ASSERT_NE(RewardWindow(), nullptr);
        EXPECT_EQ(RewardWindow()->Sender(), ClickSender::JournalTasksAds);
        EXPECT_EQ(progress->ADS_TimeToNextWatchReady,
                  DateTimeUtils::GetCurrentTime() + UIQuestElementAds::DELAY_BETWEEN_ADS);
        EXPECT_GE(writes, 1);
        hud->CloseAllOpenedWindow();
        TestSupport::Step(1.0f / 60, 60);
    }
}

// Without a connection the no-internet popup opens, the card stays and takes the next press.
TEST_F(AdsCardTest, WithoutAConnectionTheCardStaysForTheNextPress) {
    SetOnline(false);
    Open();
    TestSupport::Step(0.5f, 6);
    ASSERT_TRUE(Shown());
    card->OnButtonClick_Watch();
    auto* popup = hud->GetWindow<UINoInternetConnectionForAdsPopup>();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return popup->IsWindowVisible(); }, 600));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Videos(), 0);
    popup->CloseWindow();
    SetOnline(true);
    card->OnButtonClick_Watch();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return Videos() == 1; }, 600));
}

// The card listens to the video results while it lives: a gone island's card leaves no listener behind.
TEST_F(AdsCardTest, AGoneCardLeavesNoListener) {
    auto& success = core->AdsController()->OnWatchVideoSuccess;
    auto& failed = core->AdsController()->OnWatchVideoFailed;
    const std::size_t listening = success.Count();
    const std::size_t listeningFailed = failed.Count();
    Engine::DestroyImmediate(&card->gameObject());
    EXPECT_EQ(success.Count(), listening - 1);
    EXPECT_EQ(failed.Count(), listeningFailed - 1);
    success.Raise(ClickSender::JournalTasksAds);
    EXPECT_EQ(progress->ADS_TimeToNextWatchReady, 0);
}

}  // namespace
