#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content/AssetBundlesLoader.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "online/GameServerAccount.h"
#include "online/GameServerFixture.h"
#include "online/RequestsManager.h"
#include "online/Server.h"
#include "online/UIUpdatePopup.h"
#include "online/UserAccountController.h"
#include "online/UserAccountData.h"
#include "platform/Platform.h"
#include "ui/UIMainController.h"

using Reply = DevServer::ScriptedReply;
using TestSupport::StepUntilNetwork;

namespace {

// The started Core's second client against the in-process devserver, with a device, a social network and
// games services of the test's own.
class ServerTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        device->deviceUniqueIdentifier = "device-7";
        Platform::SetSystemInfo(device);
        Platform::SetSocialNetwork(social);
        Platform::SetGamesServices(games);
        Platform::SetUrlOpener(opener);
        client = core->Server();
        chooser = std::make_unique<UserAccountController>();
        client->Init(chooser.get());
    }

    // Steps until the devserver has recorded that many requests of the operation.
    std::vector<DevServer::RecordedRequest> SentOnce(const std::string& op, std::size_t count = 1) {
        EXPECT_TRUE(StepUntilNetwork([&] { return Sent(op).size() >= count; })) << op;
        return Sent(op);
    }
    // The "Authorization" of the next "state.check" the client sends as its chooser tells it.
    std::string CheckAuthorization() {
        Game().ClearRequests();
        client->RequestWithAuth(ConstantsNetwork::CHECK, std::string(), nullptr);
        const auto sent = SentOnce(ConstantsNetwork::CHECK);
        return sent.empty() ? std::string() : sent.front().Header("Authorization");
    }
    UIUpdatePopup* OpenPopup() {
        auto* popup = UIMainController::Instance()->GetWindow<UIUpdatePopup>();
        return popup && popup->IsWindowVisible() ? popup : nullptr;
    }
    static Engine::GameObject* Button(UIUpdatePopup& popup, const std::string& name) {
        for (auto* button : popup.gameObject().GetComponentsInChildren<Engine::UI::Button>(true))
            if (button->gameObject().name() == name) return &button->gameObject();
        return nullptr;
    }

    std::shared_ptr<Platform::DesktopSystemInfo> device = std::make_shared<Platform::DesktopSystemInfo>();
    std::shared_ptr<Platform::DesktopSocialNetwork> social =
        std::make_shared<Platform::DesktopSocialNetwork>();
    std::shared_ptr<Platform::DesktopGamesServices> games =
        std::make_shared<Platform::DesktopGamesServices>();
    std::shared_ptr<Platform::DesktopUrlOpener> opener = std::make_shared<Platform::DesktopUrlOpener>();
    Server* client = nullptr;
    std::unique_ptr<UserAccountController> chooser;
};

