#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UIAdvertismentButton.h"
#include "economy/UIThanxForWatching.h"
#include "engine/Object.h"
#include "island/Locations.h"
#include "platform/Platform.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "support/IslandFixture.h"
#include "support/NetworkSteps.h"

namespace {

// Steps of 0.1 s through a video's 2 s.
constexpr int kVideoSteps = 21;

}  // namespace

// The island's video button over the shipped content, with videos unlocked and the hour over.
class AdButtonTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        Platform::SetCrossvaneBridge(bridge);
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        button = Engine::FindObjectOfType<UIAdvertismentButton>(true);
        ASSERT_NE(button, nullptr);
        progress->ADS_isCanShow = true;
        progress->ADS_TimeToNextWatchReady = 0;
        TestSupport::Step(0.5f, 3);
    }
    void SetOnline(bool online) {
        std::filesystem::create_directories(Served() / "v2-bundles");
        std::ofstream(Served() / "v2-bundles" / "probe.txt") << "ok";
        core->NetworkUtilities()->probeUrl =
            online ? server->BaseUrl() + "v2-bundles/probe.txt" : "http://127.0.0.1:1/";
    }
    bool Shown() const { return button->gameObject().activeSelf(); }
    UIThanxForWatching* RewardWindow() const {
        auto* window = dynamic_cast<UIThanxForWatching*>(hud->FindWindow(UIThanxForWatching::kWindowName));
        return window && window->IsWindowVisible() ? window : nullptr;
    }

    UIAdvertismentButton* button = nullptr;
    std::shared_ptr<Platform::DesktopCrossvaneBridge> bridge =
        std::make_shared<Platform::DesktopCrossvaneBridge>();
};

// Shown, checked every second, only while the hour is over, videos are unlocked, one is ready and no quest
// runs.
TEST_F(AdButtonTest, TheButtonShowsWhileTheHourIsOverVideosAreUnlockedAndOneIsReady) {
    const int now = DateTimeUtils::GetCurrentTime();
    const struct {
        const char* name;
        bool unlocked;
        int nextWatch;
        bool noVideo;
        bool questRun;
        bool shown;
    } cases[] = {
        {"all", true, 0, false, false, true},
        {"locked", false, 0, false, false, false},
        {"within the hour", true, now + 60, false, false, false},
        {"no video", true, 0, true, false, false},
        {"a quest runs", true, 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress->ADS_isCanShow = c.unlocked;
        progress->ADS_TimeToNextWatchReady = c.nextWatch;
        bridge->noVideo = c.noVideo;
        Locations::Instance()->LC->IsQuestRun = c.questRun;
        TestSupport::Step(0.25f, 5);
        EXPECT_EQ(Shown(), c.shown);
    }
}

// Two fast clicks start one check and one video; the granted video opens the reward window for the button
// and hides the button for an hour, kept in the save.
TEST_F(AdButtonTest, AGrantedVideoOpensTheRewardWindowAndHidesTheButtonForAnHour) {
    SetOnline(true);
    ASSERT_TRUE(Shown());
    button->OnButtonClick_Watch();
    button->OnButtonClick_Watch();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return !bridge->shown.empty(); }, 600));
    EXPECT_EQ(bridge->shown, std::vector<std::string>{"rewarded_video_zolt"});
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log->Contains("[x] AdController >> ShowVideo() | clickSender = CrowTower"));
    TestSupport::Step(0.1f, kVideoSteps);
    EXPECT_TRUE(log->Contains("[x] UIAdvertismentButton >> Callback_ADS_WatchVideoSuccess - DONE !"));
    UIThanxForWatching* window = RewardWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Sender(), Norvanes::ADS::ClickSender::CrowTower);
    EXPECT_FALSE(button->IsClicked());
    const int next = DateTimeUtils::GetCurrentTime() + UIAdvertismentButton::DELAY_BETWEEN_ADS;
    EXPECT_EQ(progress->ADS_TimeToNextWatchReady, next);
    EXPECT_EQ(bridge->shown.size(), 1u);

    TestSupport::Step(0.5f, 4);
    EXPECT_FALSE(Shown()) << "within the hour";
    clock->AdvanceSeconds(UIAdvertismentButton::DELAY_BETWEEN_ADS + 1);
    TestSupport::Step(0.5f, 4);
    EXPECT_TRUE(Shown());
}

// Another button's video neither opens the window nor moves the hour; a failed video of the button frees
// its click, and so does a missing connection, which opens the no-internet popup.
TEST_F(AdButtonTest, OtherSendersFailuresAndNoConnectionLeaveTheHourAlone) {
    core->AdsController()->OnWatchVideoSuccess.Raise(Norvanes::ADS::ClickSender::MoreLives);
    EXPECT_EQ(RewardWindow(), nullptr);
    EXPECT_EQ(progress->ADS_TimeToNextWatchReady, 0);
    EXPECT_TRUE(log->Contains(
        "[x] UIAdvertismentButton >> Callback_ADS_WatchVideoSuccess | clickSender = MoreLives"));

    SetOnline(true);
    bridge->rewarded = false;
    button->OnButtonClick_Watch();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return !bridge->shown.empty(); }, 600));
    EXPECT_TRUE(button->IsClicked());
    TestSupport::Step(0.1f, 2 * kVideoSteps);
    EXPECT_FALSE(button->IsClicked());
    EXPECT_EQ(RewardWindow(), nullptr);
    EXPECT_EQ(progress->ADS_TimeToNextWatchReady, 0);

    SetOnline(false);
    button->OnButtonClick_Watch();
    ASSERT_TRUE(TestSupport::StepUntilNetwork(
        [&] {
            auto* popup = hud->GetWindow<UINoInternetConnectionForAdsPopup>();
            return popup && popup->IsWindowVisible();
        },
        600));
    EXPECT_FALSE(button->IsClicked());
    EXPECT_EQ(bridge->shown.size(), 1u);
}
