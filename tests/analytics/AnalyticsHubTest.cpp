/*
 * Drives the analytics hub of a started core and checks its sinks, its steps at login and its push
 * handlers. The fixture supplies the core, the log and the player's progress, and SetUp puts in a
 * desktop push manager that counts handler bindings and plays scripted pushes. The tests then act
 * through the hub or the game controller and read the outcome from the order of log lines, the
 * binding count and the progress flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/GameController.h"
#include "platform/Platform.h"
#include "support/StartedCoreFixture.h"

using Norvanes::Analytics::AnalyticsController;

namespace {

// HubLines compares whole messages with these two texts, so a changed wording in the hub shows up
// as a line absent from the result.
constexpr const char* kAppsFlyerInit = "[X] AppsFlyer >> Init()";
constexpr const char* kTutorialStart =
    "[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = tutorial_start";

class AnalyticsHubTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check `core` would be used after a failed start.
        if (HasFatalFailure()) return;
        analytics = core->AnalyticsController();
        // Put in after the core has started, so handlerSets counts just the bindings that a test
        // itself causes.
        Platform::SetPushManager(push);
    }

    // The log lines of the hub's start-up steps, in order.
    std::vector<std::string> HubLines() const {
        std::vector<std::string> lines;
        for (const std::string& message : log->Messages())
            if (message == kAppsFlyerInit || message == kTutorialStart) lines.push_back(message);
        return lines;
    }

    AnalyticsController* analytics = nullptr;
    std::shared_ptr<Platform::DesktopPushManager> push = std::make_shared<Platform::DesktopPushManager>();
};

// The sinks are expected to exist straight after the core's start, since the test itself calls
// nothing on the hub but getters.
TEST_F(AnalyticsHubTest, InitMakesEverySinkAndTheBackOfficeEventsThatExist) {
    EXPECT_TRUE(log->Contains("[x] AnalyticsController.Init()"));
    // Fatal, because `office` is dereferenced throughout the list below.
    ASSERT_NE(analytics->BackOffice(), nullptr);
    EXPECT_NE(analytics->AppsFlyer(), nullptr);
    EXPECT_NE(analytics->FacebookAnalytics(), nullptr);
    EXPECT_NE(analytics->DevToDev(), nullptr);
    const auto* office = analytics->BackOffice();
    // The events are of different classes, so each pointer is cast to const void* to fit into one
    // list.
    for (const void* event : {static_cast<const void*>(office->BuyIap()),
                              static_cast<const void*>(office->LevelAttemptsStart()),
                              static_cast<const void*>(office->LevelSetup()),
                              static_cast<const void*>(office->LevelAttempts()),
                              static_cast<const void*>(office->CurrencySpent()),
                              static_cast<const void*>(office->CurrencyReceived()),
                              static_cast<const void*>(office->Quest()),
                              static_cast<const void*>(office->Special()),
                              static_cast<const void*>(office->Balance()),
                              static_cast<const void*>(office->PushPopup()),
                              static_cast<const void*>(office->Ad()),
                              static_cast<const void*>(office->Location()),
                              static_cast<const void*>(office->AskLives()),
                              static_cast<const void*>(office->SendLives()),
                              static_cast<const void*>(office->FbConnect()),
                              static_cast<const void*>(office->FbDisconnect()),
                              static_cast<const void*>(office->RateApp()),
                              static_cast<const void*>(office->Share()),
                              static_cast<const void*>(office->Unsync()),
                              static_cast<const void*>(office->JournalSouvenirs()),
                              static_cast<const void*>(office->DragonTricks()),
                              static_cast<const void*>(office->TradeShops()),
                              static_cast<const void*>(office->ProductMovement()),
                              static_cast<const void*>(office->Tutorial_V2()),
                              static_cast<const void*>(office->MoreGamesOpen()),
                              static_cast<const void*>(office->MoreGamesAction()),
                              static_cast<const void*>(office->CrossPromoIcon())})
        EXPECT_NE(event, nullptr);
}

// Every successful login runs PostInit: the attribution start, the push hooks, then the first funnel step,
// which goes once per player and is saved with the next save only.
TEST_F(AnalyticsHubTest, EveryLoginRunsPostInitInOrderAndTheTutorialStartGoesOncePerPlayer) {
    // The first step is sent while this flag is clear, so a flag already set would make the
    // expectations below meaningless.
    ASSERT_FALSE(progress->Analytics_Is_TutorialStarted);
    // Saves and log lines left by the start-up are dropped, so what is checked next comes from
    // PostInit alone.
    ForgetSaves();
    log->Clear();

    analytics->PostInit();
    // Comparing the whole list checks the order and the number of the lines as well as their
    // presence.
    EXPECT_EQ(HubLines(), (std::vector<std::string>{kAppsFlyerInit, kTutorialStart}));
    EXPECT_EQ(push->handlerSets, 1);
    EXPECT_TRUE(push->PushNotificationsEnabled());
    EXPECT_TRUE(progress->Analytics_Is_TutorialStarted);
    // The flag is changed in memory without a save being asked for.
    EXPECT_FALSE(Saved());

    analytics->PostInit();
    // The log was not cleared in between, so the list covers both logins: two attribution starts
    // but a single tutorial start, held back the second time by the flag.
    EXPECT_EQ(HubLines(), (std::vector<std::string>{kAppsFlyerInit, kTutorialStart, kAppsFlyerInit}));
    EXPECT_EQ(push->handlerSets, 2) << "the second login binds the handlers again";
}

// Follows the switch through off, on and off again; handlerSets tells a new binding apart from a
// mere change of the enabled state.
TEST_F(AnalyticsHubTest, ThePushSwitchOfTheSettingsRebindsOrOnlySwitchesOff) {
    game->DisablePushNotifications();
    EXPECT_FALSE(GameController::PushEnabled());
    EXPECT_EQ(push->handlerSets, 0) << "off binds nothing";
    EXPECT_FALSE(push->PushNotificationsEnabled());
    push->ScriptPush({{"campaign", "spring"}});
    // Gives a delivery its frame, so that the absence of the line means something.
    TestSupport::Step();
    EXPECT_FALSE(log->ContainsSubstring("PushReceived")) << "a switched-off manager delivers nothing";

    game->EnablePushNotifications();
    EXPECT_TRUE(GameController::PushEnabled());
    // Switching on binds the handlers and enables the manager; the count then stays at 1 when it
    // is switched off below.
    EXPECT_EQ(push->handlerSets, 1);
    EXPECT_TRUE(push->PushNotificationsEnabled());

    game->DisablePushNotifications();
    EXPECT_EQ(push->handlerSets, 1) << "the handlers bound before stay";
    EXPECT_FALSE(push->PushNotificationsEnabled());
}

// The token reaches the back-office client, which refuses it before the channel's opening; nobody retries.
TEST_F(AnalyticsHubTest, PushHandlersLogTheDataInOrderButNeitherTheTokenNorTheError) {
    // Called directly, without PostInit, and the log is cleared afterwards, so that the list below
    // holds the handlers' lines alone.
    analytics->InitPush();
    log->Clear();
    push->ScriptPush({{"campaign", "spring"}, {"level", "12"}});
    // Of an opened push just the data pair is expected in the log; the title, the body and the
    // action leave no line.
    push->ScriptOpened({"Lives", "Full again", {{"screen", "bank"}}}, "open");
    push->ScriptToken("token-4711");
    push->ScriptTokenFailure("SERVICE_NOT_AVAILABLE");
    TestSupport::Step();

    // Equality with the full log is what shows that neither the token nor the failure's text is
    // written, as a further line would fail it. The client's refusal precedes the "received" line
    // because the handler passes the token on before it logs.
    EXPECT_EQ(log->Messages(),
              (std::vector<std::string>{
                  "[x] PushReceived >>> Key: campaign Value: spring",
                  "[x] PushReceived >>> Key: level Value: 12",
                  "[x] PushOpened >>> Key: screen Value: bank",
                  "[BackOffice][PushToken] Error: before sending an event, you need to call the "
                  "method \"AppOpen\"",
                  "[x] PushTokenReceived >>> a push token was received",
                  "[x] PushTokenFailed !!!",
              }));
}

}  // namespace