TEST_F(ServerTest, RequestsGoToTheirAddressesWithTheirHeadersAndBodies) {
    std::vector<std::pair<bool, std::string>> answers;
    const auto keep = [&answers](bool ok, const std::string& reply) { answers.emplace_back(ok, reply); };

    // The offers without a "uibundle" in the server's list ask for version 0, then for the listed one.
    Game().Script("offers.list", {Reply::Kind::Raw, R"({"data":[]})"});
    client->GetSpecialOffers(keep);
    SentOnce("offers.list");
    BundleParams uibundle;
    uibundle.name = "uibundle";
    uibundle.version = 7;
    Core::Instance()->AssetBundlesLoader()->AddBundleParams(uibundle);
    Game().Script("offers.list", {Reply::Kind::Raw, ""});
    client->GetSpecialOffers(keep);
    const auto offers = SentOnce("offers.list", 2);
    ASSERT_EQ(offers.size(), 2u);
    const int major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
    EXPECT_EQ(Body(offers[0]), Engine::Json::parse(R"({"platform":"android","gameversion":)" +
                                                   std::to_string(major) + R"(,"version":0})"));
    EXPECT_EQ(Body(offers[1])["version"], 7);
    for (const auto& request : offers) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_FALSE(request.HasHeader("Authorization"));
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
    }
    ASSERT_TRUE(StepUntilNetwork([&] { return answers.size() == 2; }));
    // Sent at once, they may be answered in either order; the empty reply is a failure.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, ""}, {true, R"({"data":[]})"}}));

    // The events with and without their level and daily logins.
    client->GetEvents(keep, 12, 3);
    client->GetEvents(keep);
    const auto events = SentOnce("events.list", 2);
    ASSERT_EQ(events.size(), 2u);
    // Sent at once, the two may arrive in either order.
    const bool plainFirst = events[0].body == "{}";
    EXPECT_EQ(Body(events[plainFirst ? 1 : 0]), Engine::Json::parse(R"({"m3":12,"daily":3})"));
    EXPECT_EQ(events[plainFirst ? 0 : 1].body, "{}");

    // A state check with the chooser's device credential and an empty body sent as "{}"; a notification
    // with its template and time-out.
    client->CheckServer();
    client->SheduleFbNotification("lives", 60);
    const auto check = SentOnce(ConstantsNetwork::CHECK);
    const auto notifications = SentOnce(ConstantsNetwork::FB_NOTIFICATIONS);
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(check[0].body, "{}");
    EXPECT_EQ(check[0].Header("Authorization"), "Device device-7");
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(Body(notifications[0]), Engine::Json::parse(R"({"template":"lives","timeout":60})"));

    // An account's Session and Facebook credentials, each request keeping the header it was sent with
    // while the next one rebuilds the shared map.
    social->LogIn("fb-user", "fb-access");
    const GameServerAccount account("id-1", "token-1", "session-1");
    Game().ClearRequests();
    client->RequestWithAuth("track", "{\"a\":1}", &account, false, nullptr);
    client->RequestWithAuth("track", "", &account, true, nullptr);
    client->RequestWithAuth("track", "", nullptr, true, nullptr);
    const auto tracked = SentOnce("track", 3);
    ASSERT_EQ(tracked.size(), 3u);
    std::vector<std::string> authorizations;
    for (const auto& request : tracked) authorizations.push_back(request.Header("Authorization"));
    std::sort(authorizations.begin(), authorizations.end());
    EXPECT_EQ(authorizations, (std::vector<std::string>{"", "Facebook fb-access", "Session session-1"}));
}

TEST_F(ServerTest, ThePurchaseLogGoesUnderTheGameSessionAndNeverWithoutOne) {
    GameServer* gameServer = core->GameServer();
    const std::string session = gameServer->GetAccount()->Session;
    gameServer->GetAccount()->UpdateSessionId("");
    client->SaveMoney("coins_pack_1", "0,99 €", "EUR", "1.09");
    TestSupport::Step(1.0f / 60.0f, 10);
    EXPECT_TRUE(Sent("log").empty());
    EXPECT_TRUE(log->ContainsSubstring("no session"));

    gameServer->GetAccount()->UpdateSessionId("session-9");
    client->SaveMoney("coins_pack_1", "0,99 €", "EUR", "1.09");
    const auto logs = SentOnce("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].Header("Authorization"), "Session session-9");
    EXPECT_EQ(Body(logs[0]), Engine::Json::parse(R"({"action":"payment","data":{"productId":"coins_pack_1",
        "localizedPrice":"0,99 €","currencyCode":"EUR","inUsd":"1.09"}})"));
    EXPECT_FALSE(log->ContainsSubstring("session-9")) << "a session never reaches the log";
    gameServer->GetAccount()->UpdateSessionId(session);
}

