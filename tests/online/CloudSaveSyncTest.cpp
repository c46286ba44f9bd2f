/*
 * Drives the client's save uploads, save checks and server polls against a scripted loopback
 * server and compares the requests that arrive there. A test queues replies by request name,
 * triggers the client, steps frames until a wanted state is reached, and then reads the recorded
 * requests. LogIn brings the account to a known start: synchronised, with date 1767000001 and an
 * empty request record. From there the date of one accepted upload is the "previous" of the next,
 * so the dates in the replies show which answer a request was built on. Tests that skip LogIn
 * cover an account without a session or not yet synchronised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/BuiltInSettings.h"
#include "engine/PlayerPrefs.h"
#include "online/GameServerFixture.h"
#include "online/MessagesManager.h"
#include "online/RequestsManager.h"

using Reply = DevServer::ScriptedReply;
using TestSupport::Step;
using TestSupport::StepUntilNetwork;

namespace {

// The login's upload is answered with a date one second later, so a "previous" of 1767000001 shows
// that the date came from the upload's reply and not from this load.
constexpr const char* kLoadDate = "1767000000";

// A client logged in with the device's own account and synchronised by the login's save check (which
// uploaded the local save once); uploads are accepted with increasing dates unless a test scripts otherwise.
class CloudSaveSyncTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        MakeDeviceAccountServer();
    }

    void LogIn() {
        Game().Script("link.login", LoginReply("device-id", "device-token"));
        Game().Script("state.load", {Reply::Kind::Ok, std::string(R"({"date":")") + kLoadDate + "\"}"});
        Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000001"})"});
        bool done = false;
        server->TryLogin([&done] { done = true; });
        ASSERT_TRUE(StepUntilNetwork([&] { return done; }));
        ASSERT_TRUE(StepUntilUploads(1));
        // The upload has arrived but its reply may still be on the way; without this wait the
        // test's first upload would be held back behind it.
        ASSERT_TRUE(StepUntilNetwork([&] { return !server->GetAccount()->InProgressSaveRequestBody; }));
        Game().ClearRequests();
    }
    // Uploads the live save with that bubble level.
    void Upload(int level) {
        storage->Progress()->BubblesLevel = level;
        server->UploadSave(*storage->LocalSaves());
    }
    // Collects the dates in the order the uploads were recorded since the last clearing; they are
    // compared as numbers, though the replies carry dates as text.
    std::vector<std::int64_t> Previous() {
        std::vector<std::int64_t> previous;
        for (const auto& request : Sent("state.save")) previous.push_back(Body(request)["previous"]);
        return previous;
    }
    // Steps a second of frames: long enough for any reply of the loopback server to be handled.
    void Settle() {
        // The condition stays false, so all 30 steps run; a test that expects nothing more to
        // happen needs the full wait.
        StepUntilNetwork([] { return false; }, 30);
    }
};

// Level 11 goes out at once with 1767000001; 12 waits and is replaced by 13, which leaves after
// the first reply and so carries that reply's 1767000200.
TEST_F(CloudSaveSyncTest, UploadsBeforeAReplyWaitAndTheNewestGoesOutWithTheFirstReplysDate) {
    LogIn();
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000200"})"});
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000300"})"});
    Upload(11);
    Upload(12);
    Upload(13);
    ASSERT_TRUE(StepUntilNetwork([&] { return server->GetAccount()->SaveDate == "1767000300"; }));
    Settle();
    EXPECT_EQ(UploadedLevels(), (std::vector<int>{11, 13}));
    EXPECT_EQ(Previous(), (std::vector<std::int64_t>{1767000001, 1767000200}));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PlayerPrefs.LastSaveDate"), "1767000300");
    const Engine::Json body = Body(Sent("state.save")[0]);
    EXPECT_EQ(body["lang"], "en");
    std::vector<std::string> members;
    for (const auto& [key, value] : body.items()) members.push_back(key);
    // The expected order is not alphabetical, so this pins the order of the members in the body as
    // well as their names.
    EXPECT_EQ(members, (std::vector<std::string>{"state", "lang", "previous"}));
    EXPECT_TRUE(Sent("state.save")[0].HasHeader("X-Signature"));
    EXPECT_EQ(Sent("state.save")[0].Header("Authorization"), "Session session-device-id");
}

// Code 100 answers the upload of 21 while 22 waits; the client then loads the server's date,
// 1767000900, and uploads again on top of it.
TEST_F(CloudSaveSyncTest, AMismatchDropsTheWaitingUploadAndTheCheckSendsTheLocalSaveOverTheServersDate) {
    LogIn();
    Game().Script("state.save", {Reply::Kind::Error, "", 100});
    Game().Script("state.load", {Reply::Kind::Ok, R"({"date":"1767000900"})"});
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767001000"})"});
    Upload(21);
    Upload(22);
    ASSERT_TRUE(StepUntilNetwork([&] { return server->GetAccount()->SaveDate == "1767001000"; }));
    Settle();
    EXPECT_TRUE(log->Contains("!ResolveSaveConflictOnMismatch"));
    EXPECT_EQ(Sent("state.load").size(), 1u);
    // The resolver's upload of the live save, not the waiting request with its stale "previous".
    EXPECT_EQ(UploadedLevels(), (std::vector<int>{21, 22}));
    // The dropped request and the live save both hold level 22, so the levels cannot tell them
    // apart; the second date can, since it comes from the load.
    EXPECT_EQ(Previous(), (std::vector<std::int64_t>{1767000001, 1767000900}));
}

TEST_F(CloudSaveSyncTest, AFailedUploadDropsTheWaitingOneAndTheNextUploadSendsTheNewest) {
    LogIn();
    // An HTTP failure, an error code and an ok reply without a date must end the same way: the
    // upload in progress is cleared, the waiting 32 is gone and the date stays.
    for (const Reply& failure : {Reply{Reply::Kind::Http500}, Reply{Reply::Kind::Error, "", 7}, Reply{}}) {
        Game().ClearRequests();
        Game().Script("state.save", failure);  // the last: "ok" without data
        Upload(31);
        Upload(32);
        ASSERT_TRUE(StepUntilNetwork([&] { return !server->GetAccount()->InProgressSaveRequestBody; }));
        Settle();
        EXPECT_EQ(UploadedLevels(), std::vector<int>{31}) << "the waiting upload never goes out";
        EXPECT_EQ(server->GetAccount()->SaveDate, "1767000001") << "unchanged";
    }
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000500"})"});
    Upload(33);
    ASSERT_TRUE(StepUntilUploads(2));
    EXPECT_EQ(UploadedLevels(), (std::vector<int>{31, 33}));
    EXPECT_EQ(Previous().back(), 1767000001);
}

TEST_F(CloudSaveSyncTest, AnUploadWithoutALoginSendsALoginInstead) {
    Game().Script("link.login", {Reply::Kind::Error, "", 3});
    Upload(5);
    ASSERT_TRUE(StepUntilNetwork([&] { return Sent("link.login").size() == 1; }));
    Settle();
    EXPECT_TRUE(Sent("state.save").empty());
    EXPECT_EQ(server->GetAccount()->LinkingState, AccountLinkingState::NotLinked);
}

TEST_F(CloudSaveSyncTest, FailingLoadsOfAnUnsynchronisedAccountPauseItsChecks) {
    Game().Script("link.login", LoginReply("device-id", "device-token"));
    // The last argument keeps this reply in force for later loads too, so the checks go on
    // failing.
    Game().Script("state.load", {Reply::Kind::Http500}, true);
    bool done = false;
    server->TryLogin([&done] { done = true; });
    ASSERT_TRUE(StepUntilNetwork([&] { return done; }));
    // Over a minute of uploads, two a second: each is kept local while the account is not synchronised.
    for (int i = 0; i < 130; ++i) {
        // 130 passes of half a second are 65 seconds, enough for loads at about 0, 20 and 60
        // seconds, while a check per upload would make over a hundred.
        Upload(40 + i);
        StepUntilNetwork([] { return false; }, 1, 0.5f);
    }
    Settle();
    // The login's load, then one after 20 s, then one 40 s later (the last may fall just past the minute):
    // not one per upload.
    EXPECT_GE(Sent("state.load").size(), 2u);
    EXPECT_LE(Sent("state.load").size(), 3u);
    EXPECT_TRUE(Sent("state.save").empty());
    EXPECT_FALSE(server->GetAccount()->IsSynchronized());

    Game().Script("state.load", {Reply::Kind::Ok, R"({"date":"1767000000"})"}, true);
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000001"})"}, true);
    // Up to 100 seconds, since the pause left by the failures has to run out before another load
    // is made.
    for (int i = 0; i < 200 && !server->GetAccount()->IsSynchronized(); ++i) {
        Upload(7);
        StepUntilNetwork([] { return false; }, 1, 0.5f);
    }
    EXPECT_TRUE(server->GetAccount()->IsSynchronized()) << "the check comes back after its pause";
    const std::size_t loads = Sent("state.load").size();
    Upload(8);
    Settle();
    EXPECT_EQ(Sent("state.load").size(), loads) << "a synchronised account uploads without a check";
}

TEST_F(CloudSaveSyncTest, ALoadCopiesTheServerFlagsAndAFailedOneLeavesThemAndStillCallsBack) {
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    LogIn();
    int replies = 0;
    Game().Script("state.load", {Reply::Kind::Ok, R"({"debug":true,"qa":true})"});
    server->LoadSave(*server->GetAccount(), [&](const SaveResponce&) { ++replies; });
    ASSERT_TRUE(StepUntilNetwork([&] { return replies == 1; }));
    EXPECT_TRUE(settings.serverDebugMode);
    EXPECT_TRUE(settings.serverTestMode);
    Game().Script("state.load", {Reply::Kind::Drop});
    // The count reaching 2 is what proves that the callback ran on a dropped connection; without
    // it the status check inside could be skipped silently.
    server->LoadSave(*server->GetAccount(), [&](const SaveResponce& reply) {
        ++replies;
        EXPECT_EQ(reply.Status(), GameServerResponseStatus::ServerError);
    });
    ASSERT_TRUE(StepUntilNetwork([&] { return replies == 2; }));
    EXPECT_TRUE(settings.serverDebugMode);
    EXPECT_TRUE(settings.serverTestMode);
}

TEST_F(CloudSaveSyncTest, WithoutASessionAPollSendsNothingAndIsTriedAgainAfterTheInterval) {
    Step(5.0f);
    server->CheckServer();
    EXPECT_EQ(server->NextCheckTime, GameServer::kNoCheck) << "no interval, no retry";
    server->EnableAutoChecker(20);
    EXPECT_FLOAT_EQ(server->NextCheckTime, static_cast<float>(Engine::Time::time() + 20));
    Settle();
    EXPECT_TRUE(Sent("state.check").empty());
    server->DisableAutoChecker();
    EXPECT_FALSE(server->IsAutoCheckerEnabled());
    EXPECT_EQ(server->NextCheckTime, GameServer::kNoCheck);
}

TEST_F(CloudSaveSyncTest, TheUpdaterPollsAtTheFirstFrameAfterReplyPlusInterval) {
    LogIn();
    Step(10.0f, 10);  // the engine clock past 100 s
    Game().Script("state.check", {Reply::Kind::Ok, R"({"requests":0,"gifts":0})"}, true);
    server->StartUpdater();
    EXPECT_TRUE(server->IsAutoCheckerEnabled());
    EXPECT_EQ(server->NextCheckTime, GameServer::kNoCheck) << "none while the poll is out";
    // kNoCheck also marks a poll in flight, so its end shows that the reply was handled; the
    // interval runs from that moment and not from the sending.
    ASSERT_TRUE(StepUntilNetwork([&] { return server->NextCheckTime != GameServer::kNoCheck; }));
    const double replied = Engine::Time::time();
    const float due = server->NextCheckTime;
    EXPECT_FLOAT_EQ(due, static_cast<float>(replied + 20));
    // Frames of a quarter second: the poll goes out (none is due while it is) at the first one past the due
    // time.
    double sentAt = 0, before = 0;
    // 200 quarter seconds are 50 seconds, well over the interval. With a due time of 120, a frame
    // at 120.00 sends nothing and one at 120.25 does; before then holds 120.00 and sentAt 120.25.
    for (int i = 0; i < 200 && sentAt == 0; ++i) {
        before = Engine::Time::time();
        Step(0.25f);
        if (server->NextCheckTime == GameServer::kNoCheck) sentAt = Engine::Time::time();
    }
    EXPECT_GT(sentAt, due);
    EXPECT_LE(before, due) << "not a frame later";
    EXPECT_TRUE(StepUntilNetwork([&] { return Sent("state.check").size() == 2; }));
}

// A whole start-up: the messages manager comes with the services made after the login.
class CloudSavePollTest : public CloudSaveSyncTest {
protected:
    bool DirectStart() const override { return false; }
};

TEST_F(CloudSavePollTest, AnOkPollValidatesPurchasesSendsOfflineEventsThenCountsTheMessages) {
    LogIn();
    ASSERT_NE(core->MessagesManager(), nullptr);
    Game().ClearRequests();
    // Three local entries, which the count adds to the server's 2 requests and 1 gift: 3 + 2 + 1 =
    // 6.
    core->RequestsManager()->requests.resize(3);
    std::vector<int> counts;
    bool validatedFirst = false;
    core->MessagesManager()->UpdateMessagesCount = [&](int count) {
        counts.push_back(count);
        // Read inside the callback, because the log checked afterwards could not show which came
        // first.
        validatedFirst = log->Contains("GameServer.ValidateNextIAP");
    };
    Game().Script("state.check", {Reply::Kind::Ok, R"({"requests":2,"gifts":1,"payments":[],"ts":5})"});
    server->CheckServer();
    ASSERT_TRUE(StepUntilNetwork([&] { return !counts.empty(); }));
    EXPECT_EQ(counts, std::vector<int>{6});
    EXPECT_TRUE(validatedFirst);
    EXPECT_EQ(Sent("state.check")[0].Header("Authorization"), "Session session-device-id");

    // A failed poll does none of it.
    log->Clear();
    // The log was just cleared, so the first poll's validation cannot be mistaken for one made
    // here.
    Game().Script("state.check", {Reply::Kind::Error, "", 9});
    server->CheckServer();
    ASSERT_TRUE(StepUntilNetwork([&] { return Sent("state.check").size() == 2; }));
    Settle();
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_FALSE(log->Contains("GameServer.ValidateNextIAP"));
}

}  // namespace
