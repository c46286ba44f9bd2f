/*
 * Drives the rewarded-video flow on a loaded island, from choosing a placement through showing it
 * to the reward or the failure. A test first caches placements on a desktop bridge, then calls
 * ShowVideo and steps time, so the bridge plays the video and its events come back through the
 * SDK's game object. Results are read from the two lists the fixture's subscriptions fill, the
 * save's ADS fields, the showing preference and the log of SDK calls. Placements must be cached
 * before ShowVideo, since a show with nothing ready fails within the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "platform/Platform.h"
#include "store/AdsController.h"
#include "store/CrossvaneWrapper.h"
#include "store/sdk/Crossvane.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"

using R = TestSupport::AnalyticsRecorder;

namespace {

// Steps of 0.1 s through a video's 2 s, and through the 2 s a close without reward waits for a late one.
constexpr int kVideoSteps = 21;
// Twenty steps would end right at the 2 s limit; the 21st carries the time past it, to 2.1 s.
constexpr int kLateRewardSteps = 21;
constexpr int kDay = 86400;

// The showing state is kept twice, in the save's ADS_isShowing and in this preference, so the
// tests check that both change together.
int ShowingPreference() {
    return Engine::PlayerPrefs::GetInt(Constants::ADS_SHOWING_VIDEO);
}

}  // namespace

// The island with the shipped cross-promotion settings (ShowCount 2, the favoured game's placements
// "rewarded_video_zolt" and "cross_promo_zolt"); each test caches the placements it needs on a bridge of
// its own.
class AdsControllerTest : public IslandFixture {
protected:
    // The controller exists only once the island is reached, so a failure there must end SetUp
    // before ads is used. The desktop bridge goes in after that, which lets a test steer it and
    // read what it has shown.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        ads = core->AdsController();
        Platform::SetCrossvaneBridge(bridge);
        ads->OnWatchVideoSuccess.Subscribe([this](Norvanes::ADS::ClickSender s) { succeeded.push_back(s); });
        ads->OnWatchVideoFailed.Subscribe([this](Norvanes::ADS::ClickSender s) { failed.push_back(s); });
    }
    // Asks the bridge installed at that moment for each placement and steps 0.6 s so the videos
    // are ready on return. These requests enter the SDK call log too, so tests take their
    // cacheVideo baseline after calling this.
    void Cache(const std::set<std::string>& placements) {
        for (const std::string& placement : placements) CrossvaneSDK::Crossvane::CacheVideo(placement);
        TestSupport::Step(0.1f, 6);
    }
    // Counts logged SDK calls by method and first argument. The checks run in a needed order: the
    // argument list must not be empty before its first entry is read, and that entry must hold a
    // string before it is compared.
    static std::size_t CallsOf(const std::string& method, const std::string& placement) {
        std::size_t found = 0;
        for (const Platform::SdkCall& call : Platform::SdkCallLog::Calls())
            if (call.sink == "Crossvane" && call.method == method && !call.arguments.empty() &&
                std::get_if<std::string>(&call.arguments[0]) &&
                *std::get_if<std::string>(&call.arguments[0]) == placement)
                ++found;
        return found;
    }

    Norvanes::ADS::AdsController* ads = nullptr;
    // Shared with the platform layer; the test keeps its own pointer to switch rewards off and to
    // read the placements shown.
    std::shared_ptr<Platform::DesktopCrossvaneBridge> bridge =
        std::make_shared<Platform::DesktopCrossvaneBridge>();
    // Senders in order of arrival, so a result reported twice shows up as a second entry.
    std::vector<Norvanes::ADS::ClickSender> succeeded, failed;
};

// Below ShowCount granted videos the favoured game's placement (the journal's or the buttons') counts, and
// "default" besides; from ShowCount on only "default" does.
TEST_F(AdsControllerTest, ReadinessAndPlacementFollowTheCountOfGrantedVideos) {
    // Readiness and placement are separate answers. With 0 shows and only "default" cached, a
    // video is ready although CurrentPlacement still names "rewarded_video_zolt". With 2 shows,
    // both favoured placements are cached, yet nothing is ready because only "default" counts by
    // then.
    const struct {
        int shows;
        std::set<std::string> cached;
        bool journal;
        bool ready;
        const char* placement;
    } cases[] = {
        {0, {"rewarded_video_zolt"}, false, true, "rewarded_video_zolt"},
        {1, {"rewarded_video_zolt"}, true, false, "cross_promo_zolt"},
        {1, {"cross_promo_zolt"}, true, true, "cross_promo_zolt"},
        {1, {"cross_promo_zolt"}, false, false, "rewarded_video_zolt"},
        {0, {"default"}, false, true, "rewarded_video_zolt"},
        {2, {"rewarded_video_zolt", "cross_promo_zolt"}, false, false, "default"},
        {2, {"rewarded_video_zolt", "cross_promo_zolt"}, true, false, "default"},
        {3, {"default"}, true, true, "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shows) + (c.journal ? " journal " : " button ") + *c.cached.begin());
        // A new bridge for each row, or placements cached by earlier rows would still be ready.
        bridge = std::make_shared<Platform::DesktopCrossvaneBridge>();
        Platform::SetCrossvaneBridge(bridge);
        Cache(c.cached);
        progress->ADS_ShowsCount = c.shows;
        EXPECT_EQ(ads->IsReadyVideo(c.journal), c.ready);
        EXPECT_EQ(ads->CurrentPlacement(c.journal), c.placement);
    }
}

// A shown video stores its sender and the showing state in the save and pauses; its reward reaches every
// listener (a second Init adds none), caches the same placement again and counts.
TEST_F(AdsControllerTest, ARewardReachesEveryListenerWithTheSenderAndCachesItsPlacementAgain) {
    ads->Init();
    std::vector<Norvanes::ADS::ClickSender> second;
    ads->OnWatchVideoSuccess.Subscribe([&](Norvanes::ADS::ClickSender s) { second.push_back(s); });
    Cache({"cross_promo_zolt"});
    const std::size_t cached = CallsOf("cacheVideo", "cross_promo_zolt");
    // One below ShowCount, so this single reward takes the count to 2.
    progress->ADS_ShowsCount = 1;
    ads->ShowVideo(Norvanes::ADS::ClickSender::MoreLives, "cross_promo_zolt");
    EXPECT_TRUE(log->Contains("[x] return _crossvaneWrapper | placement = cross_promo_zolt"));
    EXPECT_TRUE(log->Contains("[x] CrossvaneWrapper >> ShowVideo() | clickSender = MoreLives"));
    EXPECT_TRUE(log->Contains("[x] AdController >> ShowVideo() | clickSender = MoreLives"));
    EXPECT_EQ(bridge->shown, std::vector<std::string>{"cross_promo_zolt"});
    EXPECT_TRUE(progress->ADS_isShowing);
    EXPECT_EQ(progress->ADS_ClickSender, 3);
    EXPECT_EQ(ShowingPreference(), 1);

    TestSupport::Step(0.1f, kVideoSteps);
    EXPECT_EQ(succeeded, std::vector<Norvanes::ADS::ClickSender>{Norvanes::ADS::ClickSender::MoreLives});
    EXPECT_EQ(second, std::vector<Norvanes::ADS::ClickSender>{Norvanes::ADS::ClickSender::MoreLives});
    EXPECT_EQ(progress->ADS_ShowsCount, 2);
    EXPECT_EQ(progress->ADS_SavedTime, DateTimeUtils::GetCurrentTime());
    EXPECT_FALSE(progress->ADS_isShowing);
    EXPECT_EQ(ShowingPreference(), 0);
    EXPECT_EQ(CallsOf("cacheVideo", "cross_promo_zolt"), cached + 1);
    EXPECT_TRUE(log->Contains("[x] AdsController >> Callback_Rewarded() >> placementId = cross_promo_zolt"));
    EXPECT_TRUE(log->Contains("[x] AdsController >> Callback_Closed()"));
    // The close came with its reward, so even after the late-reward wait has run out no failure
    // may follow.
    TestSupport::Step(0.1f, kLateRewardSteps);
    EXPECT_TRUE(failed.empty());
}

// A video that ends without its reward fails: after the 2 s a late reward may take, at once when nothing is
// ready, and at once when the shown placement fails to load. Each failure clears the showing state and the
// preference, reports its Ad event once and caches the used placement again.
TEST_F(AdsControllerTest, AVideoWithoutItsRewardFailsOnceAndClearsTheShowingState) {
    const R analytics;
    // The size assertion leaves the lambda before events[0] is read if no event was recorded.
    const auto expectFailedOnce = [&](Norvanes::ADS::ClickSender sender) {
        EXPECT_EQ(failed, std::vector<Norvanes::ADS::ClickSender>{sender});
        EXPECT_TRUE(succeeded.empty());
        EXPECT_FALSE(progress->ADS_isShowing);
        EXPECT_EQ(ShowingPreference(), 0);
        const auto events = analytics.Find("BackOffice", "Ad");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(R::Int(events[0], "End"), 0);
        EXPECT_EQ(R::Int(events[0], "Reward"), 0);
        EXPECT_EQ(R::Text(events[0], "SourceTypeId"), ToString(sender));
    };
    Cache({"default"});
    const std::size_t cached = CallsOf("cacheVideo", "default");
    // The bridge now plays the video to its end and closes it without granting a reward.
    bridge->rewarded = false;
    ads->ShowVideo(Norvanes::ADS::ClickSender::LoseLevel, "default");
    // 36 steps make 3.6 s: the video ends at 2 s and the wait for a late reward runs until 4 s.
    // The 7 steps after the check lead to 4.3 s, past that limit.
    TestSupport::Step(0.1f, kVideoSteps + 15);
    EXPECT_TRUE(failed.empty()) << "a reward may still come";
    TestSupport::Step(0.1f, 7);
    expectFailedOnce(Norvanes::ADS::ClickSender::LoseLevel);
    EXPECT_EQ(CallsOf("cacheVideo", "default"), cached + 1);
    TestSupport::Step(0.1f, kLateRewardSteps);
    EXPECT_EQ(failed.size(), 1u);
}

// The reward is sent by hand 2.6 s after the show, about 0.6 s into the 2 s wait that follows the
// close. It must also cancel the pending failure, so the test steps on to 5.2 s, well beyond the 4
// s at which that failure would have come.
TEST_F(AdsControllerTest, ALateRewardStillCounts) {
    Cache({"default"});
    bridge->rewarded = false;
    ads->ShowVideo(Norvanes::ADS::ClickSender::CrowTower, "default");
    TestSupport::Step(0.1f, kVideoSteps + 5);
    Engine::GameObject::Find(CrossvaneSDK::Crossvane::kObjectName)
        ->SendMessage("videoReceiveRewardEvent", Engine::MessageArg(std::string("default")));
    TestSupport::Step(0.1f, kLateRewardSteps + 5);
    EXPECT_EQ(succeeded, std::vector<Norvanes::ADS::ClickSender>{Norvanes::ADS::ClickSender::CrowTower});
    EXPECT_TRUE(failed.empty());
}

// Nothing is cached, so neither the requested placement nor "default" can serve. The failure
// arrives inside ShowVideo, without any step of time, and still reports one Ad event.
TEST_F(AdsControllerTest, NothingReadyFailsAtOnceWithoutAskingForAVideo) {
    const R analytics;
    ads->ShowVideo(Norvanes::ADS::ClickSender::MoreLives, "rewarded_video_zolt");
    EXPECT_TRUE(log->Contains("[WARNING] No ready video found in all sources !"));
    EXPECT_EQ(failed, std::vector<Norvanes::ADS::ClickSender>{Norvanes::ADS::ClickSender::MoreLives});
    EXPECT_TRUE(bridge->shown.empty());
    EXPECT_EQ(CallsOf("showVideo", "default") + CallsOf("showVideo", "rewarded_video_zolt"), 0u);
    EXPECT_FALSE(progress->ADS_isShowing);
    EXPECT_EQ(analytics.Find("BackOffice", "Ad").size(), 1u);
}

// Only "default" is cached, so it is shown in place of the requested placement, and the controller
// has to match load failures against the placement really shown. The message carries the placement
// and a number, separated by a line break. A failure of "cross_promo_zolt" changes nothing, while
// one of "default" ends the show without the late-reward wait.
TEST_F(AdsControllerTest, ALoadFailureOfTheShownPlacementFailsAtOnce) {
    Cache({"default"});
    ads->ShowVideo(Norvanes::ADS::ClickSender::LoseLevel, "rewarded_video_zolt");
    EXPECT_TRUE(log->Contains("[x] return _crossvaneWrapper | placement = default"));
    Engine::GameObject* sdk = Engine::GameObject::Find(CrossvaneSDK::Crossvane::kObjectName);
    sdk->SendMessage("videoDidFailToLoadEvent", Engine::MessageArg(std::string("cross_promo_zolt\n1")));
    EXPECT_TRUE(failed.empty()) << "another placement's failure";
    sdk->SendMessage("videoDidFailToLoadEvent", Engine::MessageArg(std::string("default\n3")));
    EXPECT_EQ(failed, std::vector<Norvanes::ADS::ClickSender>{Norvanes::ADS::ClickSender::LoseLevel});
    EXPECT_FALSE(progress->ADS_isShowing);
}

// The count starts again only once more than a day has passed since the last granted video.
TEST_F(AdsControllerTest, TheDailyResetWaitsForMoreThanADaySinceTheLastGrantedVideo) {
    const int now = DateTimeUtils::GetCurrentTime();
    // The limit is exclusive: at exactly 86400 s the count of 2 stays, and at 86401 s it drops to
    // 0.
    for (const auto& [age, shows] : {std::pair{kDay - 3600, 2}, std::pair{kDay, 2}, std::pair{kDay + 1, 0}}) {
        SCOPED_TRACE(age);
        progress->ADS_ShowsCount = 2;
        progress->ADS_SavedTime = now - age;
        ads->Check_ResetShowsAdsCount();
        EXPECT_EQ(progress->ADS_ShowsCount, shows);
        // A kept count leaves the saved time alone; a reset moves it to the current time, which
        // starts a new day's wait.
        EXPECT_EQ(progress->ADS_SavedTime, shows ? now - age : now);
    }
}
