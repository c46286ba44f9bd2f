#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analytics/sdk/BackOffice.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "online/DeepLinkingManager.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"
#include "support/EngineTest.h"

namespace {

class DeepLinkingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::Register("Plain", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Plain");
        Platform::SetDynamicLinks(links);
        BackOfficeSDK::BackOffice::AppOpen("OrbisleQA");
    }

    // The tracker ids the back office was given since the call numbered `from`, in order.
    static std::vector<std::string> TrackerIds(std::size_t from = 0) {
        std::vector<std::string> ids;
        const auto& calls = Platform::SdkCallLog::Calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].method == "setTrackerId")
                ids.push_back(std::get<std::string>(calls[i].arguments.at(0)));
        return ids;
    }

    std::shared_ptr<Platform::DesktopDynamicLinks> links = std::make_shared<Platform::DesktopDynamicLinks>();
};

// The query between the first and the second "?" is read piece by piece; each valid "utm_campaign" becomes
// the tracker id, URL-decoded; campaigns of other characters or over 64 are logged and ignored.
TEST_F(DeepLinkingTest, TheCampaignsOfALinksQueryBecomeTheTrackerId) {
    struct Case {
        std::optional<std::string> url;
        std::vector<std::string> trackerIds;
    };
    const std::string sixtyFour(64, 'a');
    const std::vector<Case> cases = {
        {"https://norvanes.example/?utm_campaign=abc&x=1", {"abc"}},
        {"https://norvanes.example/?x=1&utm_campaign=abc&utm_campaign=def", {"abc", "def"}},
        {"https://norvanes.example/?utm_campaign=a?utm_campaign=b", {"a"}},
        {"https://norvanes.example/?x=1&utm_campaign&utm_campaign=ok=more", {"ok"}},
        {"https://norvanes.example/?utm_campaign=spring%2Dsale_2%5F", {"spring-sale_2_"}},
        {"https://norvanes.example/?UTM_CAMPAIGN=abc&utm_campaignx=abc", {}},
        {"https://norvanes.example/utm_campaign=abc", {}},
        {"https://norvanes.example/?utm_campaign=", {}},
        {"https://norvanes.example/?utm_campaign=" + sixtyFour, {sixtyFour}},
        {"https://norvanes.example/?utm_campaign=" + sixtyFour + "a", {}},
        {"https://norvanes.example/?utm_campaign=..%2F..%2Fetc", {}},
        {"https://norvanes.example/?utm_campaign=a%0Ab", {}},
        {"https://norvanes.example/?utm_campaign=a+b", {}},
        {"https://norvanes.example/?utm_campaign=%4", {}},
        {"https://norvanes.example/?utm_campaign=%zz", {}},
        {"https://norvanes.example/?utm_campaign=caf\xC3\xA9", {}},
        {"", {}},
        {std::nullopt, {}},
    };
    DeepLinkingManager manager;
    ASSERT_TRUE(manager.IsSetUp());
    EXPECT_TRUE(links->started);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.value_or("(no link)"));
        const std::size_t mark = Platform::SdkCallLog::Calls().size();
        log->Clear();
        links->Receive(c.url);
        EXPECT_EQ(TrackerIds(mark), c.trackerIds);
        EXPECT_TRUE(log->Contains("OnDynamicLink"));
        if (c.url && !c.url->empty()) {
            EXPECT_TRUE(log->Contains("Invite received: Deep Link: " + *c.url));
        }
    }
}

// Missing dependencies are fixed first; the fix's continuation, on another thread, is taken on the next
// frame of the main thread; links before the set-up are not read; dependencies the fix cannot mend leave
// the run without links.
TEST_F(DeepLinkingTest, AFixContinuesOnTheMainThreadBeforeLinksAreRead) {
    links->status = "UnavailableUpdaterequired";
    links->fixLater = true;
    DeepLinkingManager manager;
    EXPECT_EQ(links->fixes, 1);
    EXPECT_FALSE(manager.IsSetUp());
    links->Receive("https://norvanes.example/?utm_campaign=early");
    links->FinishFix();
    EXPECT_FALSE(manager.IsSetUp()) << "taken on the main thread's next frame";
    TestSupport::Step();
    EXPECT_TRUE(manager.IsSetUp());
    links->Receive("https://norvanes.example/?utm_campaign=later");
    EXPECT_EQ(TrackerIds(), std::vector<std::string>{"later"});
    EXPECT_EQ(links->dropped, std::vector<std::string>{"https://norvanes.example/?utm_campaign=early"});

    links->status = "UnavailableMissing";
    links->statusAfterFix = "UnavailableMissing";
    links->fixLater = false;
    DeepLinkingManager broken;
    TestSupport::Step();
    EXPECT_FALSE(broken.IsSetUp());
    EXPECT_TRUE(log->Contains("Could not resolve all dynamic links dependencies: UnavailableMissing"));
}

}  // namespace
