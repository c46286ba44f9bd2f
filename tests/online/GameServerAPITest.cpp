/*
 * Checks the game-server transport end to end: how a request is built and signed, how a reply
 * turns into a status, and what reaches the log. Tests post through a real component, and a
 * scripted server or a raw recorder stands at the other end. Nothing moves by itself: a transfer
 * advances only while the test steps the engine, so a check on a result comes after a wait. The
 * server address and the settings are shared state, and a test that changes them does so before it
 * posts.
 */
#include "online/GameServerAPI.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/GameObject.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"
#include "support/NetworkSteps.h"
#include "support/RecordingServer.h"
#include "support/SilentServer.h"

using Engine::GameObject;
using Reply = DevServer::ScriptedReply;
using Status = GameServerResponseStatus;
using TestSupport::StepUntilNetwork;

namespace {

// Answers yes for whatever authorization type is asked and gives a fixed text, so a test can look
// for the exact header. PostAndWait asks with the Session type, which yields "Session s-1";
// another type would yield the Bearer text.
struct FixedCredentials : IGameServerCredentials {
    bool IsAuthorized(GameServerAuthType) const override { return true; }
    std::string GetAuthorizationString(GameServerAuthType authType) const override {
        return authType == GameServerAuthType::Session ? "Session s-1" : "Bearer t-1";
    }
};

class GameServerAPITest : public TestSupport::EngineTest {
protected:
    // The resources path is set before the server is built and started, and the component that
    // talks to it is added last.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        server.emplace(TestSupport::PackedContent(), TestSupport::SignedGame());
        ASSERT_TRUE(server->StartAndUse());
        api = GameObject::Create("GameServerAPI")->AddComponent<GameServerAPI>();
    }
    void TearDown() override {
        EngineTest::TearDown();  // closes the connections kept for reuse first
        Engine::Application::SetResourcesPath({});
        server->Stop();
    }

    DevServer& Game() { return server->server(); }

    // Posts and steps until the callback ran; none when it never did.
    template <class TReply = GameServerResponse<>>
    std::optional<TReply> PostAndWait(const std::string& path, std::optional<std::string> body,
                                      const IGameServerCredentials* credentials = nullptr) {
        // Stays empty until the callback fills it. The callback writes into this local, so the
        // helper suits replies that end within the wait; a reply that is held back is posted
        // directly, as in the ordering test.
        std::optional<TReply> reply;
        api->Post(GameServerPostRequest<std::string, TReply>{path, std::move(body),
                                                             [&](const TReply& r) { reply = r; }},
                  credentials, GameServerAuthType::Session);
        // The result of the wait is not checked here: a timeout shows as an empty return value,
        // which callers assert on.
        StepUntilNetwork([&] { return reply.has_value(); });
        return reply;
    }

    // Optional because the server can be built only in SetUp, once the resources path is known.
    std::optional<TestSupport::ContentServer> server;
    GameServerAPI* api = nullptr;
    FixedCredentials credentials;
};