TEST_F(ServerTest, TheStateCheckCountsEachReplyAfreshAndRepeatsTwentySecondsAfterIt) {
    int counted = -1;
    int emptyOrFailed = 0;
    client->UpdateMessangesCount = [&counted](int count) { counted = count; };
    client->OnCheckServer.Subscribe([&emptyOrFailed](const Engine::Json* data) {
        EXPECT_EQ(data, nullptr);
        ++emptyOrFailed;
    });
    Core::Instance()->RequestsManager()->requests.emplace_back();
    Game().Script(ConstantsNetwork::CHECK, {Reply::Kind::Ok, R"({"requests":2,"gifts":1})"});
    Game().Script(ConstantsNetwork::CHECK, {Reply::Kind::Ok});
    Game().Script(ConstantsNetwork::CHECK, {Reply::Kind::Error, "", 5});
    client->CheckServer();
    ASSERT_TRUE(StepUntilNetwork([&] { return counted >= 0; }));
    EXPECT_EQ(counted, 4) << "the server's three and the inbox's one";
    counted = -1;

    // Nothing more until 20 s after the reply; then the next check, whose reply without data counts nothing
    // of the first one's.
    ASSERT_EQ(Sent(ConstantsNetwork::CHECK).size(), 1u);
    TestSupport::Step(1.0f, 19);
    EXPECT_EQ(Sent(ConstantsNetwork::CHECK).size(), 1u);
    SentOnce(ConstantsNetwork::CHECK, 2);
    EXPECT_TRUE(StepUntilNetwork([&] { return Sent(ConstantsNetwork::CHECK).size() == 3; }, 100, 1.0f));
    ASSERT_TRUE(StepUntilNetwork([&] { return emptyOrFailed == 1; }));
    EXPECT_EQ(counted, -1);
}

// An Ok state check hands on its payments array as it came; an Ok reply without one and a failed check hand
// on nothing.
TEST_F(ServerTest, AnOkStateCheckHandsOnItsPayments) {
    std::vector<std::string> reported;
    client->OnPayments.Subscribe(
        [&reported](const Engine::Json& payments) { reported.push_back(payments.dump()); });
    Game().Script(ConstantsNetwork::CHECK,
                  {Reply::Kind::Ok, R"({"payments":[{"id":"fb.1","status":"completed","items":[]}]})"});
    Game().Script(ConstantsNetwork::CHECK, {Reply::Kind::Ok, R"({"requests":0})"});
    Game().Script(ConstantsNetwork::CHECK, {Reply::Kind::Error, "", 5});
    for (std::size_t sent = 1; sent <= 3; ++sent) {
        client->CheckServer();
        ASSERT_TRUE(StepUntilNetwork([&] { return Sent(ConstantsNetwork::CHECK).size() == sent; }));
        TestSupport::Step(1.0f / 60, 10);
    }
    EXPECT_EQ(reported, std::vector<std::string>{R"([{"id":"fb.1","status":"completed","items":[]}])"});
}

// The version check against the build's number: each case's reply, the popup it opens and whether the
// start-up's continuation ran.
struct VersionCase {
    const char* name;
    const char* build;
    Reply reply;
    std::optional<UIUpdatePopup::UpdateType> popup;
    bool continued;
    const char* logged;
};

