/*
 * Starts a dev server on a local port over a temporary database and checks what becomes of the
 * batches of SDK calls sent to it. The tests read the outcome back in two ways, as raw rows of
 * sdk_calls and as the printed lines of ListSdkCalls. Both go through a second GameDatabase opened
 * on the server's own file, so they show what the server really wrote. The first three tests post
 * their bodies directly. The last lets SdkCallLog send from the stepped game loop, where the
 * fixture's clock decides when the next batch may go.
 */
#include "devserver/SdkCalls.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/GameDatabase.h"
#include "engine/Json.h"
#include "engine/WebRequest.h"
#include "platform/SdkCallLog.h"
#include "support/EngineTest.h"
#include "support/NetworkSteps.h"
#include "support/TempDir.h"

using Platform::SdkArgument;
using Platform::SdkCall;
using Platform::SdkCallLog;

namespace {

// 2026-12-31 00:00:00 UTC in milliseconds.
constexpr std::int64_t kDay = 1798675200000;

class SdkCallsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameServerOptions options;
        options.database = temp / "game.db";
        server.SetGameOptions(options);
        // Port 0 lets the system pick a free port, so Post has to ask server.port() for the real
        // one.
        ASSERT_TRUE(server.Start(0));
        std::string error;
        ASSERT_TRUE(database.Open(temp / "game.db", error)) << error;
    }
    void TearDown() override {
        server.Stop();
        EngineTest::TearDown();
    }

    // Returns 0 when no response came at all, so a failed connection can match neither 200 nor
    // 400.
    int Post(const std::string& body) {
        httplib::Client client("127.0.0.1", server.port());
        const auto result = client.Post("/sdk/calls", body, "application/json");
        return result ? result->status : 0;
    }
    // Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
    // returns a value; on failure the lines gathered so far are still returned.
    std::vector<std::string> Lines(const SdkCallFilter& filter = {}) {
        std::vector<std::string> lines;
        std::string error;
        EXPECT_TRUE(ListSdkCalls(
            database.Connection(), filter, [&](const std::string& line) { lines.push_back(line); }, error))
            << error;
        return lines;
    }
    // Reads the table without ListSdkCalls, so the texts come back undecoded, together with the
    // handle, which the listing does not print. Ordering by id gives the order of storing even
    // where times are equal.
    std::vector<SdkCallRow> Rows() {
        std::vector<SdkCallRow> rows;
        Statement select(database.Connection(),
                         "SELECT owner, sink, method, arguments, handle, time FROM sdk_calls ORDER BY id");
        while (select.Next())
            rows.push_back({select.Text(0), select.Text(1), select.Text(2), select.Text(3), select.Text(4),
                            select.Int(5)});
        return rows;
    }

    // The order of these members matters: server is built from temp, and since destruction runs
    // backwards, the database is closed before the directory goes.
    TestSupport::TempDir temp;
    DevServer server{temp / "content"};
    GameDatabase database;
};

// Each pair ends in "bo_sep" and a line break. The accented letter, the quotes and the line breaks
// would show any damage done by JSON escaping or by the encoding.
const std::string kMaps = "LevelId=3bo_sep\nName=Île \"d'or\"bo_sep\n";

}  // namespace