TEST_F(GameServerAPITest, SignatureIsBase64OfHmacSha1OverTheBodyBytes) {
    // RFC 2202, test case 2.
    const std::string key = "Jefe";
    const std::string body = "what do ya want for nothing?";
    EXPECT_EQ(GameServerAPI::Signature(body, Engine::AsBytes(key)), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    std::string changed = body;
    // Flips the lowest bit of one byte: index 5 is the 'd' of "do", which becomes 'e'. A one-bit
    // change must already give another signature.
    changed[5] ^= 1;
    EXPECT_NE(GameServerAPI::Signature(changed, Engine::AsBytes(key)), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
}

TEST_F(GameServerAPITest, ABodyGoesSignedToBasePlusV2PlusPathWithItsHeadersInOrder) {
    // The recorder keeps the raw request text, which is needed here because header order and exact
    // line ends are checked. It replaces the game server only for this test's address.
    TestSupport::RecordingServer recorder;
    TestSupport::UseServerBaseUrl(recorder.BaseUrl());
    const std::string body = R"({"reason":3,"level":7})";
    ASSERT_TRUE(PostAndWait("track", body, &credentials));
    const auto requests = recorder.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& raw = requests[0];
    EXPECT_TRUE(raw.starts_with("POST /v2/track HTTP/1.1\r\n")) << raw;
    // Signs the same bytes with the key from the build settings, so the expected header follows
    // the key in use instead of a fixed text.
    const std::string signature = GameServerAPI::Signature(body, *BuildSettings::Get().SKeyBytes());
    // The line ends on both sides make each search match a whole header line, not a part of a
    // longer one.
    const auto authorization = raw.find("\r\nAuthorization: Session s-1\r\n");
    const auto signed_ = raw.find("\r\nX-Signature: " + signature + "\r\n");
    const auto type = raw.find("\r\nContent-Type: application/json\r\n");
    ASSERT_NE(authorization, std::string::npos) << raw;
    ASSERT_NE(signed_, std::string::npos) << raw;
    ASSERT_NE(type, std::string::npos) << raw;
    EXPECT_LT(authorization, signed_);
    EXPECT_LT(signed_, type);
    EXPECT_TRUE(raw.ends_with("\r\n\r\n" + body));
    // An HMAC-SHA1 digest has 20 bytes: six groups of three give 24 Base64 characters and the last
    // two bytes give four more with padding, so 28.
    EXPECT_EQ(signature.size(), 28u);
}

TEST_F(GameServerAPITest, WithoutBodyOrCredentialsItSendsAnUnsignedEmptyObjectAndNoAuthorization) {
    // No body still sends "{}", but the signature belongs to a body the caller gave, so that
    // placeholder goes without one.
    ASSERT_TRUE(PostAndWait("gettime", std::nullopt));
    const auto requests = Game().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "{}");
    EXPECT_FALSE(requests[0].HasHeader("X-Signature"));
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
}

TEST_F(GameServerAPITest, StatusesMapExactlyAndFailuresCarryNoData) {
    struct Case {
        const char* name;
        Reply reply;
        Status status;
        bool hasData;
    };
    // The status text is matched exactly, so "OK" is a GameError just as a missing or numeric
    // status is. A GameError keeps whatever data the reply held; a ServerError has none, whatever
    // the cause.
    const Case cases[] = {
        {"ok", {Reply::Kind::Ok, R"("x")"}, Status::Ok, true},
        {"upper-case OK", {Reply::Kind::Raw, R"({"status":"OK","data":"x"})"}, Status::GameError, true},
        {"error", {Reply::Kind::Error, "", 7}, Status::GameError, false},
        {"no status", {Reply::Kind::Raw, R"({"data":"x"})"}, Status::GameError, true},
        {"status of another kind", {Reply::Kind::Raw, R"({"status":1})"}, Status::GameError, false},
        {"HTTP 500 with ok", {Reply::Kind::Http500}, Status::ServerError, false},
        {"not JSON", {Reply::Kind::NotJson}, Status::ServerError, false},
        {"empty", {Reply::Kind::Raw, ""}, Status::ServerError, false},
        {"dropped", {Reply::Kind::Drop}, Status::ServerError, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game().Script("state.check", c.reply);
        const auto reply = PostAndWait("state.check", std::nullopt);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Status(), c.status);
        EXPECT_EQ(reply->data.has_value(), c.hasData);
        // A failed transfer has no status text or code of its own, so the reply carries the fixed
        // error text and code 0.
        if (c.status == Status::ServerError) {
            EXPECT_EQ(reply->RawStatus(), GameServerResponseStatuses::STATUS_WWW_ERROR);
            EXPECT_EQ(reply->code, 0);
        }
    }

    TestSupport::UseServerBaseUrl(TestSupport::UnusedLoopbackUrl());
    // A typed reply is used here, so the failure path is also covered for a type other than the
    // default one.
    const auto refused = PostAndWait<SaveResponce>("state.load", std::nullopt, &credentials);
    ASSERT_TRUE(refused) << "a refused connection still reaches the callback";
    EXPECT_EQ(refused->Status(), Status::ServerError);
    EXPECT_FALSE(refused->data);
}

TEST_F(GameServerAPITest, CallbacksRunInTheOrderTheTransfersEnd) {
    std::vector<std::string> order;
    const auto post = [&](const char* path) {
        // Posted directly because PostAndWait would block on the first reply, and two transfers
        // must overlap.
        api->Post(
            GameServerPostRequest<std::string, GameServerResponse<>>{
                path, std::nullopt, [&order, path](const GameServerResponse<>&) { order.push_back(path); }},
            nullptr, GameServerAuthType::Device);
    };
    Game().Script("offers.list", {Reply::Kind::Hold});
    post("offers.list");
    // The first request must have reached the server before the second is posted; that proves it
    // started earlier and is the one being held.
    ASSERT_TRUE(StepUntilNetwork([&] { return Game().Requests().size() == 1; }));
    post("events.list");
    ASSERT_TRUE(StepUntilNetwork([&] { return order.size() == 1; }));
    // Released only after the other callback ran, so the first posted is certain to be the last to
    // end.
    Game().ReleaseHeld();
    ASSERT_TRUE(StepUntilNetwork([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"events.list", "offers.list"}));
}

TEST_F(GameServerAPITest, RepliesAreBoundedByTheirOperation) {
    // 300 << 10 is 307200 characters, plus two quotes that make it a JSON string: above 256 KB
    // (262144) and far below 8 MB. Both operations get the same reply, so only the operation's
    // limit can make the results differ.
    const std::string big = "\"" + std::string(300u << 10, 'a') + "\"";
    Game().Script("state.check", {Reply::Kind::Ok, big});
    const auto check = PostAndWait("state.check", std::nullopt);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->Status(), Status::ServerError) << "over 256 KB fails as a transfer";

    Game().Script("state.load", {Reply::Kind::Ok, big});
    const auto load = PostAndWait("state.load", std::nullopt);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->Status(), Status::Ok) << "a load may reach 8 MB";
    // The quotes are gone after parsing, so the length is 307200 and not 307202.
    EXPECT_EQ(load->data->size(), 300u << 10);
}

