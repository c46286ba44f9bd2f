/*
 * Checks how the game-server client logs in, links accounts and reports to analytics, and how
 * start-up copes with a bad reply. A test sets the stored id, token and service sign-ins first,
 * then makes the client, scripts the replies and steps the engine until a callback or state shows
 * the outcome. The evidence is read back from the server's request log, the stored values, the
 * analytics recorder and the log. Login state changes at once when a login starts but settles only
 * while stepping, so the order of the waits matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/settings/BuiltInSettings.h"
#include "engine/PlayerPrefs.h"
#include "online/GameServerFixture.h"
#include "online/Server.h"
#include "platform/Platform.h"
#include "support/AnalyticsRecorder.h"

using Reply = DevServer::ScriptedReply;
using TestSupport::StepUntilNetwork;

namespace {

// Gives the keys in the order the body holds them. The login test compares that order and not just
// the set, so it relies on the JSON type keeping members as written.
std::vector<std::string> Members(const Engine::Json& body) {
    std::vector<std::string> members;
    for (const auto& [key, value] : body.items()) members.push_back(key);
    return members;
}

// The social network and the games services as tests log in and out of them.
class GameServerLoginTest : public GameServerFixture {
protected:
    // Both services are in place before a test calls MakeServer, so the client finds them from its
    // first login on.
    void SetUp() override {
        GameServerFixture::SetUp();
        Platform::SetSocialNetwork(social);
        Platform::SetGamesServices(games);
    }

    // Logs in and steps until the callback ran; the number of callbacks.
    int Login() {
        // Counted, not flagged, so a callback that runs twice within the wait shows in the result.
        // The client must exist already: MakeServer comes before this.
        int completions = 0;
        server->TryLogin([&completions] { ++completions; });
        EXPECT_TRUE(StepUntilNetwork([&] { return completions > 0; }));
        return completions;
    }
    AccountLinkingState State() { return server->GetAccount()->LinkingState; }

    // Shared with the platform, so a test can sign a player in or out through its own handle after
    // handing the service over.
    std::shared_ptr<Platform::DesktopSocialNetwork> social =
        std::make_shared<Platform::DesktopSocialNetwork>();
    std::shared_ptr<Platform::DesktopGamesServices> games =
        std::make_shared<Platform::DesktopGamesServices>();
};

TEST_F(GameServerLoginTest, TheLoginBodyNamesTheKnownIdentitiesFirstAndGoesSignedWithoutAuthorization) {
    // The exact order of a body without any identity. The second login must have the same members
    // after its four identity members, 15 in all.
    std::vector<std::string> device = {"device", "platform", "version", "name", "daid",      "locale",
                                       "params", "referrer", "gv",      "time", "resolution"};
    // A fresh installation signed in nowhere.
    MakeServer();
    // An error reply ends the login without handing over an account, so the second client's
    // identities come only from what is set below.
    Game().Script("link.login", {Reply::Kind::Error, "", 3});
    Login();
    // The same device signed in to both services, with a stored token.
    social->LogIn("fb-user", "fb-access");
    games->SignIn("gp-player");
    storage->SetGameToken("stored-token");
    // Replaces the first client. It is made after the token is stored because a client takes the
    // stored id and token when it is made.
    MakeServer();
    Game().Script("link.login", {Reply::Kind::Error, "", 3});
    Login();

    const auto logins = Sent("link.login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(Members(Body(logins[0])), device);
    std::vector<std::string> full = {"facebook", "gplay", "gplayToken", "token"};
    full.insert(full.end(), device.begin(), device.end());
    const Engine::Json second = Body(logins[1]);
    EXPECT_EQ(Members(second), full);
    EXPECT_EQ(second["facebook"], "fb-access");
    EXPECT_EQ(second["gplay"], "gp-player");
    ASSERT_TRUE(games->IdentityToken());
    EXPECT_EQ(second["gplayToken"], *games->IdentityToken()) << "the platform's proof of its player";
    EXPECT_EQ(second["token"], "stored-token");
    EXPECT_EQ(second["platform"], "android");
    // The device id is not a fixed value, so the expected text is built from the same body.
    EXPECT_EQ(second["params"], "AID=" + second["daid"].get<std::string>());
    for (const auto& login : logins) {
        EXPECT_TRUE(login.HasHeader("X-Signature"));
        EXPECT_FALSE(login.HasHeader("Authorization"));
    }
    EXPECT_FALSE(log->ContainsSubstring("fb-access")) << "no credential in the log";
    EXPECT_FALSE(log->ContainsSubstring("stored-token"));
}

// One row of the login table: what is stored before, what the server answers, and what must hold
// when the callback runs.
struct BranchCase {
    const char* name;
    const char* storedToken;  // none: a fresh installation
    bool synchronized;        // the account has a SaveDate before the login
    // A plain function pointer, which a lambda without captures converts to; the reply is built
    // when the case runs.
    Reply (*reply)();
    AccountLinkingState state;
    bool online;
    std::vector<std::string> loadedFor;  // the save checks before the callback, by account
};

// GoogleTest finds this by argument type and prints the case's name in its output instead of the
// bytes of the struct.
void PrintTo(const BranchCase& c, std::ostream* os) {
    *os << c.name;
}

// With a good reply the stored token decides. An empty token, or one equal to "server-token", ends
// Linked; "device-token" differs, so the account stays NotLinked though the client is online. A
// SaveDate set beforehand spares the Linked account its save check. Without login data nothing is
// loaded, but an ok reply still counts as online.
std::vector<BranchCase> BranchCases() {
    using S = AccountLinkingState;
    // The reason "gplay" names the service that the OtherToken case later expects to be linked to
    // the local account.
    const auto server = [] { return GameServerFixture::LoginReply("server-id", "server-token", "gplay"); };
    return {
        {"FreshInstall", "", false, server, S::Linked, true, {"server-id"}},
        {"SameTokenNotSynchronized", "server-token", false, server, S::Linked, true, {"server-id"}},
        {"SameTokenSynchronized", "server-token", true, server, S::Linked, true, {}},
        {"OtherToken", "device-token", false, server, S::NotLinked, true, {"server-id"}},
        {"GameError",
         "device-token",
         false,
         [] {
             return Reply{Reply::Kind::Error, "", 5};
         },
         S::NotLinked,
         false,
         {}},
        {"ServerError",
         "device-token",
         false,
         [] { return Reply{Reply::Kind::Http500}; },
         S::NotLinked,
         false,
         {}},
        {"OkWithoutData",
         "device-token",
         false,
         [] { return Reply{Reply::Kind::Ok}; },
         S::NotLinked,
         true,
         {}},
    };
}

class LoginBranchTest : public GameServerLoginTest, public ::testing::WithParamInterface<BranchCase> {};

// Runs each row through one login and compares state, online flag and save checks, then looks at
// what is special to the named row.
TEST_P(LoginBranchTest, EachReplyLeavesItsStateAndRunsItsCheckBeforeTheCallback) {
    const BranchCase& c = GetParam();
    TestSupport::AnalyticsRecorder analytics;
    // A row without a token has no id either, as on a fresh installation. The others store
    // "device-id" even when the token is the server's, so the same-token rows show that the token
    // decides and not the id.
    storage->SetGameId(*c.storedToken ? "device-id" : "");
    storage->SetGameToken(c.storedToken);
    games->SignIn("gp-player");  // the reason's credential, for the kept local progress
    MakeServer();
    // Set on the client's own account, so it has to follow MakeServer, which creates that client.
    if (c.synchronized) server->GetAccount()->SaveDate = "1767000000";
    Game().Script("link.login", c.reply());
    Game().Script("state.load", {Reply::Kind::Ok, R"({"date":"1767000000"})"}, true);
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000100"})"}, true);
    Game().Script("link.service", {Reply::Kind::Ok}, true);

    std::vector<std::string> loadedAtCallback;
    bool called = false;
    server->TryLogin([&] {
        called = true;
        // Copied inside the callback, so a load that is requested only later cannot pass as one
        // made before it.
        loadedAtCallback = LoadedFor();
    });
    // No step has run yet: the state must change in the call itself, not when the reply arrives.
    EXPECT_EQ(State(), AccountLinkingState::Linking);
    ASSERT_TRUE(StepUntilNetwork([&] { return called; }));
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(server->IsOnline(), c.online);
    EXPECT_EQ(loadedAtCallback, c.loadedFor);
    const std::string name = c.name;
    // Being online is not enough: an ok reply without data brings no id, so analytics has no user
    // to be told of.
    const bool handsId = c.online && name != "OkWithoutData";
    EXPECT_EQ(analytics.Calls("setGameUserId").size(), handsId ? 1u : 0u);
    if (name == "FreshInstall") {
        // Stored under the Development environment's keys.
        EXPECT_EQ(Engine::PlayerPrefs::GetString("game_id"), "server-id");
        EXPECT_EQ(Engine::PlayerPrefs::GetString("game_token"), "server-token");
        EXPECT_EQ(server->GetCurrentSessionId(), "session-server-id");
        EXPECT_EQ(server->ABTestGroupIds(), (std::vector<std::string>{"a", "b"}));
    } else if (name == "OtherToken") {
        EXPECT_TRUE(log->Contains("!ResolveAccountConflictOnStart"));
        EXPECT_EQ(storage->GameToken(), "device-token") << "the local account stays";
        // The local progress was kept: the service of the reason is linked to the local account.
        ASSERT_TRUE(StepUntilNetwork([&] { return !Sent("link.service").empty(); }));
        const Engine::Json link = Body(Sent("link.service")[0]);
        EXPECT_EQ(link["service"], "gplay");
        EXPECT_EQ(link["token"], *games->IdentityToken()) << "the platform's proof, not the bare id";
    } else if (!c.online || name == "OkWithoutData") {
        // Failed logins and an ok reply without data end alike here: the placeholder session and
        // no test groups.
        EXPECT_EQ(server->GetCurrentSessionId(), "UNAUTH");
        EXPECT_TRUE(server->ABTestGroupIds().empty());
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(GameServerLogin, LoginBranchTest, ::testing::ValuesIn(BranchCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameServerLoginTest, ASecondLoginWhileOneIsInFlightCallsBackAtOnceAndSendsNothing) {
    MakeServer();
    Game().Script("link.login", {Reply::Kind::Hold});
    bool first = false, second = false;
    server->TryLogin([&] { first = true; });
    server->TryLogin([&] { second = true; });
    // Checked before any step: the refused call answers inside TryLogin, while the first still
    // waits for the server.
    EXPECT_TRUE(second);
    EXPECT_FALSE(first);
    // The request has to be at the server before the release, or there would be nothing held to
    // let go.
    ASSERT_TRUE(StepUntilNetwork([&] { return Sent("link.login").size() == 1; }));
    Game().ReleaseHeld();
    EXPECT_TRUE(StepUntilNetwork([&] { return first; }));
    // Counted after the first login ended, so a second one that was merely queued would show up
    // here.
    EXPECT_EQ(Sent("link.login").size(), 1u);
}

TEST_F(GameServerLoginTest, ASocialLoginAndLogoutLogInAgainWithTheirIdentitiesAndOneAppOpen) {
    TestSupport::AnalyticsRecorder analytics;
    MakeServer();
    // The last argument keeps the reply for further requests; three logins are answered from this
    // one script.
    Game().Script("link.login", LoginReply("device-id", "device-token"), true);
    Game().Script("state.load", {Reply::Kind::Ok, R"({"date":"1767000000"})"}, true);
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000100"})"}, true);
    Login();
    server->UpdateAccountData();
    EXPECT_EQ(Sent("link.login").size(), 1u) << "no identity changed";

    social->LogIn("fb-user", "fb-access");
    server->UpdateAccountData();
    ASSERT_TRUE(StepUntilNetwork([&] { return Sent("link.login").size() == 2; }));
    // Seeing the request is not enough: the login must have ended before the next identity change,
    // since a login asked for during another sends nothing.
    ASSERT_TRUE(StepUntilNetwork([&] { return State() == AccountLinkingState::Linked; }));
    social->LogIn("fb-user", "fb-refreshed");
    server->UpdateAccountData();
    // A new login would have set Linking within the call, as the branch test shows, so Linked
    // right here means none began.
    EXPECT_EQ(State(), AccountLinkingState::Linked) << "a refreshed token of the same user is no change";

    social->LogOut();
    server->UpdateAccountData();
    ASSERT_TRUE(StepUntilNetwork([&] { return Sent("link.login").size() == 3; }));
    ASSERT_TRUE(StepUntilNetwork([&] { return State() == AccountLinkingState::Linked; }));

    const auto logins = Sent("link.login");
    EXPECT_FALSE(Body(logins[0]).contains("facebook"));
    // Still the first token: the refreshed one caused no login, so it never appears in a body.
    EXPECT_EQ(Body(logins[1])["facebook"], "fb-access");
    EXPECT_FALSE(Body(logins[2]).contains("facebook"));
    EXPECT_EQ(analytics.Calls("appOpen").size(), 1u) << "once per run";
    // One for each login, though the id stays the same; index 2 below is therefore the last
    // login's call.
    ASSERT_EQ(analytics.Calls("setGameUserId").size(), 3u);
    EXPECT_EQ(analytics.Find("DevToDev", "setUserId").size(), 3u);
    EXPECT_EQ(analytics.Find("AppsFlyer", "setCustomerUserId").size(), 3u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Argument(analytics.Calls("setGameUserId")[2], 0), "device-id");
    const auto crossvaneUsers = analytics.Calls("setAppUserId");
    ASSERT_EQ(crossvaneUsers.size(), 3u) << "after every login";
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Argument(crossvaneUsers[2], 0), "device-id");
    EXPECT_TRUE(log->Contains("[x] ! GameUseId = device-id"));
    EXPECT_TRUE(log->Contains("[X] AppsFlyer >> Init()"));
    // Counts exact matches, because Contains tells only that a line is there, not how often.
    const auto lines = [&](const std::string& line) {
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(), line);
    };
    EXPECT_EQ(lines("[X] AppsFlyer >> Init()"), 3) << "every login runs the hub's PostInit";
    EXPECT_EQ(lines("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = tutorial_start"), 1)
        << "once per player";
}

TEST_F(GameServerLoginTest, LinkingTheGamesServicesWithoutAPlayerSendsNothingAndLeavesTheAccountNotLinked) {
    storage->SetGameToken("device-token");
    MakeServer();
    Game().Script("link.login", LoginReply("device-id", "device-token"));
    Game().Script("state.load", {Reply::Kind::Ok, R"({"date":"1767000000"})"});
    Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000100"})"});
    Login();
    // Linked first, so the NotLinked below can come only from LinkService.
    ASSERT_EQ(State(), AccountLinkingState::Linked);
    server->LinkService(*server->GetAccount(), "gplay");
    EXPECT_EQ(State(), AccountLinkingState::NotLinked);
    // Something that must not happen cannot be waited for, so 30 frames of 1/60 s, half a second
    // of game time, give a request the chance to appear.
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_TRUE(Sent("link.service").empty());
}

TEST_F(GameServerLoginTest, TheServerTimeCallsBackOnEveryOutcome) {
    // An entry without a value records that the callback ran but brought no time, which is what
    // the failing outcomes must give.
    std::vector<std::optional<int>> times;
    const auto ask = [&] {
        // The size before the call tells this answer from earlier ones, so the wait ends on a new
        // entry whether or not it holds a time.
        const std::size_t before = times.size();
        core->Server()->GetTime([&](std::optional<int> time) { times.push_back(time); });
        EXPECT_TRUE(StepUntilNetwork([&] { return times.size() > before; }));
    };
    // Nothing is scripted for this first one, so the server gives its own answer and a real time
    // is expected.
    ask();
    Game().Script("gettime", {Reply::Kind::Raw, "not a time"});
    ask();
    Game().Script("gettime", {Reply::Kind::Drop});
    ask();
    // The Production environment sends nothing to a plain http address.
    BuiltInSettings::GetGeneralSettings().environment = GeneralSettings::Environment::Production;
    TestSupport::UseServerBaseUrl(content.BaseUrl());
    Game().ClearRequests();
    // The fourth outcome fails before anything is sent; the log was cleared just above so that the
    // emptiness below is about this call.
    ask();
    ASSERT_EQ(times.size(), 4u);
    // A missing time counts as 0 here and fails the check, instead of reading an empty optional.
    EXPECT_GT(times[0].value_or(0), 0);
    EXPECT_EQ(times[1], std::nullopt);
    EXPECT_EQ(times[2], std::nullopt);
    EXPECT_EQ(times[3], std::nullopt);
    EXPECT_TRUE(Game().Requests().empty());
}

// Built on the plain Core fixture, since the client under test is the one Core makes for itself
// during start-up.
class GameServerStartTest : public CoreFixture {};

TEST_F(GameServerStartTest, AServerAnsweringGarbageLeavesTheGameOfflineAndStartUpGoesOn) {
    // Scripted before the entry starts, because the login is part of start-up and would otherwise
    // get the server's normal reply.
    content.server().Script("link.login", Reply::Kind::NotJson);
    DirectStarter::isDirectStart = false;
    Core* core = StartEntry();  // steps until the hand-over to the island
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(log->Contains("[x] GameServer >> OnFirstLogin() >> no login"));
    // The same end state as a login that failed later in the run: placeholder session and offline.
    EXPECT_EQ(core->GameServer()->GetCurrentSessionId(), "UNAUTH");
    EXPECT_FALSE(core->GameServer()->IsOnline());
    // Beside the login only the version check, which does not wait for it.
    std::vector<std::string> paths;
    for (const auto& request : content.server().Requests()) paths.push_back(request.path);
    // The two requests do not wait for each other, so their order is not fixed and the paths are
    // sorted before comparing.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/v2/link.login", "/v2/versions"}))
        << "nothing more goes to the game server";
}

}  // namespace