// The game's batch is kept call by call in order, its texts as they were sent, and printed with the map texts
// decoded.
TEST_F(SdkCallsTest, ABatchIsStoredInOrderAsSent) {
    // The listing treats an empty text by its place: the second argument of sendEvent is a map and
    // prints as {}, while the last one of purchase prints as "". The default-built argument of
    // appOpen is stored and printed as null.
    const std::vector<SdkCall> calls = {
        {"BackOffice",
         "appOpen",
         {std::string("OrbisleQA"), {}, std::string("ARM Mali")},
         "cached",
         kDay + 1250},
        {"BackOffice", "setLogEnable", {true}, "one-off", kDay + 2000},
        {"BackOffice",
         "purchase",
         {1.99, std::string("EUR"), std::string("p"), std::string()},
         "cached",
         kDay + 3000},
        {"BackOffice",
         "sendEvent",
         {std::string("Quest"), std::string(), kMaps, std::string("G=Bbo_sep\n")},
         "cached",
         kDay + 4000},
        {"DevToDev",
         "customEvent",
         {std::string("Balance"),
          Platform::SdkParameters{{"Coins", std::int64_t{300}}, {"Price", 1.5}, {"Name", std::string("a")}}},
         "sdk",
         kDay + 5000},
    };
    ASSERT_EQ(Post(SdkCallLog::BatchText("acc-1", calls)), 200);

    const std::vector<SdkCallRow> rows = Rows();
    // Has to be fatal, because the checks below index rows by position.
    ASSERT_EQ(rows.size(), calls.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(calls[i].method);
        EXPECT_EQ(rows[i].owner, "acc-1");
        EXPECT_EQ(rows[i].sink, calls[i].sink);
        EXPECT_EQ(rows[i].method, calls[i].method);
        EXPECT_EQ(rows[i].handle, calls[i].handle);
        EXPECT_EQ(rows[i].time, calls[i].time);
    }
    // Compared after parsing, so the way the stored JSON escapes the text plays no part.
    EXPECT_EQ(Engine::ParseJson(rows[3].arguments)->at(2).get<std::string>(), kMaps) << "byte for byte";
    EXPECT_EQ(rows[0].arguments, R"(["OrbisleQA",null,"ARM Mali"])");

    EXPECT_EQ(
        Lines(),
        (std::vector<std::string>{
            R"(2026-12-31 00:00:01.250 acc-1 BackOffice appOpen("OrbisleQA", null, "ARM Mali"))",
            "2026-12-31 00:00:02.000 acc-1 BackOffice setLogEnable(true)",
            R"(2026-12-31 00:00:03.000 acc-1 BackOffice purchase(1.99, "EUR", "p", ""))",
            "2026-12-31 00:00:04.000 acc-1 BackOffice sendEvent(\"Quest\", {}, {LevelId = 3, "
            "Name = Île \"d'or\"}, {G = B})",
            R"(2026-12-31 00:00:05.000 acc-1 DevToDev customEvent("Balance", {Coins = 300, Price = 1.5, )"
            R"(Name = "a"}))",
        }));
}

// A batch with anything wrong is refused whole with 400, however much of it was sound.
TEST_F(SdkCallsTest, ABadBatchIsRefusedWhole) {
    // Every field but the arguments is sound here, so a refusal can only come from what the caller
    // passes in.
    const auto call = [](const std::string& fields) {
        return R"({"sink":"BackOffice","method":"sendEvent","handle":"cached","time":1,)" + fields + "}";
    };
    const std::string good = call(R"("arguments":["x"])");
    std::string tooMany = R"({"owner":"a","calls":[)";
    // The <= makes one call more than the limit: with 500 allowed, i runs from 0 to 500 and adds
    // 501 calls.
    for (std::size_t i = 0; i <= SdkCallBatch::kMaxCalls; ++i) tooMany += (i ? "," : "") + good;
    tooMany += "]}";
    // Where a sound call stands before the bad one, storing call by call would leave a row behind.
    // The nested arrays each break a name and value pair in one way: three elements, a number as
    // the name, an array as the value.
    const std::vector<std::string> bodies = {
        "",
        "not json",
        "[]",
        R"({"calls":[)" + good + "]}",
        R"({"owner":"","calls":[)" + good + "]}",
        R"({"owner":"a","calls":[]})",
        R"({"owner":"a","calls":{}})",
        tooMany,
        R"({"owner":"a","calls":[)" + good + "," + call(R"("arguments":[{"nested":1}])") + "]}",
        R"({"owner":"a","calls":[)" + good + "," + call(R"("arguments":"x")") + "]}",
        R"({"owner":"a","calls":[)" + good + "," + call(R"("arguments":[[["k",1,2]]])") + "]}",
        R"({"owner":"a","calls":[)" + good + "," + call(R"("arguments":[[[1,1]]])") + "]}",
        R"({"owner":"a","calls":[)" + good + "," + call(R"("arguments":[[["k",[1]]]])") + "]}",
        R"({"owner":"a","calls":[)" + good + "," +
            call(R"("arguments":[1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7])") + "]}",
        R"({"owner":"a","calls":[{"sink":"BackOffice","method":"m","handle":"cached","time":-1,"arguments":[]}]})",
        R"({"owner":"a","calls":[{"sink":"BackOffice","method":"m","handle":"cached","time":1.5,"arguments":[]}]})",
        R"({"owner":"a","calls":[{"sink":"BackOffice","method":"m","time":1,"arguments":[]}]})",
        R"({"owner":"a","calls":[{"sink":"","method":"m","handle":"h","time":1,"arguments":[]}]})",
        R"({"owner":"a","calls":[{"sink":"BackOffice","method":")" + std::string(129, 'm') +
            R"(","handle":"h","time":1,"arguments":[]}]})",
    };
    for (const std::string& body : bodies) {
        // Cut to 120 characters because the body with too many calls would flood the failure
        // output.
        SCOPED_TRACE(body.substr(0, 120));
        EXPECT_EQ(Post(body), 400);
    }
    EXPECT_TRUE(Rows().empty());
    // The same sound call passes on its own, so the refusals above were not its doing.
    EXPECT_EQ(Post(R"({"owner":"a","calls":[)" + good + "]}"), 200);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(SdkCallsTest, TheListingFiltersByDayAndSink) {
    // The times sit on both edges of the day: one millisecond before midnight, midnight itself,
    // the day's last millisecond (86,399,999) and the next midnight. The start belongs to the day,
    // the next midnight does not.
    const std::vector<SdkCall> calls = {
        {"BackOffice", "appOpen", {}, "cached", kDay - 1},
        {"BackOffice", "sendEvent", {}, "cached", kDay},
        {"DevToDev", "event", {}, "cached", kDay + 86'399'999},
        {"BackOffice", "setGameUserId", {}, "cached", kDay + 86'400'000},
    };
    ASSERT_EQ(Post(SdkCallLog::BatchText("device", calls)), 200);
    // Taking the text after the last space gives the method only because these calls have no
    // arguments; a space between arguments would cut the line too late.
    const auto methods = [&](const SdkCallFilter& filter) {
        std::vector<std::string> found;
        for (const std::string& line : Lines(filter)) found.push_back(line.substr(line.rfind(' ') + 1));
        return found;
    };
    EXPECT_EQ(methods({}),
              (std::vector<std::string>{"appOpen()", "sendEvent()", "event()", "setGameUserId()"}));
    EXPECT_EQ(methods({"2026-12-31", std::nullopt}), (std::vector<std::string>{"sendEvent()", "event()"}));
    EXPECT_EQ(methods({"2026-12-31", "BackOffice"}), (std::vector<std::string>{"sendEvent()"}));
    EXPECT_EQ(methods({std::nullopt, "DevToDev"}), (std::vector<std::string>{"event()"}));
    // The latest call falls on 2027-01-01 at midnight, so this day has none.
    EXPECT_TRUE(methods({"2027-01-02", std::nullopt}).empty());

    std::string error;
    EXPECT_FALSE(ListSdkCalls(
        database.Connection(), {"31.12.2026", std::nullopt}, [](const std::string&) {}, error));
    EXPECT_NE(error.find("YYYY-MM-DD"), std::string::npos);
}

