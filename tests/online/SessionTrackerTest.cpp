/*
 * Checks how the game-server client keeps gameplay events by session, stores them in PlayerPrefs
 * between runs and sends them as "track.offline" requests. A test makes a client, adds events
 * through its tracker, scripts the devserver's reply ahead of the send, steps the network and
 * compares the packs as short text lines. The clock, the preferences key and the `server` client
 * are shared with the base fixture, so the order matters: a stored history has to be in place
 * before the client that reads it is made. The last test runs against the started Core's own
 * client instead, because balance changes are recorded there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "engine/PlayerPrefs.h"
#include "online/GameServerFixture.h"
#include "online/SessionTracker.h"
#include "store/IapController.h"

using Reply = DevServer::ScriptedReply;
using Type = GameServerOfflineEventType;
using EventStatus = GameServerOfflineEventStatus;
using TestSupport::StepUntilNetwork;

namespace {

// The test clock stands at this Unix time in milliseconds, so expected times are exact: one second
// later is kNow + 1000.
constexpr std::int64_t kNow = 1'700'000'000'000;

// Helpers around one tracker at a time: SignedIn() makes the client, SendAndWait() drives a send
// to its end, and Events() turns a pack into text that can be compared in one assertion.
class SessionTrackerTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        clock->SetUnixMilliseconds(kNow);
        // The game's own client wrote its history with the start's save writes.
        Engine::PlayerPrefs::DeleteKey(SessionTracker::kHistoryKey);
    }

    // The client with a session of the device's account, as after a login.
    GameServer& SignedIn(const std::string& session = "session-1") {
        // The new client reads the stored history while it is made, so a test that needs stored
        // packs writes the key before calling this.
        MakeDeviceAccountServer();
        server->ChangeAccount(std::make_shared<GameServerAccount>("device-id", "device-token", session));
        // Drops the requests recorded so far, so that the counts from Sent() start at zero for the
        // test.
        Game().ClearRequests();
        return *server;
    }
    // Looked up anew on each call, since a test may replace its client with MakeServer() and a
    // kept reference would still mean the former tracker.
    SessionTracker& Tracker() { return *server->SessionTracker(); }
    // The events of a session's pack as type@time; empty without a pack.
    std::vector<std::string> Events(const std::string& session) {
        // A missing pack and a pack without events both give an empty vector; where the difference
        // matters, ask Packs() itself.
        std::vector<std::string> events;
        const auto& packs = Tracker().Packs();
        if (const auto pack = packs.find(session); pack != packs.end())
            for (const auto& event : pack->second.List())
                events.push_back(event.type() + "@" + std::to_string(event.time) +
                                 (event.Status == EventStatus::Sent ? " sent" : ""));
        return events;
    }
    // Sends and steps until the server has the count of "track.offline" requests and their replies came.
    void SendAndWait(std::size_t requests) {
        // The count is the total since the requests were last cleared, not the number this call
        // adds: a test that sends one request twice passes 1, then 2.
        Tracker().TrackOfflineEvents();
        ASSERT_TRUE(StepUntilNetwork([&] { return Sent("track.offline").size() >= requests; }));
        // The devserver records a request before the client has handled its reply. An event stays
        // marked Sent until then, so the packs are settled once no such mark is left.
        ASSERT_TRUE(StepUntilNetwork([&] {
            for (const auto& [sid, pack] : Tracker().Packs())
                for (const auto& event : pack.List())
                    if (event.Status == EventStatus::Sent) return false;
            return true;
        }));
    }
    // Keeps the order of the "actions" array, so comparing the result also checks the order of
    // sending.
    static std::vector<std::string> Types(const DevServer::RecordedRequest& request) {
        std::vector<std::string> types;
        const Engine::Json body = Body(request);
        for (const auto& action : body["actions"]) types.push_back(action["type"].get<std::string>());
        return types;
    }
};

// Makes a new client for each stored text and checks what it restored. A text that fails part way
// leaves no events behind, and the key is removed in that case too, so a bad history is not read
// again at the next start.
TEST_F(SessionTrackerTest, RestoresTheStoredHistoryOnceAndSkipsAnUnreadableOneWhole) {
    BuiltInSettings::GetGeneralSettings().serverDebugMode = true;
    const std::string event = R"({"type":"CONNECT","level":3,"coins":5,"keys":1,"lives":4,"time":100,)"
                              R"("online":true,"rest":null})";
    // `s1` and `s2` are the events expected in the packs of those two sessions, in the form
    // Events() gives; `logged` is a part of the expected log line.
    struct Case {
        const char* name;
        std::string stored;
        std::vector<std::string> s1, s2;
        const char* logged;
    };
    // A "BreakEvent" is appended to the pack of "BreakSid", which is made if absent. With the
    // break in s1 the one stored event and the break make 1 session with 2 events; with the break
    // in s2 the same two events are spread over 2 sessions.
    const std::vector<Case> cases = {
        {"absent", "", {}, {}, "No sessions data stored yet"},
        {"not JSON", "{\"Packs\":[", {}, {}, "READ SESSIONS FROM PREFS EXCEPTION "},
        {"an unknown type",
         R"({"Packs":[{"sid":"s1","list":[{"type":"JUMP","time":1}]}],"BreakSid":"s2"})",
         {},
         {},
         "READ SESSIONS FROM PREFS EXCEPTION Not supported event type CONNECT"},
        {"a rest of lists",
         R"({"Packs":[{"sid":"s1","list":[{"type":"CONNECT","rest":{"a":[1]}}]}]})",
         {},
         {},
         "READ SESSIONS FROM PREFS EXCEPTION "},
        {"only BreakSid",
         R"({"BreakSid":"s2"})",
         {},
         {},
         "[x] SessionTracker >> history restored: 1 sessions, 0 events"},
        {"with its event",
         R"({"Packs":[{"sid":"s1","list":[)" + event +
             R"(]}],"BreakSid":"s1","BreakEvent":{"type":"DISCONNECT","time":200}})",
         {"CONNECT@100", "DISCONNECT@200"},
         {},
         "[x] SessionTracker >> history restored: 1 sessions, 2 events"},
        {"another session's break",
         R"({"Packs":[{"sid":"s1","list":[)" + event +
             R"(]}],"BreakSid":"s2","BreakEvent":{"type":"DISCONNECT","time":200}})",
         {"CONNECT@100"},
         {"DISCONNECT@200"},
         "[x] SessionTracker >> history restored: 2 sessions, 2 events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // An empty text stands for a missing key, not for a stored empty value.
        if (c.stored.empty())
            Engine::PlayerPrefs::DeleteKey(SessionTracker::kHistoryKey);
        else
            Engine::PlayerPrefs::SetString(SessionTracker::kHistoryKey, c.stored);
        MakeServer();
        EXPECT_TRUE(log->ContainsSubstring(c.logged));
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SessionTracker::kHistoryKey)) << "taken once";
        EXPECT_EQ(Events("s1"), c.s1);
        EXPECT_EQ(Events("s2"), c.s2);
        // Events() cannot tell an empty pack from none, so the session named by "BreakSid" alone
        // is counted in Packs().
        if (std::string(c.name) == "only BreakSid") {
            EXPECT_EQ(Tracker().Packs().count("s2"), 1u);
        }
    }
    // Reads what the last case left in the tracker, so that case has to restore s1 with the full
    // event at its front; at() throws if a case without s1 is added after it.
    const auto& event0 = Tracker().Packs().at("s1").List().front();
    EXPECT_EQ(event0.level, 3);
    EXPECT_EQ(event0.keys, 1);
    EXPECT_TRUE(event0.online);
}

// Builds two packs, saves at a later moment, checks the stored text and then lets a second client
// restore it.
TEST_F(SessionTrackerTest, EverySaveWriteStoresTheHistoryWithADisconnectOfThatMomentForTheNextRun) {
    SignedIn();
    storage->Progress()->BubblesLevel = 12;
    Tracker().AddEvent("session-0", Type::SetLevel, false, kNow - 50);
    // Without a session given, the event goes under the current one and takes the clock's time.
    Tracker().AddEvent(Type::ProgressStart);
    Tracker().AddEvent("empty", Type::Connect, false, 1);
    // Moves the events of "empty" behind those session-0 already has. They are not sorted by time,
    // so CONNECT@1 comes after the much later SET_LEVEL.
    Tracker().UpdateSessionId("empty", "session-0");
    // One second on, so the break's time can be told from that of PROGRESS_START.
    clock->SetUnixMilliseconds(kNow + 1000);
    server->SaveSession();
    const auto stored = Engine::ParseJson(Engine::PlayerPrefs::GetString(SessionTracker::kHistoryKey));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["BreakSid"], "session-1");
    EXPECT_EQ((*stored)["BreakEvent"]["type"], "DISCONNECT");
    EXPECT_EQ((*stored)["BreakEvent"]["time"], kNow + 1000);
    EXPECT_EQ((*stored)["BreakEvent"]["level"], 12);
    // The packs of session-0 and session-1; the renamed "empty" is gone, and the break is stored
    // beside the packs, to be joined to its session on restoring.
    EXPECT_EQ((*stored)["Packs"].size(), 2u);

    // The next run.
    MakeServer();
    EXPECT_EQ(Events("session-0"),
              (std::vector<std::string>{"SET_LEVEL@" + std::to_string(kNow - 50), "CONNECT@1"}));
    EXPECT_EQ(Events("session-1"), (std::vector<std::string>{"PROGRESS_START@" + std::to_string(kNow),
                                                             "DISCONNECT@" + std::to_string(kNow + 1000)}));
    // The game's save write reaches its own client's tracker.
    storage->SaveAll();
    // The client made above has taken the stored key, so finding it again shows that SaveAll()
    // wrote it.
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(SessionTracker::kHistoryKey));
}

// The limit is exclusive: a pause of exactly 600000 ms, ten minutes, adds nothing, while 600001 ms
// adds both events.
TEST_F(SessionTrackerTest, AResumeAfterMoreThanTenMinutesAddsADisconnectAtThePauseAndAConnectNow) {
    SignedIn();
    for (const std::int64_t pause : {std::int64_t{600000}, std::int64_t{600001}}) {
        SCOPED_TRACE(pause);
        // Wound back so that both turns pause at the same moment; the DISCONNECT then carries
        // kNow, the time of the pause and not of the resume.
        clock->SetUnixMilliseconds(kNow);
        Tracker().OnAppPause();
        clock->SetUnixMilliseconds(kNow + pause);
        Tracker().OnAppResume();
    }
    EXPECT_EQ(Events("session-1"), (std::vector<std::string>{"DISCONNECT@" + std::to_string(kNow),
                                                             "CONNECT@" + std::to_string(kNow + 600001)}));
    // A new client has no pause to measure from, so its resume must add nothing.
    MakeServer();
    Tracker().OnAppResume();
    EXPECT_TRUE(Tracker().Packs().empty()) << "no pause yet";
}

// Events added before a login gather under "UNAUTH" and stay there when a send is tried. The login
// gives them a session, and the next send carries both in one request.
TEST_F(SessionTrackerTest, EventsGatheredBeforeTheLoginGoUnderTheFirstSessionSignedAndInWireForm) {
    MakeDeviceAccountServer();
    Tracker().AddEvent(Type::SetLevel);
    Tracker().AddEvent(Type::ProductMovements, Engine::Json{{"product_id", 1}, {"product_name", "Gold"}});
    Tracker().TrackOfflineEvents();
    EXPECT_EQ(Events("UNAUTH").size(), 2u) << "nothing goes without a session";
    server->ChangeAccount(std::make_shared<GameServerAccount>("device-id", "device-token", "session-1"));
    Game().Script("track.offline", {Reply::Kind::Ok, "{}"});
    // Sets the time of sending apart from the time of the events: the body's "time" is kNow + 7,
    // while each action keeps the kNow at which it was added.
    clock->SetUnixMilliseconds(kNow + 7);
    SendAndWait(1);

    const auto sent = Sent("track.offline");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Authorization"), "Session session-1");
    EXPECT_TRUE(sent[0].HasHeader("X-Signature"));
    const Engine::Json body = Body(sent[0]);
    EXPECT_EQ(body["time"], kNow + 7);
    ASSERT_EQ(body["actions"].size(), 2u);
    std::vector<std::string> members;
    for (const auto& [key, value] : body["actions"][0].items()) members.push_back(key);
    // Sorted because the set of members is what counts here, not their order in the object.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (std::vector<std::string>{"booster_dynamite_and_lightning", "booster_hammer",
                                                 "booster_lightning", "booster_two_bombs", "coins", "keys",
                                                 "level", "lives", "online", "rest", "time", "type"}));
    EXPECT_EQ(body["actions"][0]["type"], "SET_LEVEL");
    // An event without details still carries "rest", as null, rather than leaving the member out.
    EXPECT_TRUE(body["actions"][0]["rest"].is_null());
    EXPECT_EQ(body["actions"][0]["time"], kNow);
    EXPECT_EQ(body["actions"][1]["rest"]["product_name"], "Gold");
    EXPECT_TRUE(Tracker().Packs().empty()) << "taken by the server";
    EXPECT_TRUE(log->Contains("[x] SessionTracker >> track.offline: 2 events sent: Ok"));
    EXPECT_FALSE(log->ContainsSubstring("session-1"));
}

// An Ok and an Error reply both remove the events that were sent; an HTTP 500 and a dropped
// connection return them to waiting, ahead of the later one. The event added during the send stays
// in all four cases.
TEST_F(SessionTrackerTest, TheReplyDecidesTheSentEventsAndEventsAddedMeanwhileStayWaiting) {
    struct Case {
        const char* name;
        Reply reply;
        std::vector<std::string> left;
    };
    const std::string first = "CONNECT@" + std::to_string(kNow);
    const std::string later = "SET_LEVEL@" + std::to_string(kNow);
    const std::vector<Case> cases = {
        {"taken", {Reply::Kind::Ok, "{}"}, {later}},
        {"refused for good", {Reply::Kind::Error, "", 7}, {later}},
        {"no server", {Reply::Kind::Http500}, {first, later}},
        {"dropped", {Reply::Kind::Drop}, {first, later}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignedIn();
        Tracker().AddEvent(Type::Connect);
        Game().Script("track.offline", c.reply);
        Tracker().TrackOfflineEvents();
        // Before the reply.
        Tracker().AddEvent(Type::SetLevel);
        // Tried while the first request is still unanswered; the single request counted at the end
        // shows that this call sent nothing.
        Tracker().TrackOfflineEvents();
        EXPECT_EQ(Events("session-1"), (std::vector<std::string>{first + " sent", later}))
            << "a pack in flight is not sent again";
        // The later event outlives each of the replies, so the pack is never empty and front() is
        // valid. The mark disappears either because the sent event was removed or because it waits
        // again.
        ASSERT_TRUE(
            StepUntilNetwork([&] { return Events("session-1").front().find("sent") == std::string::npos; }));
        EXPECT_EQ(Events("session-1"), c.left);
        EXPECT_EQ(Sent("track.offline").size(), 1u);
    }
}

// Two sessions have waiting events, so the first send makes two requests. The reply to the current
// session's request renames the session, and the event added meanwhile moves along to session-2.
TEST_F(SessionTrackerTest, ASessionHandedOverBecomesCurrentAndTakesTheEventsAddedDuringTheSend) {
    SignedIn();
    Tracker().AddEvent("session-0", Type::Disconnect, false, 5);
    Tracker().AddEvent(Type::Connect);
    Game().Script("track.offline", {Reply::Kind::Ok, R"({"session":"session-2"})"}, true);
    Tracker().TrackOfflineEvents();
    Tracker().AddEvent(Type::SetLevel);
    // Waits for both effects, the new session and the removal of session-0's pack, so that both
    // replies have been handled before the checks.
    ASSERT_TRUE(StepUntilNetwork([&] {
        return server->GetAccount()->Session == "session-2" && Tracker().Packs().count("session-0") == 0;
    }));

    EXPECT_EQ(server->GetAccount()->Session, "session-2")
        << "only the current session's pack hands over, the old session's reply changes nothing";
    EXPECT_EQ(Events("session-2"), (std::vector<std::string>{"SET_LEVEL@" + std::to_string(kNow)}));
    Game().Script("track.offline", {Reply::Kind::Ok, "{}"});
    // Two requests from the first send and one from this make three, so the new session's request
    // is at index 2.
    SendAndWait(3);
    const auto sent = Sent("track.offline");
    EXPECT_EQ(sent[2].Header("Authorization"), "Session session-2");
    EXPECT_EQ(Types(sent[2]), (std::vector<std::string>{"SET_LEVEL"}));
}

// A pack without a session has no credential to go under. It has to stay unmarked through each
// send, as a Sent mark would have no reply to clear it, and it must be in the history again at the
// next save.
TEST_F(SessionTrackerTest, APackWithoutASessionIsNeverMarkedSentAndWaitsForTheNextWrite) {
    Engine::PlayerPrefs::SetString(SessionTracker::kHistoryKey,
                                   R"({"Packs":[{"sid":"","list":[{"type":"CONNECT","time":9}]}]})");
    SignedIn();
    Game().Script("track.offline", {Reply::Kind::Ok, "{}"}, true);
    Tracker().AddEvent(Type::SetLevel);
    SendAndWait(1);
    EXPECT_EQ(Events(""), (std::vector<std::string>{"CONNECT@9"}));
    // A fresh event gives the second send something to carry, so the sessionless pack is passed
    // over twice.
    Tracker().AddEvent(Type::SetLevel);
    SendAndWait(2);
    EXPECT_EQ(Sent("track.offline").size(), 2u) << "only the session's packs went";
    EXPECT_EQ(Events(""), (std::vector<std::string>{"CONNECT@9"}));
    server->SaveSession();
    EXPECT_NE(Engine::PlayerPrefs::GetString(SessionTracker::kHistoryKey).find(R"("sid":"")"),
              std::string::npos);
}

// The whole start-up, which makes the store's services.
class StartedSessionTrackerTest : public SessionTrackerTest {
protected:
    bool DirectStart() const override { return false; }
};

// Records two balance changes, one product movement and two purchase events, then checks them by
// their place in the pack. The indices hold only while the start-up itself adds no event to that
// session before them.
TEST_F(StartedSessionTrackerTest, BalanceChangesAndPurchasesAreRecordedWithTheirMembers) {
    // The started Core's client, not the fixture's `server`: AddCurrency() goes through the Core,
    // so its events land in this tracker.
    GameServer* gameServer = core->GameServer();
    SessionTracker& tracker = *gameServer->SessionTracker();
    // The level becomes the suffix of "key_id", as in "Gold_7" and "MagicHammer_7".
    storage->Progress()->BubblesLevel = 7;
    core->GameController()->AddCurrency(30, SoftCurrencyType::Coins, "level_complete", true, true);
    core->GameController()->AddCurrency(-2, SoftCurrencyType::Runes, "quest", true, true);
    tracker.AddProductMovementEvent(14, "Magic Hammer", "shop", 1, 250);

    IapController* iap = core->IapController();
    ASSERT_NE(iap, nullptr);
    auto coins = std::make_unique<IAPMobileProduct>();
    coins->Key = "coins_1";
    coins->RewardsList = {{RewardType::Coins, 1000}};
    coins->PriceUSD = 4.99f;
    coins->MobileProductData.emplace();
    coins->MobileProductData->localizedPrice = 5.49;
    coins->MobileProductData->isoCurrencyCode = "EUR";
    // The storage owns the product from here on and `coins` is null. It has to be there before the
    // purchase events, which find it through the offer's PreviousKey.
    iap->ProductsStorage->AddSpecialOfferProduct(std::move(coins));
    IAPProduct offer;
    offer.Key = "offer_1";
    offer.PreviousKey = "coins_1";
    offer.IsOfferProduct = true;
    offer.RewardsList = {{RewardType::Coins, 1500}};
    offer.PriceUSD = 4.99f;
    const PurchaseMetadata metadata{5.49f, "EUR", "in-1", "ext-1"};
    tracker.AddIAPEvent(Type::SendTransaction, offer, metadata, 0);
    tracker.AddIAPEvent(Type::TransactionResult, offer, metadata, 2);

    const auto& list = tracker.Packs().at(gameServer->GetCurrentSessionId()).List();
    // Stops the test here if the pack is too short, since the checks below read indices 0 to 4.
    ASSERT_GE(list.size(), 5u);
    EXPECT_EQ(list[0].rest, (Engine::Json{{"movement_source_type_id", "level_complete"},
                                          {"package_id", 1},
                                          {"product_action_id", 3},
                                          {"product_count", 30},
                                          {"product_id", 1},
                                          {"product_name", "Gold"},
                                          {"key_id", "Gold_7"},
                                          {"quest_order_id", 1}}));
    EXPECT_EQ(list[0].coins, storage->Progress()->Coins()) << "the balance after the change";
    EXPECT_EQ(list[1].rest["product_name"], "Runes");
    // Spending keeps its sign in the count.
    EXPECT_EQ(list[1].rest["product_count"], -2);
    EXPECT_EQ(list[2].rest["key_id"], "MagicHammer_7");
    EXPECT_EQ(list[2].rest["payment_amount_1"], 250);
    EXPECT_EQ(list[2].rest["payment_product_name_1"], "Gold");
    // The payment members belong to a movement paid for in currency, like the hammer for 250; a
    // plain reward has none.
    EXPECT_FALSE(list[0].rest.contains("payment_amount_1"));

    EXPECT_EQ(list[3].type(), "SEND_TRANSACTION");
    // Widened to double, 5.49f is not equal to 5.49, so an amount passed on straight from the
    // metadata's float would fail this check.
    EXPECT_EQ(list[3].rest["deposit_amount"], 5.49);
    // The offer's 1500 coins less the 1000 of the product it replaces.
    EXPECT_EQ(list[3].rest["bonus_amount_1"], 500);
    EXPECT_EQ(list[3].rest["original_offer_amount"], 5.49);
    EXPECT_EQ(list[3].rest["payment_method_id"], 9);
    EXPECT_EQ(list[3].rest["transaction_source_id"], 0);
    // The store's transaction id is recorded with the result and not with the sending; the payment
    // method is the other way round.
    EXPECT_FALSE(list[3].rest.contains("external_transaction_id"));
    EXPECT_EQ(list[4].rest["external_transaction_id"], "ext-1");
    EXPECT_EQ(list[4].rest["transaction_status_id"], 2);
    EXPECT_FALSE(list[4].rest.contains("payment_method_id"));
}

}  // namespace
