/*
 * Posts JSON operations to a running DevServer and checks the statuses, the reply envelope and the
 * rows in its database. A login yields an account id, a token and a session, which later calls
 * present as credentials, and bodies are signed unless a test says otherwise. The server takes its
 * time from the fixture's clock, so tests expire sessions or counters by adding to it. Tests that
 * need special rows stop the server, edit the database file directly and start again on the same
 * file.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "devserver/DevServer.h"
#include "devserver/GameDatabase.h"
#include "devserver/GameService.h"
#include "engine/Crypto.h"
#include "engine/IdentityToken.h"
#include "engine/Json.h"
#include "engine/StoreReceipt.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Requests, identity tokens and store receipts each have a key of their own, so a signature made
// for one purpose does not pass for another.
const std::string kKey = "k3y0fTheT3sts";
const std::string kIdentityKey = "1dentity0fTheT3sts";
const std::string kStoreKey = "st0re0fTheT3sts";
// Thirty minutes in milliseconds. The server is started with this limit, and the tests step one
// millisecond to either side of it.
constexpr std::int64_t kIdleMs = 30 * 60 * 1000;

// The platform's identity token of the player.
std::string Proof(const std::string& service, const std::string& player,
                  const std::string& key = kIdentityKey) {
    // The token covers both the service and the player. With the default key the server accepts
    // it; another key gives a token of the same form whose signature does not match.
    return Engine::IdentityToken::Issue(service, player, Engine::AsBytes(key));
}

// The HMAC covers the exact bytes of the body, so the text must be signed in the form in which it
// is sent; even a changed space makes the signature wrong.
std::string Sign(const std::string& body) {
    return Engine::Crypto::Base64Encode(
        Engine::Crypto::HmacSha1(Engine::AsBytes(body), Engine::AsBytes(kKey)));
}

// A status of 0 means that no HTTP reply came, as the fields then keep their defaults. If a reply
// is not JSON, json stays unset while body still holds the raw text.
struct Answer {
    int status = 0;
    Engine::Json json;
    std::string body;
    std::string Text(const char* key) const { return Engine::JsonNode(json)["data"][key].AsString(); }
};

class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartServer()); }

    // Returns the outcome instead of asserting it, because some tests expect the start to fail and
    // then read StartError.
    bool StartServer() {
        GameServerOptions options;
        options.database = temp / "game.db";
        options.signingKey.assign(kKey.begin(), kKey.end());
        options.identityKey.assign(kIdentityKey.begin(), kIdentityKey.end());
        options.storeKey.assign(kStoreKey.begin(), kStoreKey.end());
        options.sessionIdleMs = kIdleMs;
        // Read by the server's threads while the test moves the time, which is why now is atomic.
        options.clock = [this] { return now.load(); };
        // emplace destroys the former server and builds a new one over the same folder and
        // database file, so a restart keeps only what was written there.
        server.emplace(temp / "content", std::move(options));
        return server->Start(0);
    }
    void Restart() {
        server->Stop();
        ASSERT_TRUE(StartServer()) << server->StartError();
    }

    // POSTs the body to the operation, signed unless told otherwise.
    Answer Call(const std::string& op, const std::string& body, const std::string& authorization = "",
                std::optional<std::string> signature = {}, bool sign = true) {
        httplib::Client client("127.0.0.1", server->port());
        httplib::Headers headers;
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        // An explicit signature wins over the sign flag, which is how tests send a wrong one. With
        // no signature and sign false the header is left out altogether.
        if (signature)
            headers.emplace("X-Signature", *signature);
        else if (sign)
            headers.emplace("X-Signature", Sign(body));
        const auto result = client.Post(("/v2/" + op).c_str(), headers, body, "application/json");
        Answer answer;
        // No reply at all: the answer goes back with status 0.
        if (!result) return answer;
        answer.status = result->status;
        answer.body = result->body;
        std::string error;
        if (auto json = Engine::ParseJson(result->body, &error)) answer.json = *json;
        return answer;
    }
    // A login of this device (and token and identities, when given): the reply's data.
    Answer Login(const std::string& device, const std::string& extra = "") {
        // extra is spliced into the JSON as it stands, so it must begin with a comma and hold
        // complete fields. With ,"token":"t" the body becomes
        // {"device":"device-1","token":"t","platform":"android"}.
        return Call("link.login", R"({"device":")" + device + "\"" + extra + R"(,"platform":"android"})");
    }
    static std::string Session(const Answer& login) { return "Session " + login.Text("session"); }
    // previous is the date of the stored state the caller believes it is replacing, or 0 when it
    // knows of none. The level marks which upload ended up stored.
    Answer Save(const Answer& login, std::int64_t previous, int level = 1) {
        return Call("state.save",
                    R"({"state":{"progressData":{"BubblesLevel":)" + std::to_string(level) +
                        R"(}},"lang":"en","previous":)" + std::to_string(previous) + "}",
                    Session(login));
    }
    // Sends a chunked POST of a JSON object padded to `total` bytes in 64 KiB chunks, stopping once the
    // server answers or closes: the reply's status (0 without one) and the padding bytes the server let
    // through.
    std::pair<int, std::size_t> SendChunked(const std::string& op, const std::string& authorization,
                                            std::size_t total) {
        // A plain socket lets the test count how much of the body the server takes before it
        // answers, and send the chunks one at a time.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {0, 0};
        // The first chunk is the 8 bytes that open the object and its pad string; the 2-byte chunk
        // sent at the end closes both, so the whole body is valid JSON.
        const std::string head =
            "POST /v2/" + op + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + authorization +
            "\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n{\"pad\":\"\r\n";
        // Chunk sizes are written in hexadecimal: 10000 stands for 65536 bytes, the same figure by
        // which sent grows.
        const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
        std::size_t sent = 0;
        bool ok = ::send(socket, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        // poll with a zero timeout returns 0 while there is nothing to read. Once the server
        // answers or closes, it returns something else and the sending stops.
        for (pollfd poll{socket, POLLIN, 0}; ok && sent < total && ::poll(&poll, 1, 0) == 0;) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the test process. A chunk that did not go out whole is not
            // counted.
            ok = ::send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) ==
                 static_cast<ssize_t>(chunk.size());
            if (ok) sent += 0x10000;
        }
        const std::string end = "2\r\n\"}\r\n0\r\n\r\n";
        // Sent only after the full amount. When the server broke off early the body stays
        // unfinished and only the reply is read.
        if (ok && sent >= total) ::send(socket, end.data(), end.size(), MSG_NOSIGNAL);
        std::string reply;
        char buffer[4096];
        // The request asked for Connection: close, so reading until the end of the stream collects
        // the whole reply.
        for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
        ::close(socket);
        // The code starts after the nine characters of "HTTP/1.1 ", and atoi stops at the space
        // behind it. Any other start counts as no reply.
        const int status = reply.starts_with("HTTP/1.1 ") ? std::atoi(reply.c_str() + 9) : 0;
        return {status, sent};
    }
    // Every row of the player tables (a session's last use aside), as text.
    std::string Tables() {
        sqlite3* db = nullptr;
        std::string rows;
        // Read-only, so taking the snapshot cannot change the rows being compared while the server
        // goes on running.
        if (sqlite3_open_v2((temp / "game.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            // Each query has a fixed order, so two snapshots of the same rows are equal as text.
            // Sessions name their columns one by one to keep the last use out, which may change
            // without any other effect.
            for (const char* sql :
                 {"SELECT * FROM accounts ORDER BY id", "SELECT * FROM identities ORDER BY 1, 2",
                  "SELECT session, account, created FROM sessions ORDER BY 1",
                  "SELECT * FROM saves ORDER BY 1", "SELECT * FROM events ORDER BY id",
                  "SELECT * FROM offline_events ORDER BY id", "SELECT * FROM deposits ORDER BY 1",
                  "SELECT * FROM purchases ORDER BY id"}) {
                sqlite3_exec(
                    db, sql,
                    [](void* out, int columns, char** values, char**) {
                        // The values of a row run together with "-" for NULL, and a line break
                        // ends the row. Returning 0 tells SQLite to continue with the next one.
                        for (int i = 0; i < columns; ++i)
                            *static_cast<std::string*>(out) += values[i] ? values[i] : "-";
                        *static_cast<std::string*>(out) += '\n';
                        return 0;
                    },
                    &rows, nullptr);
            }
        }
        // SQLite wants the handle closed even when opening it failed.
        sqlite3_close(db);
        return rows;
    }
    bool LogMentions(const std::string& part) {
        for (const auto& line : server->LogLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TestSupport::TempDir temp;
    // Declared before the server, whose clock refers to it, so it is still there while the server
    // is destroyed.
    std::atomic<std::int64_t> now{1'767'225'600'000};
    std::optional<DevServer> server;
};

TEST_F(GameServiceTest, RefusesUnsignedAndUnauthorizedRequestsWithTheEnvelope) {
    const Answer login = Login("device-1");
    ASSERT_EQ(login.status, 200);
    const std::string save = R"({"state":{},"lang":"en","previous":0})";
    std::string offByOne = Sign(save);
    // Swaps one character for another that is certainly different and still valid Base64, so the
    // signature keeps its length and form but not its value.
    offByOne[3] = offByOne[3] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        const char* op;
        std::string body, authorization;
        std::optional<std::string> signature;
        bool sign;
        int status;
    };
    const Case cases[] = {
        {"signature missing", "state.save", save, Session(login), std::nullopt, false, 403},
        {"signature off by a byte", "state.save", save, Session(login), offByOne, false, 403},
        {"signature sent on an unsigned operation is checked", "state.load", "{}", Session(login), "AAAA",
         false, 403},
        {"unknown session", "state.load", "{}", "Session nobody", std::nullopt, false, 401},
        {"UNAUTH", "state.load", "{}", "Session UNAUTH", std::nullopt, false, 401},
        {"wrong scheme", "state.load", "{}", "Bearer " + login.Text("token"), std::nullopt, false, 401},
        {"no credential", "track", "{}", "", std::nullopt, true, 401},
        {"gifts need the social network", "gifts.list", "{}", Session(login), std::nullopt, false, 401},
        {"accepted", "state.load", "{}", Session(login), std::nullopt, false, 200},
    };
    // A missing or wrong signature gives 403 and a missing or unfit credential 401. state.load
    // does not require a signature but checks one that is sent. The track case is signed although
    // it has no credential, so its 401 can come only from the credential.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Call(c.op, c.body, c.authorization, c.signature, c.sign);
        EXPECT_EQ(answer.status, c.status);
        if (c.status != 200) {
            // Refusals share one envelope, which repeats the HTTP status as its code, and each
            // leaves a log line with the operation and the status.
            EXPECT_EQ(answer.json["status"], "error");
            EXPECT_EQ(answer.json["code"], c.status);
            EXPECT_TRUE(
                LogMentions(std::string("devserver: ") + c.op + " refused (" + std::to_string(c.status)));
        }
    }
    // Both values would let their holder act for the account, so neither may appear in the log.
    for (const auto& secret : {login.Text("session"), login.Text("token")}) EXPECT_FALSE(LogMentions(secret));
}

TEST_F(GameServiceTest, LoginFindsTheTokenThenAProvenIdentityThenTheDeviceElseMakesAnAccount) {
    const Answer first = Login("device-1");
    ASSERT_EQ(first.json["status"], "ok");
    const std::string id = first.Text("id");
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(first.json["data"]["ab"].is_array());

    // Has to come before the social login below: once the account is linked, the very same call is
    // answered with 401.
    EXPECT_EQ(Login("device-1").Text("id"), id) << "by device, while the account is linked to nothing";
    EXPECT_EQ(Login("device-2", R"(,"token":")" + first.Text("token") + "\"").Text("id"), id) << "by token";
    EXPECT_EQ(Login("device-1", R"(,"facebook":")" + Proof("facebook", "fb-user-1") + "\"").Text("id"), id)
        << "the social network's access token binds its player to the device's account";
    EXPECT_EQ(Login("device-1").status, 401) << "the device alone no longer reaches a linked account";
    const Answer other = Login("device-3");
    EXPECT_NE(other.Text("id"), id) << "a new device gets a new account";
    EXPECT_NE(other.Text("session"), first.Text("session"));

    // The other account's player logs in to the social network: the server names the first account.
    const Answer conflict = Login("device-3", R"(,"token":")" + other.Text("token") + R"(","facebook":")" +
                                                  Proof("facebook", "fb-user-1") + "\"");
    // The request carries the token of one account and the proof of a player bound to another. The
    // reply hands back the bound account's id and token and names the service as the reason, so
    // the existing link stays where it is.
    EXPECT_EQ(conflict.Text("id"), id);
    EXPECT_EQ(conflict.Text("token"), first.Text("token"));
    EXPECT_EQ(conflict.Text("reason"), "facebook");

    // Linking a games-services id to the other account makes it find that account from then on.
    const std::string bearer = "Bearer " + other.Text("token");
    EXPECT_EQ(Call("link.service", R"({"service":"gplay","token":")" + Proof("gplay", "g-9") + "\"}", bearer)
                  .json["status"],
              "ok");
    // The login names the games-services id and also proves it with a token issued for that id.
    // The device is new, so only the link can lead to the account.
    EXPECT_EQ(Login("device-9", R"(,"gplay":"g-9","gplayToken":")" + Proof("gplay", "g-9") + "\"").Text("id"),
              other.Text("id"));
    // An empty token proves nobody, so the link is refused even with a valid bearer credential.
    EXPECT_EQ(Call("link.service", R"({"service":"gplay","token":""})", bearer).json["status"], "error");
}

TEST_F(GameServiceTest, SaveChecksPreviousAndDatesRise) {
    const Answer login = Login("device-1");
    // Loading before the first save succeeds, with the state field absent.
    const Answer none = Call("state.load", "", Session(login), std::nullopt, false);
    EXPECT_EQ(none.json["status"], "ok");
    EXPECT_FALSE(none.json["data"].contains("state"));

    const Answer first = Save(login, 0, 3);
    ASSERT_EQ(first.json["status"], "ok") << "none stored: any previous";
    const std::int64_t date = std::stoll(first.Text("date"));
    // A previous equal to the stored date is accepted. The test clock has not moved since the
    // first save, so the new date must rise even when the time does not.
    const Answer equal = Save(login, date, 4);
    ASSERT_EQ(equal.json["status"], "ok");
    EXPECT_GT(std::stoll(equal.Text("date")), date);
    // The stored date has moved on, so this previous is now out of date. The refusal is an answer
    // of the game rather than an HTTP failure: status 200 with code 100 in the envelope.
    const Answer older = Save(login, date, 5);
    EXPECT_EQ(older.status, 200);
    EXPECT_EQ(older.json["status"], "error");
    EXPECT_EQ(older.json["code"], 100);

    const Answer load = Call("state.load", "", Session(login), std::nullopt, false);
    // Level 4 instead of 5 shows that the refused upload left the stored state alone.
    EXPECT_EQ(load.json["data"]["state"]["progressData"]["BubblesLevel"], 4);
    EXPECT_EQ(load.Text("date"), equal.Text("date"));
}

TEST_F(GameServiceTest, EightThreadsChainingUploadsGetOneAcceptancePerDate) {
    const Answer login = Login("device-1");
    std::mutex mutex;
    // Keyed by date, so a date handed out twice makes emplace fail and is counted as a failure.
    std::map<std::int64_t, std::int64_t> accepted;  // date -> previous
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Every thread begins with no knowledge of a stored state, so the threads compete from
            // the first upload on.
            std::int64_t previous = 0;
            for (int i = 0; i < 15; ++i) {
                // The level differs for each thread and round, so no two uploads carry the same
                // state.
                const Answer answer = Save(login, previous, t * 100 + i);
                if (answer.json["status"] == "ok") {
                    const std::int64_t date = std::stoll(answer.Text("date"));
                    // The lock covers only the shared map; the network calls stay outside it so
                    // that the uploads really overlap.
                    std::lock_guard lock(mutex);
                    if (!accepted.emplace(date, previous).second) ++failures;
                    previous = date;
                } else if (answer.json["code"] == 100) {
                    // Another thread was faster. This one fetches the current date and uses it in
                    // its next round; the lost round is not repeated.
                    const Answer load = Call("state.load", "", Session(login), std::nullopt, false);
                    previous = std::stoll(load.Text("date"));
                } else {
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
    ASSERT_FALSE(accepted.empty());
    // Each accepted upload replaced exactly the state before it: a chain without forks or gaps.
    std::int64_t before = accepted.begin()->second;
    EXPECT_EQ(before, 0);
    // The map runs in date order, so each entry must name the date just before it, as in 10 after
    // 0, 11 after 10, 12 after 11. Two uploads that replaced the same state would share a previous
    // and break the chain.
    for (const auto& [date, previous] : accepted) {
        EXPECT_EQ(previous, before);
        before = date;
    }
    const Answer load = Call("state.load", "", Session(login), std::nullopt, false);
    // The newest accepted date has to be the one stored; otherwise an upload was confirmed and
    // then lost.
    EXPECT_EQ(std::stoll(load.Text("date")), accepted.rbegin()->first);
    EXPECT_TRUE(load.json["data"]["state"]["progressData"]["BubblesLevel"].is_number()) << "not torn";
}

TEST_F(GameServiceTest, AccountsAndSavesOutliveARestartAndANewerDatabaseIsRefused) {
    const Answer login = Login("device-1");
    ASSERT_EQ(Save(login, 0, 12).json["status"], "ok");
    Restart();
    EXPECT_EQ(Login("device-1").Text("id"), login.Text("id"));
    // The session from before the restart still works, so sessions are kept in the database along
    // with accounts and saves.
    const Answer load = Call("state.load", "", Session(login), std::nullopt, false);
    EXPECT_EQ(load.json["data"]["state"]["progressData"]["BubblesLevel"], 12);

    // The server is stopped before the file is edited, so the change is made while no server has
    // it open and is met at the next start.
    server->Stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((temp / "game.db").c_str(), &db), SQLITE_OK);
    // Raises SQLite's user_version one above the schema this server knows. Such a file must be
    // refused with an explanation rather than opened.
    const std::string bump = "PRAGMA user_version = " + std::to_string(GameDatabase::SchemaVersion() + 1);
    ASSERT_EQ(sqlite3_exec(db, bump.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_FALSE(StartServer());
    EXPECT_NE(server->StartError().find("newer than this server"), std::string::npos) << server->StartError();
}

TEST_F(GameServiceTest, QuotesAndSemicolonsInIdsAreKeptAsText) {
    const std::string device = R"(x'); DROP TABLE accounts; --)";
    const Answer first = Login(device);
    ASSERT_EQ(first.json["status"], "ok");
    // Finding the same account again shows that the whole text was stored and compared, with
    // quotes and semicolons as ordinary characters.
    EXPECT_EQ(Login(device).Text("id"), first.Text("id"));
    // The same text is written once as the player in the token and once inside the JSON below. The
    // two must agree, or the login would be refused for an unproven id.
    const std::string player = R"(g'); DELETE FROM identities; --)";
    const std::string proven =
        R"(,"gplay":"g'); DELETE FROM identities; --","gplayToken":")" + Proof("gplay", player) + "\"";
    const Answer linked = Login("device-2", proven);
    ASSERT_EQ(linked.json["status"], "ok");
    EXPECT_EQ(Login("device-3", proven).Text("id"), linked.Text("id")) << "the id was bound as it stands";
    const std::string sender = "Facebook " + Proof("facebook", R"(a"; DELETE FROM gifts; --)");
    EXPECT_EQ(Call("gifts.send", R"({"to":["b"]})", sender, std::nullopt, false).json["status"], "ok");
    const Answer list = Call("gifts.list", "{}", "Facebook " + Proof("facebook", "b"), std::nullopt, false);
    // The listing gives the sender back unchanged; the backslash is only the JSON escape of the
    // quote.
    EXPECT_EQ(list.json["data"], Engine::Json::parse(R"([{"user":"a\"; DELETE FROM gifts; --"}])"));
}

TEST_F(GameServiceTest, GiftsRequestsAndTheStateCheck) {
    const std::string fbA = "Facebook " + Proof("facebook", "a");
    const std::string fbB = "Facebook " + Proof("facebook", "b");
    // Bob's login is linked to player b, so his session's state check can count what was sent to
    // b. The sender needs no login, only a proof of the player.
    const Answer bob = Login("device-b", R"(,"facebook":")" + Proof("facebook", "b") + "\"");
    const auto call = [&](const char* op, const std::string& body, const std::string& who) {
        return Call(op, body, who, std::nullopt, false);
    };
    call("gifts.send", R"({"to":["b"]})", fbA);
    call("gifts.send", R"({"to":["b"],"requests":true})", fbA);
    // The flag may be true or 1. Both sends count as requests and both are kept, which gives two
    // requests beside the one gift.
    call("gifts.send", R"({"to":["b"],"requests":1})", fbA);
    EXPECT_EQ(call("gifts.list", "{}", fbB).json["data"].size(), 1u);
    EXPECT_EQ(call("gifts.list", R"({"requests":1})", fbB).json["data"].size(), 2u);
    const Answer check = call("state.check", "{}", Session(bob));
    EXPECT_EQ(check.json["data"]["requests"], 2);
    EXPECT_EQ(check.json["data"]["gifts"], 1);

    // Accepting names the sender and the kind: both requests from a go at once, while the gift
    // from the same sender stays.
    call("gifts.accept", R"({"from":["a"],"requests":true})", fbB);
    EXPECT_TRUE(call("gifts.list", R"({"requests":true})", fbB).json["data"].empty());
    EXPECT_EQ(call("gifts.list", "{}", fbB).json["data"].size(), 1u) << "gifts stay";
    // The recipients must be a list; a single name as plain text is a bad request.
    EXPECT_EQ(call("gifts.send", R"({"to":"b"})", fbA).status, 400);
}

// The state check lists the checked session's own payment rows in order, leaving out a row that does not
// read; another account's rows stay unseen.
TEST_F(GameServiceTest, TheStateCheckListsTheAccountsOwnPayments) {
    const Answer alice = Login("device-1");
    const Answer bob = Login("device-2");
    EXPECT_TRUE(Call("state.check", "{}", Session(alice)).json["data"]["payments"].empty());
    server->Stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((temp / "game.db").c_str(), &db), SQLITE_OK);
    for (const auto& [account, body] : std::vector<std::pair<std::string, std::string>>{
             {alice.Text("id"), R"({"id":"p1","status":"completed"})"},
             {bob.Text("id"), R"({"id":"p2","status":"completed"})"},
             {alice.Text("id"), "not json"},
             {alice.Text("id"), R"({"id":"p3","status":"initiated"})"}}) {
        // One statement for each row, finalized within the loop, because SQLite will not close a
        // connection that still has open statements.
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO payments (account, body) VALUES (?, ?)", -1, &insert,
                                     nullptr),
                  SQLITE_OK);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on how long
        // the string lives.
        sqlite3_bind_text(insert, 1, account.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, body.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
    ASSERT_TRUE(StartServer());
    // The sessions were handed out before the restart and are still good. Of Alice's three rows
    // the unreadable one is passed over without failing the call.
    const Engine::Json payments = Call("state.check", "{}", Session(alice)).json["data"]["payments"];
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0]["id"], "p1");
    EXPECT_EQ(payments[1]["id"], "p3");
    EXPECT_EQ(Call("state.check", "{}", Session(bob)).json["data"]["payments"].size(), 1u);
}

TEST_F(GameServiceTest, OfflineEventsAreKeptOneRowPerEventAndAResentOneOnce) {
    const Answer login = Login("device-1");
    const auto rows = [&] {
        sqlite3* db = nullptr;
        std::vector<std::string> found;
        if (sqlite3_open_v2((temp / "game.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            // The Statement lives in the inner block, so it has ended before the connection is
            // closed below.
            Statement select(db, "SELECT type, time FROM offline_events ORDER BY id");
            while (select.Next()) found.push_back(select.Text(0) + "@" + std::to_string(select.Int(1)));
        }
        sqlite3_close(db);
        return found;
    };
    // Two events in one pack become two rows, each with its own time; the pack's time of 30 is not
    // among them.
    const std::string pack =
        R"({"actions":[{"type":"DISCONNECT","level":3,"time":10},{"type":"CONNECT","level":3,"time":20}],"time":30})";
    EXPECT_EQ(Call("track.offline", pack, Session(login)).json["status"], "ok");
    EXPECT_EQ(Call("track.offline", pack, Session(login)).json["status"], "ok") << "a resent pack";
    EXPECT_EQ(rows(), (std::vector<std::string>{"DISCONNECT@10", "CONNECT@20"}));

    // Another value at the same time is another event.
    Call("track.offline", R"({"actions":[{"type":"CONNECT","level":4,"time":20}],"time":31})",
         Session(login));
    // Only the level differs from the stored CONNECT at 20, which is enough to make it a third
    // row.
    EXPECT_EQ(rows().size(), 3u);
    // In turn these lack the type, lack the time, hold something that is not an object, and give
    // actions that are not a list.
    for (const char* bad : {R"({"actions":[{"level":1,"time":1}]})", R"({"actions":[{"type":"CONNECT"}]})",
                            R"({"actions":[7]})", R"({"actions":{}})"})
        EXPECT_EQ(Call("track.offline", bad, Session(login)).status, 400) << bad;
    EXPECT_EQ(rows().size(), 3u) << "a refused pack stores nothing";
}

TEST_F(GameServiceTest, DepositsTakeOnlyReceiptsSignedWithTheStoreKey) {
    const Answer login = Login("device-1");
    // A second session of the same device, and so of the same account. It is used to present a
    // receipt that the first has already handed in.
    const Answer other = Login("device-1");
    const auto deposit = [&](const std::string& receipt, const Answer& who) {
        Engine::Json body = Engine::Json::object();
        body["level"] = 3;
        body["platform"] = "android";
        body["receipt"] = receipt;
        body["gold"] = 100;
        body["iso"] = "EUR";
        body["amount"] = 1.99;
        return Call("track.deposit", Engine::DumpJson(body), Session(who));
    };
    // The payload holds the receipt's text and the signature over it. The key can be replaced to
    // get a receipt the server must not accept.
    const auto sign = [](const std::string& order, const std::string& key = kStoreKey) {
        return Engine::StoreReceipt{order, "coins_pack_1", 1'767'225'600'000}.Payload(Engine::AsBytes(key));
    };
    const Answer good = deposit(sign("GPA.1"), login);
    ASSERT_EQ(good.json["status"], "ok");
    EXPECT_FALSE(good.Text("id").empty());
    EXPECT_EQ(good.json["data"]["test"], false);
    EXPECT_EQ(deposit(sign("GPA.1"), other).Text("id"), good.Text("id"))
        << "a known receipt keeps its first id";

    // Receives an id like any other accepted deposit, but is marked as a test.
    const Answer test = deposit(sign(""), login);
    EXPECT_EQ(test.json["data"]["test"], true) << "no order id: a test purchase";
    EXPECT_NE(test.Text("id"), good.Text("id"));

    // Bad, missing or unreadable: Ok without data, so the game leaves the purchase open for the run.
    Engine::Json tampered = *Engine::ParseJson(sign("GPA.3"));
    // A space in front leaves the meaning of the JSON unchanged but not its bytes. The signature
    // covers the bytes, so the receipt has to fail.
    tampered["json"] = tampered["json"].get<std::string>().replace(0, 1, " {");
    Engine::Json unsigned_ = *Engine::ParseJson(sign("GPA.4"));
    unsigned_.erase("signature");
    // In order: another key, changed text, no signature, an empty receipt, text that is not JSON,
    // and a wrapper whose inner text is a list.
    for (const std::string& bad :
         {sign("GPA.2", "an0therKey"), Engine::DumpJson(tampered), Engine::DumpJson(unsigned_), std::string(),
          std::string("{not json"), std::string(R"({"json":"[]","signature":""})")}) {
        const Answer refused = deposit(bad, login);
        EXPECT_EQ(refused.json["status"], "ok") << bad;
        EXPECT_FALSE(refused.json.contains("data")) << bad;
    }
    const Answer missing = Call("track.deposit", R"({"level":3})", Session(login));
    EXPECT_EQ(missing.json["status"], "ok");
    EXPECT_FALSE(missing.json.contains("data"));
    // Signing the same order again gives the same payload, so the log can be searched for the text
    // and signature that were really sent.
    const Engine::Json payload = *Engine::ParseJson(sign("GPA.1"));
    for (const auto& line : server->LogLines()) {
        EXPECT_EQ(line.find(payload["json"].get<std::string>()), std::string::npos) << line;
        EXPECT_EQ(line.find(payload["signature"].get<std::string>()), std::string::npos) << line;
    }
}

TEST_F(GameServiceTest, TrackingAndTheOtherOperations) {
    // Two logins of one device give two sessions of one account; the later one is the current
    // session.
    const Answer old = Login("device-1");
    const Answer current = Login("device-1");
    const std::string events = R"({"actions":[{"type":"CONNECT","level":1,"time":4}],"time":5})";
    EXPECT_EQ(Call("track.offline", events, Session(old)).json["data"]["session"], current.Text("session"))
        << "an older session is answered with the current one";
    // The current session gets no session field, so a client need only switch when the field is
    // present.
    EXPECT_FALSE(Call("track.offline", events, Session(current)).json["data"].contains("session"));
    EXPECT_EQ(Call("track", R"({"reason":2,"level":4})", Session(current)).json["status"], "ok");

    // Unsigned, as is the log call below: for these two operations a session is enough.
    EXPECT_EQ(Call("notifications.enqueue", R"({"template":"lives","timeout":60})", Session(current),
                   std::nullopt, false)
                  .json["status"],
              "ok");
    EXPECT_EQ(Call("log", R"({"action":"payment","data":{}})", Session(current), std::nullopt, false)
                  .json["status"],
              "ok");
    // Asked without any credential. With no offers stored the reply still has both lists, only
    // empty, so a client can read them without a special case.
    EXPECT_EQ(Call("offers.list", R"({"platform":"android"})", "", std::nullopt, false).body,
              R"({"status":"ok","data":{"segments":[],"list":[]}})")
        << "no seed file";

    httplib::Client client("127.0.0.1", server->port());
    const auto time = client.Get("/v2/gettime");
    ASSERT_TRUE(time);
    // The bound is in milliseconds since 1970; a time given in seconds would be about a thousand
    // times smaller and fail.
    EXPECT_GT(Engine::JsonNode(*Engine::ParseJson(time->body))["data"].AsLong(), 1'700'000'000'000);
    const auto versions = client.Get("/v2/versions");
    ASSERT_TRUE(versions);
    EXPECT_EQ(versions->status, 200);
    EXPECT_EQ(versions->body, R"({"status":"ok","data":{}})") << "no seed file";
}

// A new database lists the siege from that day (UTC) for two days; the list is the table's rows in order.
TEST_F(GameServiceTest, EventsComeFromTheirTableSeededWithTheSiegeFromThatDay) {
    // Goes by the system clock and not the fixture's, as the expected dates follow the real day.
    // Rounding down to whole days gives the UTC date, and offset 2 is the day on which the seeded
    // event ends.
    const auto day = [](int offset) {
        const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(
            std::chrono::system_clock::now() + std::chrono::days(offset))};
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        return std::string(text);
    };
    const auto list = [&] { return Call("events.list", "{}", "", std::nullopt, false).json["data"]; };
    EXPECT_EQ(list(), Engine::Json::parse(R"([{"id":"AssaultOnTheVillage","start":")" + day(0) +
                                          R"(","end":")" + day(2) + R"("}])"));
    server->Stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((temp / "game.db").c_str(), &db), SQLITE_OK);
    // Removes the seeded row first, so the list holds only the two rows inserted below.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM special_events", nullptr, nullptr, nullptr), SQLITE_OK);
    // The later dates go in first on purpose: a list sorted by date would come back the other way
    // round.
    for (const auto& [id, start, end] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"TowerOfLevels", "2026-01-05", "2026-01-07"},
             {"AssaultOnTheVillage", "2025-12-01", "2025-12-03"}}) {
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(db, "INSERT INTO special_events (id, start_date, end_date) VALUES (?, ?, ?)",
                               -1, &insert, nullptr),
            SQLITE_OK);
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, start.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, end.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
    ASSERT_TRUE(StartServer());
    EXPECT_EQ(list(), Engine::Json::parse(R"([{"id":"TowerOfLevels","start":"2026-01-05",
        "end":"2026-01-07"},{"id":"AssaultOnTheVillage","start":"2025-12-01","end":"2025-12-03"}])"))
        << "a restart seeds nothing";
}

TEST_F(GameServiceTest, VersionsComeFromTheTableTheContentSeedsAtEveryStart) {
    const auto versions = [&] {
        httplib::Client client("127.0.0.1", server->port());
        const auto reply = client.Get("/v2/versions");
        return reply ? reply->body : std::string();
    };
    // Only writes the file. The table takes the new numbers at the next start, so a Restart
    // follows wherever they should show.
    const auto seed = [&](const std::string& text) {
        fs::create_directories(temp / "content" / "server");
        std::ofstream(temp / "content" / GameService::kVersionsFile) << text;
    };
    // Numbers in the seed come out as strings in the reply, where the least version has its own
    // key: least 110 for android becomes "androidLeast":"110".
    seed(R"({"android":{"latest":125,"least":110},"ios":{"latest":7,"least":7}})");
    Restart();
    EXPECT_EQ(versions(),
              R"({"status":"ok","data":{"android":"125","androidLeast":"110","ios":"7","iosLeast":"7"}})");
    // A later seed sets the numbers it names; the table keeps the others.
    seed(R"({"android":{"latest":126,"least":126}})");
    // The second seed says nothing about ios, so its 7 must survive from the first while both
    // android numbers move to 126.
    Restart();
    EXPECT_EQ(versions(),
              R"({"status":"ok","data":{"android":"126","androidLeast":"126","ios":"7","iosLeast":"7"}})");
    // A broken seed stops the start, naming the file; the table is left as it was.
    for (const char* broken :
         {"[1]", R"({"android":{"latest":"2","least":1}})", R"({"android":{"latest":1,"least":2}})",
          R"({"Android":{"latest":1,"least":1}})", R"({"android":{"latest":1}})", "{"}) {
        // The broken seeds are a list instead of an object, a number given as text, a least above
        // its latest, a platform with a capital letter, a missing least and JSON that is cut off.
        SCOPED_TRACE(broken);
        seed(broken);
        server->Stop();
        EXPECT_FALSE(StartServer());
        EXPECT_NE(server->StartError().find("versions.json"), std::string::npos) << server->StartError();
    }
    // An empty object is a valid seed that names nothing. Starting with it brings the table back
    // into view and shows that none of the broken seeds changed it.
    seed(R"({})");
    Restart();
    EXPECT_EQ(versions(),
              R"({"status":"ok","data":{"android":"126","androidLeast":"126","ios":"7","iosLeast":"7"}})");
}

TEST_F(GameServiceTest, OffersComeFromTheTablesTheContentSeeds) {
    // Reduces the reply to its ids in the order served, which is enough to check both filtering
    // and order.
    const auto offers = [&](const std::string& request) {
        const Answer answer = Call("offers.list", request, "", std::nullopt, false);
        std::vector<std::string> ids;
        for (const Engine::JsonNode& offer : Engine::JsonNode(answer.json)["data"]["list"].Elements())
            ids.push_back(offer["id"].AsString());
        return ids;
    };
    const auto seed = [&](const std::string& text) {
        fs::create_directories(temp / "content" / "server");
        std::ofstream(temp / "content" / GameService::kOffersFile) << text;
    };
    // Read before the restart, while the clock stands still, so it equals the time at which the
    // next server starts.
    const std::int64_t start = now.load();
    seed(R"({"segments":[{"id":"payers","isDepositor":true},{"id":"new","regmax":7}],"list":[
        {"id":"b","type":"$","sublocation":"0,a"},
        {"id":"a","type":"coins","sublocation":"0,a","endsIn":3600,"platforms":["android"]},
        {"id":"late","type":"$","sublocation":"0,a","gameversion":9},
        {"id":"ios","type":"$","sublocation":"0,a","platforms":["ios"]}]})");
    Restart();
    // Moves the clock between start and request. An end counted from the request would be 5000 ms
    // too late and fail the check below.
    now += 5000;
    // At game version 5 on android, "late" is held back because it asks for 9 and "ios" because of
    // its platform, which leaves b and a in seed order.
    const Answer reply =
        Call("offers.list", R"({"platform":"android","gameversion":5})", "", std::nullopt, false);
    EXPECT_EQ(reply.json["data"]["segments"],
              Engine::Json::parse(R"([{"id":"payers","isDepositor":true},{"id":"new","regmax":7}])"));
    const Engine::Json list = reply.json["data"]["list"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], Engine::Json::parse(R"({"id":"b","type":"$","sublocation":"0,a"})"));
    EXPECT_EQ(list[1]["end"], start + 3600 * 1000) << "from the server's start";
    // endsIn is turned into the absolute end, and platforms serves only for the filtering, so
    // neither reaches the client.
    EXPECT_FALSE(list[1].contains("endsIn") || list[1].contains("platforms"));
    EXPECT_EQ(offers(R"({"platform":"android","gameversion":9})"),
              (std::vector<std::string>{"b", "a", "late"}));
    EXPECT_EQ(offers(R"({"platform":"ios","gameversion":9})"),
              (std::vector<std::string>{"b", "late", "ios"}));

    // The same seed again changes nothing; a later one upserts by id and moves rows to its order.
    Restart();
    EXPECT_EQ(offers(R"({"platform":"android","gameversion":9})"),
              (std::vector<std::string>{"b", "a", "late"}));
    // Names only one of the four offers. It moves to the front and takes its new content, while
    // the others stay in the table behind it.
    seed(R"({"list":[{"id":"a","type":"$","sublocation":"0,b"}]})");
    Restart();
    EXPECT_EQ(offers(R"({"platform":"android","gameversion":9})"),
              (std::vector<std::string>{"a", "b", "late"}));
    // A broken seed stops the start, naming the file, and writes nothing.
    for (const char* broken : {"[1]", R"({"list":[{"type":"$"}]})", R"({"list":[{"id":"x"},{"id":"x"}]})",
                               R"({"segments":[{"id":1}]})", R"({"list":[{"id":"x","endsIn":-1}]})",
                               R"({"list":[{"id":"x","platforms":"android"}]})", "{"}) {
        // The broken seeds are a list at the top, an offer without an id, an id used twice, a
        // segment id that is a number, a negative endsIn, platforms given as plain text and JSON
        // that is cut off.
        SCOPED_TRACE(broken);
        seed(broken);
        server->Stop();
        EXPECT_FALSE(StartServer());
        EXPECT_NE(server->StartError().find("offers.json"), std::string::npos) << server->StartError();
    }
    // Names nothing, so the start succeeds and the earlier order must still be there, untouched by
    // the failed starts.
    seed("{}");
    Restart();
    EXPECT_EQ(offers(R"({"platform":"android","gameversion":9})"),
              (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(GameServiceTest, BodiesOverEightMegabytesGet413) {
    // A single byte above the limit is enough. No credential is sent either, so a 413 instead of a
    // 401 shows which check comes first.
    const Answer answer = Call("log", std::string(DevServer::kMaxBody + 1, ' '), "", std::nullopt, false);
    // Refused before the credential is looked at.
    EXPECT_EQ(answer.status, 413);
    EXPECT_EQ(answer.json["status"], "error");
    EXPECT_TRUE(server->Requests().empty()) << "never read";
}

}  // namespace

namespace {

TEST_F(GameServiceTest, AttacksAreRefusedAndChangeNothingWhileTheRightfulCallsGoOn) {
    const std::string victimGplay =
        R"(,"gplay":"g-victim","gplayToken":")" + Proof("gplay", "g-victim") + "\"";
    const Answer stale = Login("victim-device", victimGplay);
    // Lets the first session run out; the login on the next line then opens a fresh one for the
    // same account. From here on there is one expired and one valid session to test with.
    now += kIdleMs + 1;
    const Answer victim = Login("victim-device", victimGplay);
    ASSERT_EQ(victim.Text("id"), stale.Text("id"));
    ASSERT_EQ(Save(victim, 0, 40).json["status"], "ok");
    // Kept for the very end, where a save that builds on this date proves that nothing replaced
    // the state in between.
    const std::string victimDate = Call("state.load", "", Session(victim), std::nullopt, false).Text("date");
    const Answer attacker = Login("attacker-device");
    ASSERT_NE(attacker.Text("id"), victim.Text("id"));
    const std::string gplayAs = R"(,"gplay":"g-victim","gplayToken":")";
    const std::string linkVictim = R"({"service":"gplay","token":")" + Proof("gplay", "g-victim") + "\"}";
    const std::string bearer = "Bearer " + attacker.Text("token");

    // The attempts are stored as functions so that each runs inside the loop, between two looks at
    // the tables.
    struct Attack {
        const char* name;
        std::function<int()> attempt;
        int status;
    };
    // An identity or session that is not proven gives 401, an id already bound to another account
    // 409, a body that is too large 413 and a previous far beyond any stored date 400. The
    // identity cases vary one thing at a time: no token, another key, another player, another
    // service.
    const Attack attacks[] = {
        {"another device's login", [&] { return Login("victim-device").status; }, 401},
        {"another player's games-services id without a token",
         [&] { return Login("attacker-device", R"(,"gplay":"g-victim")").status; }, 401},
        {"a token forged with another key",
         [&] {
             return Login("attacker-device", gplayAs + Proof("gplay", "g-victim", "guessed") + "\"").status;
         },
         401},
        {"the attacker's own token under the victim's id",
         [&] { return Login("attacker-device", gplayAs + Proof("gplay", "g-attacker") + "\"").status; }, 401},
        {"another service's token",
         [&] { return Login("attacker-device", gplayAs + Proof("gamecenter", "g-victim") + "\"").status; },
         401},
        {"a forged social access token",
         [&] {
             return Login("attacker-device", R"(,"facebook":")" + Proof("facebook", "fb-v", "guessed") + "\"")
                 .status;
         },
         401},
        {"a link with a forged token",
         [&] {
             return Call("link.service", R"({"service":"gplay","token":"Zy12aWN0aW0=.AAAA"})", bearer).status;
         },
         401},
        {"a link stealing a bound id", [&] { return Call("link.service", linkVictim, bearer).status; }, 409},
        {"the device credential of a linked account",
         [&] { return Call("state.check", "{}", "Device victim-device", std::nullopt, false).status; }, 401},
        {"a chunked body of 100 MB",
         [&] {
             // The server must answer while the body is still arriving. Counting the bytes that
             // got through shows that it did not take in all 100 MB before refusing.
             const auto [status, sent] = SendChunked("log", Session(attacker), 100u << 20);
             EXPECT_LT(sent, 4 * DevServer::kMaxBody) << "the server stopped reading";
             return status;
         },
         413},
        {"an expired session",
         [&] { return Call("state.load", "", Session(stale), std::nullopt, false).status; }, 401},
        {"an anonymous log",
         [&] { return Call("log", R"({"action":"payment"})", "", std::nullopt, false).status; }, 401},
        {"a far-future previous", [&] { return Save(victim, std::int64_t{1} << 62, 1).status; }, 400},
    };
    // Taken after the preparations and compared after every attempt, so a change is reported under
    // the name of the attempt that caused it.
    const std::string before = Tables();
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        EXPECT_EQ(attack.attempt(), attack.status);
        EXPECT_EQ(Tables(), before) << "nothing changed";
    }

    // The same operations done rightly.
    EXPECT_EQ(Login("victim-device", victimGplay).Text("id"), victim.Text("id"));
    EXPECT_EQ(Login("attacker-device").Text("id"), attacker.Text("id")) << "an unlinked device's own account";
    EXPECT_EQ(
        Call("link.service", R"({"service":"gplay","token":")" + Proof("gplay", "g-attacker") + "\"}", bearer)
            .json["status"],
        "ok");
    // The same body that was refused with 409 above is accepted under the account that already
    // owns the id.
    EXPECT_EQ(Call("link.service", linkVictim, "Bearer " + victim.Text("token")).json["status"], "ok")
        << "binding an id again to its own account";
    // A chunked body of 1 MiB goes through, so the earlier refusal was about the size and not the
    // chunked form.
    EXPECT_EQ(SendChunked("log", Session(victim), 1u << 20).first, 200);
    const Answer load = Call("state.load", "", Session(victim), std::nullopt, false);
    EXPECT_EQ(load.json["data"]["state"]["progressData"]["BubblesLevel"], 40);
    // Accepted only if the stored date is still the one read before the attempts.
    EXPECT_EQ(Save(victim, std::stoll(victimDate), 41).json["status"], "ok");
}

TEST_F(GameServiceTest, SessionsEndAfterTheIdleTimeAndLogsAreCountedPerAccount) {
    const Answer login = Login("device-1");
    now += kIdleMs - 1;
    ASSERT_EQ(Call("state.load", "", Session(login), std::nullopt, false).status, 200) << "in time";
    // Nearly twice the limit has now passed since the login, so this succeeds only because the
    // call before renewed the session.
    now += kIdleMs - 1;
    EXPECT_EQ(Call("state.load", "", Session(login), std::nullopt, false).status, 200) << "a use keeps it";
    // One millisecond over the limit, counted from the last use.
    now += kIdleMs + 1;
    EXPECT_EQ(Call("state.load", "", Session(login), std::nullopt, false).status, 401);
    const Answer again = Login("device-1");
    EXPECT_EQ(again.Text("id"), login.Text("id")) << "a new login gets a new session";
    // The ended session's offline events are still taken, under the account, and answered with the current
    // session; the call does not bring the ended session back.
    const Answer offline =
        Call("track.offline", R"({"actions":[{"type":"DISCONNECT","level":1,"time":4}],"time":5})",
             Session(login));
    // The client learns its current session from the reply, as it does with an older session that
    // has not ended.
    EXPECT_EQ(offline.json["data"]["session"], again.Text("session"));
    EXPECT_EQ(Call("state.load", "", Session(login), std::nullopt, false).status, 401);
    // An ended session still names an account under which events can be filed; one that never
    // existed does not, so it is refused even here.
    EXPECT_EQ(Call("track.offline", R"({"actions":[],"time":5})", "Session unknown").status, 401);

    const Answer other = Login("device-2");
    const auto log = [&](const Answer& who) {
        return Call("log", R"({"action":"payment"})", Session(who), std::nullopt, false).status;
    };
    // The clock stands still during the loop, so all these calls fall within the same minute and
    // use up the account's allowance exactly; the next one gets 429.
    for (std::int64_t i = 0; i < GameService::kLogsPerMinute; ++i) ASSERT_EQ(log(again), 200);
    EXPECT_EQ(log(again), 429);
    EXPECT_EQ(log(other), 200) << "another account has its own count";
    // A full minute frees the allowance again and is far below the idle limit, so the session
    // itself is still valid.
    now += 60 * 1000;
    EXPECT_EQ(log(again), 200) << "a minute on";
}

}  // namespace