// The game sends its log at most once a second, up to 500 calls a batch, announcing the first; a batch names
// the account once a game user id was set; a refused batch is logged and dropped, and the next one goes on.
TEST_F(SdkCallsTest, TheGameSendsItsCallsInBatchesAtMostOnceASecond) {
    const auto record = [](int count, const std::string& method, const std::string& handle = "cached") {
        for (int i = 0; i < count; ++i)
            SdkCallLog::Record({"BackOffice", method, {std::string("acc-9")}, handle, kDay});
    };
    // Waits for the request to finish as well as for the rows, since the server may have stored a
    // batch before the game has handled the answer. It accepts more rows than asked for, so an
    // exact count needs its own check.
    const auto stored = [&](std::size_t count) {
        return TestSupport::StepUntilNetwork(
            [&] { return Rows().size() >= count && Engine::WebRequest::InFlightCount() == 0; });
    };
    const std::string announced = "[x] SdkCallLog >> the local server records this run's SDK calls";
    SdkCallLog::SendTo(server.BaseUrl() + "sdk/calls");
    record(600, "sendEvent");
    ASSERT_TRUE(stored(SdkCallBatch::kMaxCalls));
    // 30 frames of 1/60 s make half a second, still short of the one-second gap; 100 of the 600
    // calls are left waiting.
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(Rows().size(), SdkCallBatch::kMaxCalls) << "no second batch within the second";

    clock->AdvanceSeconds(1);
    // Joins the 100 waiting calls, so the second batch brings the total to 601. Its first
    // argument, acc-9, becomes the owner; the sendEvent calls carry the same text, yet the first
    // row still belongs to "device".
    record(1, "setGameUserId");
    ASSERT_TRUE(stored(601));
    EXPECT_EQ(Rows().front().owner, "device");
    EXPECT_EQ(Rows().back().owner, "acc-9");
    EXPECT_EQ(Rows().back().method, "setGameUserId");

    // The empty handle gets the batch refused, and the sound call recorded right after it is lost
    // with it.
    record(1, "sendEvent", "");
    record(1, "sendEvent");
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(
        TestSupport::StepUntilNetwork([&] { return log->ContainsSubstring("refused a batch, dropped"); }));
    // Another second lifts the sending limit, so a batch that had been kept would go out during
    // these frames and raise the count.
    clock->AdvanceSeconds(1);
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_EQ(Rows().size(), 601u) << "the refused batch is not sent again";
    record(1, "sendEvent");
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(stored(602));
    // Of the four batches sent, only the refused one may leave an error.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    const auto messages = log->Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), announced), 1);
}