TEST_F(ServerTest, TheVersionCheckOpensTheUpdatePopupItsNumbersCallFor) {
    using Type = UIUpdatePopup::UpdateType;
    const auto ok = [](const char* data) { return Reply(Reply::Kind::Ok, data); };
    const std::vector<VersionCase> cases = {
        {"soft", "120", ok(R"({"android":"125","androidLeast":"110"})"), Type::SoftUpdate, false,
         "build 120, latest 125, least 110: soft update"},
        {"hard", "120", ok(R"({"android":"125","androidLeast":"121"})"), Type::HardUpdate, false,
         "build 120, latest 125, least 121: hard update"},
        {"none", "120", ok(R"({"android":120,"androidLeast":"110"})"), std::nullopt, true,
         "build 120, latest 120, least 110: no update"},
        {"build 0", "0", ok(R"({"android":"125","androidLeast":"121"})"), std::nullopt, true,
         "build 0, latest 125, least 121: no update"},
        {"member missing", "120", ok(R"({"android":"125"})"), std::nullopt, true, "no \"androidLeast\""},
        {"not a number", "120", ok(R"({"android":"12.5","androidLeast":"1"})"), std::nullopt, true,
         "\"android\" is not a whole number"},
        {"transport error", "120", Reply(Reply::Kind::Drop), std::nullopt, false, "CheckVersion(): no reply"},
    };
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    const std::string shipped = settings.androidVersionCode;
    for (const VersionCase& test : cases) {
        SCOPED_TRACE(test.name);
        settings.androidVersionCode = test.build;
        Game().ClearRequests();
        log->Clear();
        Game().Script(ConstantsNetwork::VERSIONS, test.reply);
        bool continued = false;
        client->CheckVersion([&continued] { continued = true; });
        ASSERT_TRUE(StepUntilNetwork([&] { return log->ContainsSubstring(test.logged); }));
        TestSupport::Step(1.0f / 60.0f, 30);
        EXPECT_EQ(continued, test.continued);
        UIUpdatePopup* popup = OpenPopup();
        ASSERT_EQ(popup != nullptr, test.popup.has_value());
        if (!popup) continue;
        EXPECT_EQ(popup->updateType, *test.popup);
        const bool hard = *test.popup == Type::HardUpdate;
        EXPECT_EQ(Button(*popup, "SkipButton")->activeSelf(), !hard);
        EXPECT_EQ(Button(*popup, "ExitButton")->activeSelf(), hard);
        // The update button opens the store page and leaves the popup open.
        Button(*popup, "UpdateButton")->GetComponent<Engine::UI::Button>()->onClick().Raise();
        EXPECT_EQ(opener->opened, std::vector<std::string>{Constants::LINK_RATE_US_GOOGLE_PLAY()});
        opener->opened.clear();
        EXPECT_NE(OpenPopup(), nullptr);
        if (hard) {
            popup->CloseWindow();
        } else {
            // The skip closes it with Accepted, which lets the start-up go on.
            Button(*popup, "SkipButton")->GetComponent<Engine::UI::Button>()->onClick().Raise();
            EXPECT_TRUE(continued);
        }
        const Engine::Ref<UIUpdatePopup> closing(popup);
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !closing; })) << "destroyed once closed";
    }
    settings.androidVersionCode = shipped;
}

TEST_F(ServerTest, TheHardUpdatePopupsExitQuits) {
    UIUpdatePopup* popup = UIUpdatePopup::Show(UIUpdatePopup::UpdateType::HardUpdate, nullptr);
    ASSERT_NE(popup, nullptr);
    bool quit = false;
    Engine::Application::OnQuit().Subscribe([&quit] { quit = true; });
    Button(*popup, "ExitButton")->GetComponent<Engine::UI::Button>()->onClick().Raise();
    EXPECT_TRUE(quit);
}

TEST_F(ServerTest, ThePackedVersionsAnswerTheShippedBuild) {
    bool continued = false;
    client->CheckVersion([&continued] { continued = true; });
    ASSERT_TRUE(StepUntilNetwork([&] { return continued; }));
    const std::string build = BuiltInSettings::GetGeneralSettings().androidVersionCode;
    EXPECT_TRUE(log->Contains("[x] Server >> CheckVersion(): build " + build + ", latest " + build +
                              ", least " + build + ": no update"));
}

// Whom the chooser names, as the state check's "Authorization" shows, and how it meets the game-server
// client's snapshot of the identities.
TEST_F(ServerTest, TheChooserTakesTheSocialNetworkThenTheGamesServicesThenTheDevice) {
    EXPECT_EQ(CheckAuthorization(), "Device device-7") << "signed in nowhere";
    EXPECT_EQ(chooser->GetActualUserId(), "device-7");

    games->SignIn("gp-player");
    chooser = std::make_unique<UserAccountController>();
    client->Init(chooser.get());
    EXPECT_EQ(CheckAuthorization(), "Device gp-player") << "games services only";

    // A later social login changes the snapshot, and so the game-server login, but not the choice.
    const UserAccountData before;
    social->LogIn("fb-user", "fb-access");
    EXPECT_TRUE(UserAccountData().IsChanged(before));
    EXPECT_EQ(CheckAuthorization(), "Device gp-player");
    EXPECT_EQ(dynamic_cast<SocialServicesUserAccount*>(chooser->GetActualUserAccount()) != nullptr, true);

    // Chosen again, the social network comes first; a choice that finds the same account reports none.
    EXPECT_TRUE(chooser->UpdateUserAccount());
    EXPECT_FALSE(chooser->UpdateUserAccount());
    EXPECT_EQ(CheckAuthorization(), "Facebook fb-access");
    EXPECT_EQ(chooser->GetActualUserId(), "fb-user");
}

}  // namespace
