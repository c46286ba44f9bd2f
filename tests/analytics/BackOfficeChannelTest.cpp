/*
 * Checks the back-office channel down to the calls that reach the library, as recorded in
 * SdkCallLog, together with the log lines written on the way. It covers the opening for each
 * environment, the sending of an event's values and the tracker id taken from a link. Opened state
 * and recorded calls outlive a single call, so the fixture begins each test with a reset engine
 * and an empty scene, and the environment cases repeat that reset between themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/GSDeepLinkingEventHandler.h"
#include "analytics/backoffice/BackOffice_AppOpen.h"
#include "analytics/sdk/BackOffice.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Scene.h"
#include "platform/Platform.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineTest.h"

using BackOfficeSDK::BackOffice;
using Norvanes::Analytics::GSDeepLinkingEventHandler;
using Norvanes::Analytics::BackOfficeAnalytics::BackOffice_AppOpen;
using Platform::SdkArgument;
using Platform::SdkCall;
using Platform::SdkCallLog;

namespace {

class BackOfficeChannelTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Fresh();
    }
    // A clean engine with an empty scene loaded.
    static void Fresh() {
        // The environment cases compare the complete list of calls after each opening, so the
        // reset has to drop the calls recorded for the case before.
        Engine::Application::Reset();
        Engine::SceneManager::Register("Plain", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Plain");
    }
    void TearDown() override {
        // The settings object is shared by the whole process. Restoring it here, and not at the
        // end of a test, also covers a test that stopped early.
        BuiltInSettings::GetGeneralSettings().environment = GeneralSettings::Environment::Development;
        EngineTest::TearDown();
    }

    // The method names in the order of the calls, so that one comparison checks both number and
    // sequence.
    static std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (const SdkCall& call : SdkCallLog::Calls()) methods.push_back(call.method);
        return methods;
    }
};

}  // namespace

// Every environment opens with an app id; the library's log is switched on outside Production only.
TEST_F(BackOfficeChannelTest, TheOpeningTakesTheEnvironmentsAppId) {
    using Environment = GeneralSettings::Environment;
    // `methods` is the full sequence expected, so the Production case also proves that
    // setLogEnable is not called.
    struct Case {
        Environment environment;
        const char* appId;
        std::vector<std::string> methods;
    };
    for (const Case& c : {Case{Environment::Production, "Orbisle", {"appOpen"}},
                          Case{Environment::Development, "OrbisleQA", {"appOpen", "setLogEnable"}},
                          Case{Environment::Office, "OrbisleQA", {"appOpen", "setLogEnable"}}}) {
        // Two environments share an app id, so the environment's number is added to tell their
        // failures apart.
        SCOPED_TRACE(c.appId + std::string(" ") + std::to_string(static_cast<int>(c.environment)));
        Fresh();
        BuiltInSettings::GetGeneralSettings().environment = c.environment;
        log->Clear();
        BackOffice_AppOpen().Send();
        EXPECT_EQ(Methods(), c.methods);
        EXPECT_EQ(std::get<std::string>(SdkCallLog::Calls().front().arguments.front()), c.appId);
        // Production expects a single call, so there is no second one to look at.
        if (c.methods.size() > 1) {
            EXPECT_EQ(SdkCallLog::Calls()[1].arguments, std::vector<SdkArgument>{true});
        }
        EXPECT_EQ(log->Messages(),
                  std::vector<std::string>{
                      std::string("[x] ANALYTICS (BackOffice) >> AppOpen_Event >> | appId = ") + c.appId})
            << "one line, naming neither a key nor the bridge";
    }
}

// A back-office event object's values land in the map of their kind; before the opening the event is lost.
TEST_F(BackOfficeChannelTest, AnEventsValuesGoToTheMapsOfTheirKinds) {
    // One value or more of each kind, with a line break and a missing text among them as edge
    // cases.
    BackOfficeSDK::CustomParams params;
    params.PutInt("LevelNew", 7);
    params.PutDouble("Gross", 2.5);
    params.PutString("UnsyncCoins", std::string("a\nb"));
    params.PutBool("Depositor", true);
    params.PutString("Group", std::nullopt);
    // Sent before the opening on purpose: the call is refused with an error line and nothing
    // reaches the library.
    BackOffice::SendEvent("Unsync", &params);
    EXPECT_TRUE(SdkCallLog::Calls().empty());
    EXPECT_TRUE(log->Contains(
        "[BackOffice][SendEvent] Error: before sending an event, you need to call the method \"AppOpen\""));

    BackOffice::AppOpen("OrbisleQA");
    // The same object is sent again, and its values are still complete after the refusal.
    BackOffice::SendEvent("Unsync", &params);
    const SdkCall& sent = SdkCallLog::Calls().back();
    EXPECT_EQ(sent.method, "sendEvent");
    // The arguments are the event's name, then the double, long and string maps. The bool travels
    // among the longs as 1, the line break in "a\nb" becomes a blank, and the missing text goes
    // out as an empty value with its key kept.
    EXPECT_EQ(sent.arguments,
              (std::vector<SdkArgument>{std::string("Unsync"), std::string("Gross=2.5bo_sep\n"),
                                        std::string("LevelNew=7bo_sep\nDepositor=1bo_sep\n"),
                                        std::string("UnsyncCoins=a bbo_sep\nGroup=bo_sep\n")}));
}

// A link's campaign is trimmed and cut to 100 characters (never inside one), logged as information and
// passed on as the tracker id.
TEST_F(BackOfficeChannelTest, ALinksCampaignBecomesTheTrackerId) {
    // Ninety-nine letters put the two-byte UTF-8 character at place 100. The limit counts
    // characters, so it is kept whole, giving 101 bytes, and "tail" is dropped; a cut at 100 bytes
    // would split it.
    const std::string ninetyNine(99, 'c');
    struct Case {
        std::string campaign, trackerId;
    };
    const std::vector<Case> cases = {
        {"  spring_sale \n", "spring_sale"},
        {"", ""},
        {" \t ", ""},
        {std::string(150, 'x'), std::string(100, 'x')},
        {ninetyNine + "\xC3\xA9" + "tail", ninetyNine + "\xC3\xA9"},
    };
    // One opening serves all the cases, which is why each of them reads the last recorded call.
    BackOffice::AppOpen("OrbisleQA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        log->Clear();
        GSDeepLinkingEventHandler().OnInviteReceived(c.campaign);
        // Empty and blank campaigns are passed on too, as an empty tracker id, so each case has a
        // call of its own to check.
        const SdkCall& call = SdkCallLog::Calls().back();
        EXPECT_EQ(call.method, "setTrackerId");
        EXPECT_EQ(call.arguments, std::vector<SdkArgument>{c.trackerId});
        // Fatal, because the first entry is read right after it.
        ASSERT_EQ(log->Entries().size(), 1u);
        EXPECT_EQ(log->Entries()[0].type, Engine::LogType::Log);
        EXPECT_EQ(log->Entries()[0].message, "[x] GSDeepLinkingEventHandler >> tracker id " + c.trackerId);
    }
}