TEST_F(GameServerAPITest, TheDebugLogGivesSizesOnlyAndNeverRunsInProduction) {
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    settings._debugMode = true;
    Game().Script("link.login",
                  {Reply::Kind::Ok, R"({"id":"7","token":"server-token","session":"server-session"})"});
    const std::string body =
        R"({"token":"local-token","gplay":"g-id","gplayToken":"g-proof","device":"d-1","receipt":{"r":1}})";
    ASSERT_TRUE(PostAndWait<LoginResponse>("link.login", body, &credentials));
    EXPECT_TRUE(log->Contains("url: " + server->BaseUrl() +
                              "v2/link.login; body: " + std::to_string(body.size()) + " bytes"));
    EXPECT_TRUE(log->ContainsSubstring("reply of link.login: status 200, "));
    // The list mixes values from the request body and from the reply, since both are logged by
    // size.
    for (const char* secret : {"local-token", "g-id", "g-proof", "d-1", "server-token", "server-session"})
        EXPECT_FALSE(log->ContainsSubstring(secret)) << secret;

    // Production: the server's debug flag does not switch the log on, and a plain-http address is refused.
    log->Clear();
    // The debug mode set above is still on, and the server flag joins it, so both ask for the log
    // while the environment forbids it.
    settings.environment = GeneralSettings::Environment::Production;
    settings.serverDebugMode = true;
    TestSupport::UseServerBaseUrl(server->BaseUrl());
    // Cleared so that the empty list below speaks of the Production request alone; the log was
    // cleared for the same reason.
    Game().ClearRequests();
    const auto refused = PostAndWait("state.check", std::nullopt);
    // A request refused before sending still reaches its callback, as a ServerError.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Status(), Status::ServerError);
    EXPECT_TRUE(Game().Requests().empty());
    EXPECT_FALSE(log->ContainsSubstring("url: "));
    EXPECT_TRUE(log->Contains(
        "[ERROR] GameServerAPI >> state.check not sent: the Production server address must use https"));
}

}  // namespace
