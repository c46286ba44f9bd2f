#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "online/GameServer.h"
#include "online/GameServerAPI.h"
#include "online/GameServerFixture.h"
#include "platform/Platform.h"
#include "story/QuestData.h"
#include "support/AnalyticsRecorder.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UISavesResolver.h"

using Engine::GameObject;
using Reply = DevServer::ScriptedReply;
using TestSupport::Step;
using TestSupport::StepUntilNetwork;

namespace {

Reply ServerSave(int level, int coins, int quests = 3) {
    SaveUserData state;
    state.Block<ProgressData>().BubblesLevel = level;
    state.Block<ProgressData>().SetCurrency(coins, SoftCurrencyType::Coins);
    for (int i = 0; i < quests; ++i) state.Block<QuestData>().quests.push_back({"Q" + std::to_string(i), 3});
    state.Block<QuestData>().currentChapter = "chapter_2";
    state.Block<ProgressData>().Update();  // the balances into their saved list
    return {Reply::Kind::Ok, R"({"date":"1767000000","state":)" + state.ToString() + "}"};
}

// A state whose level this build cannot read, as a newer client may store it.
Reply UnreadableServerSave() {
    return {Reply::Kind::Ok, R"({"date":"1767000000","state":{"progressData":{"BubblesLevel":"forty"}}})"};
}

constexpr const char* kUnreadableLine =
    "[x] ResolveSaveConflict >> the server's save does not read in this build: it is kept, and so is the "
    "local "
    "save; nothing is uploaded";

// Uploads are accepted unless a test scripts otherwise.
class SavesConflictResolverTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        MakeDeviceAccountServer();
        Game().Script("state.save", {Reply::Kind::Ok, R"({"date":"1767000100"})"}, true);
        Game().Script("link.service", {Reply::Kind::Ok}, true);
    }

    void SetLocal(int level, int coins, int quests = 2) {
        SaveUserData* save = storage->LocalSaves();
        save->Block<ProgressData>().BubblesLevel = level;
        save->Block<ProgressData>().SetCurrency(coins, SoftCurrencyType::Coins);
        save->Block<QuestData>().quests.clear();
        for (int i = 0; i < quests; ++i)
            save->Block<QuestData>().quests.push_back({"L" + std::to_string(i), 3});
    }
    int LiveLevel() { return storage->Progress()->BubblesLevel; }
    int LiveCoins() { return storage->Progress()->GetCurrency(SoftCurrencyType::Coins); }
    UISavesResolver* OpenPopup() {
        for (auto* popup : Engine::FindObjectsOfType<UISavesResolver>())
            if (popup->IsWindowVisible()) return popup;
        return nullptr;
    }
    // Logs in with the device's own account, not yet checked against the server's save, and steps until the
    // login completes or asks the player.
    int Login() {
        Game().Script("link.login", LoginReply("device-id", "device-token"));
        int completions = 0;
        server->TryLogin([&completions] { ++completions; });
        EXPECT_TRUE(StepUntilNetwork([&] { return completions > 0 || OpenPopup(); }));
        return completions;
    }
};

// The replies are made when a test runs: a save has the blocks of the modules installed then.
struct RuleCase {
    const char* name;
    int localLevel, localCoins, localQuests;
    Reply (*reply)();
    const char* line;
    bool uploaded;
    int liveLevel;
};

std::vector<RuleCase> RuleCases() {
    return {
        {"LocalAhead", 30, 500, 2, [] { return ServerSave(25, 400); },
         "[x] ResolveSaveConflict >> Other Cases >> KeepLocalSaves !", true, 30},
        {"SameValues", 30, 500, 2, [] { return ServerSave(30, 500); }, "[x] ResolveSaveConflict >> 7", true,
         30},
        {"FreshInstall", 1, 100, 0, [] { return ServerSave(25, 400); }, "[x] ResolveSaveConflict >> 5", false,
         25},
        // A failed load leaves the account unsynchronised: the local save stays on the device, not sent.
        {"GameError", 30, 500, 2,
         [] {
             return Reply{Reply::Kind::Error, "", 7};
         },
         "[x] ResolveSaveConflict >> 3", false, 30},
        {"NetworkFailure", 30, 500, 2, [] { return Reply{Reply::Kind::Http500}; },
         "[x] ResolveSaveConflict >> 4", false, 30},
        {"NoState", 30, 500, 2,
         [] {
             return Reply{Reply::Kind::Ok, R"({"date":"1767000000"})"};
         },
         "[x] ResolveSaveConflict >> 4", true, 30},
        // A newer build's state: neither save is replaced.
        {"UnreadableState", 30, 500, 2, [] { return UnreadableServerSave(); }, kUnreadableLine, false, 30},
    };
}

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class LoginRulesTest : public SavesConflictResolverTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LoginRulesTest, DecideWithoutAskingWhenNoValueIsBehind) {
    const RuleCase& c = GetParam();
    SetLocal(c.localLevel, c.localCoins, c.localQuests);
    Game().Script("state.load", c.reply());
    log->Clear();
    EXPECT_EQ(Login(), 1) << "the login goes on";
    EXPECT_TRUE(log->Contains(c.line));
    EXPECT_EQ(LoadedFor(), std::vector<std::string>{"device-id"});
    if (c.uploaded) {
        EXPECT_TRUE(StepUntilUploads(1));
    }
    EXPECT_EQ(UploadedLevels().size(), c.uploaded ? 1u : 0u);
    EXPECT_EQ(LiveLevel(), c.liveLevel);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(server->SavesConflictResolver().CurrentResolveStatus(), ResolveStatus::Resolved);
}

INSTANTIATE_TEST_SUITE_P(SavesConflictResolver, LoginRulesTest, ::testing::ValuesIn(RuleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavesConflictResolverTest, AServerAheadAsksThePlayerAndTheChoiceIsAppliedAfterTwoSeconds) {
    TestSupport::AnalyticsRecorder analytics;
    SetLocal(30, 500);
    Game().Script("state.load", ServerSave(25, 600));
    EXPECT_EQ(Login(), 0) << "the login waits for the choice";
    EXPECT_TRUE(log->Contains("[x] ResolveSaveConflict >> Other Cases >> Show Popup !"));
    EXPECT_TRUE(log->Contains("LOCAL: 2 training"));
    EXPECT_TRUE(log->Contains("server: 3 chapter_2"));
    EXPECT_TRUE(log->Contains("[x] localSaves.Coins = 500 | serverSaves.Coins = 600"));
    EXPECT_TRUE(log->Contains("[x] localSaves.BubblesLevel = 30 | serverSaves.BubblesLevel = 25"));
    UISavesResolver* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_textLocalLevel->text(), "30");
    EXPECT_EQ(popup->_textLocalCoins->text(), "500");
    EXPECT_EQ(popup->_textServerLevel->text(), "25");
    EXPECT_EQ(popup->_textServerCoins->text(), "600");
    EXPECT_EQ(server->SavesConflictResolver().CurrentResolveStatus(), ResolveStatus::ResolvingSaves);

    // A second login check while this one runs in "Entry" is dropped, its callback never called.
    bool dropped = true;
    server->SavesConflictResolver().ResolveSaveConflictOnStart(server->GetAccount(),
                                                               [&](ResolveResult) { dropped = false; });
    EXPECT_TRUE(log->Contains("[x] ResolveSaveConflict >> 1"));

    std::optional<ResolveResult> result;
    server->SavesConflictResolver().ResolveSaveConflictOnStart(server->GetAccount(),
                                                               [&](ResolveResult r) { result = r; });
    popup->OnButtonClick_ApplyServerSaves();
    EXPECT_FALSE(popup->_buttonLocal->interactable());
    Step(1.9f);
    EXPECT_EQ(LiveLevel(), 30) << "not before 2 s";
    Step(0.2f);
    EXPECT_EQ(LiveLevel(), 25);
    EXPECT_EQ(LiveCoins(), 600);
    EXPECT_TRUE(log->Contains(">>>>>>>>>>>>>>>>>>"));
    EXPECT_EQ(server->SavesConflictResolver().CurrentResolveStatus(), ResolveStatus::Resolved);
    EXPECT_TRUE(dropped);

    EXPECT_TRUE(analytics.Find("BackOffice", "Unsync").empty());
    Step(3.0f);
    const auto unsync = analytics.Find("BackOffice", "Unsync");
    ASSERT_EQ(unsync.size(), 1u);
    using R = TestSupport::AnalyticsRecorder;
    EXPECT_EQ(R::Int(unsync[0], "LevelLast"), 30);
    EXPECT_EQ(R::Int(unsync[0], "LevelNew"), 25);
    EXPECT_EQ(R::Int(unsync[0], "Currency1Last"), 500);
    EXPECT_EQ(R::Int(unsync[0], "Currency1New "), 600);
    EXPECT_EQ(R::Text(unsync[0], "UnsyncCoins"), "higher");
    EXPECT_EQ(R::Text(unsync[0], "UnsyncLevelMain"), "lower");
    EXPECT_EQ(R::Int(unsync[0], "IsDepositorClient"), 0);
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(SavesConflictResolverTest, KeepingTheLocalSaveUploadsItAndReportsEqual) {
    TestSupport::AnalyticsRecorder analytics;
    SetLocal(20, 300);
    Game().Script("state.load", ServerSave(22, 300));
    Login();
    OpenPopup()->OnButtonClick_ApplyLocalSaves();
    Step(2.1f);
    ASSERT_TRUE(StepUntilUploads(1));
    EXPECT_EQ(UploadedLevels()[0], 20);
    EXPECT_EQ(LiveLevel(), 20);
    Step(3.0f);
    const auto unsync = analytics.Find("BackOffice", "Unsync");
    ASSERT_EQ(unsync.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(unsync[0], "UnsyncCoins"), "equal");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(unsync[0], "UnsyncLevelMain"), "equal");
}

TEST_F(SavesConflictResolverTest, ARefusedUploadRunsTheMismatchRules) {
    SetLocal(30, 500);
    Game().Script("state.load", ServerSave(30, 500));
    Login();
    ASSERT_TRUE(StepUntilUploads(1));
    Game().ClearRequests();
    const Reply refused{Reply::Kind::Error, "", 100};

    // Equal values: no value is behind, the local save stays and is sent again.
    Game().Script("state.save", refused);
    Game().Script("state.load", ServerSave(30, 500));
    server->UploadSave(*storage->LocalSaves());
    EXPECT_TRUE(StepUntilUploads(2));
    EXPECT_TRUE(log->Contains("!ResolveSaveConflictOnMismatch"));
    EXPECT_TRUE(log->Contains("[x] ResolveSaveConflict >> Other Cases >> KeepLocalSaves !"));
    EXPECT_EQ(OpenPopup(), nullptr);

    // A server save with more coins asks.
    Game().Script("state.save", refused);
    Game().Script("state.load", ServerSave(30, 900));
    server->UploadSave(*storage->LocalSaves());
    EXPECT_TRUE(StepUntilNetwork([&] { return OpenPopup() != nullptr; }));
    EXPECT_EQ(server->SavesConflictResolver().CurrentResolveStatus(),
              ResolveStatus::ResolvingSavesOnMismatch);
}

// Uploads wait while the server holds a state this build cannot read; the save checks that look again pause
// as after a failed load, and the first readable state lets the local save go up.
TEST_F(SavesConflictResolverTest, AnUnreadableServerStateIsNeverOverwritten) {
    SetLocal(30, 500);
    Game().Script("state.load", UnreadableServerSave());
    EXPECT_EQ(Login(), 1);
    EXPECT_TRUE(log->ContainsSubstring("Game server reply: the stored state does not read: "));
    EXPECT_TRUE(log->Contains(kUnreadableLine));

    for (int attempt = 0; attempt < 3; ++attempt) server->UploadSave(*storage->LocalSaves());
    Step(1.0f, 5);
    EXPECT_TRUE(log->Contains("[x] GameServer >> UploadSave() >> the save check waits after a failed load"));
    EXPECT_EQ(LoadedFor().size(), 1u);
    EXPECT_TRUE(UploadedLevels().empty());

    // Past the pause the check looks again; still unreadable, still nothing goes up.
    Game().Script("state.load", UnreadableServerSave());
    Step(21.0f);
    server->UploadSave(*storage->LocalSaves());
    ASSERT_TRUE(StepUntilNetwork([&] {
        const auto lines = log->Messages();
        return std::count(lines.begin(), lines.end(), kUnreadableLine) == 2;
    }));
    EXPECT_EQ(LoadedFor().size(), 2u);
    EXPECT_TRUE(UploadedLevels().empty());

    // Once the server's state reads (behind the local one here), the local save goes up.
    Game().Script("state.load", ServerSave(25, 400));
    Step(41.0f);
    server->UploadSave(*storage->LocalSaves());
    ASSERT_TRUE(StepUntilUploads(1));
    EXPECT_EQ(UploadedLevels()[0], 30);
}

// A stored token that the server no longer knows (its database restored): the login answers a new account
// of the device with no save and no service behind it; the device takes it and its save goes up. An other
// account that holds a save is not taken this way.
TEST_F(SavesConflictResolverTest, AStaleTokenTakesTheFreshAccountOfTheDevice) {
    SetLocal(30, 500);
    Game().Script("link.login", LoginReply("fresh-id", "fresh-token"));
    Game().Script("state.load", {Reply::Kind::Ok, R"({"date":"1767000000"})"});
    int completions = 0;
    server->TryLogin([&completions] { ++completions; });
    ASSERT_TRUE(StepUntilNetwork([&] { return completions > 0; }));
    EXPECT_TRUE(log->Contains("!ResolveAccountConflictOnStart"));
    EXPECT_EQ(LoadedFor(), std::vector<std::string>{"fresh-id"});
    EXPECT_EQ(storage->GameId(), "fresh-id");
    EXPECT_EQ(storage->GameToken(), "fresh-token");
    EXPECT_EQ(server->ConflictAccount(), nullptr);
    EXPECT_EQ(server->GetAccount()->LinkingState, AccountLinkingState::Linked);
    ASSERT_TRUE(StepUntilUploads(1));
    EXPECT_EQ(UploadedLevels()[0], 30);
    EXPECT_EQ(Sent("state.save")[0].Header("Authorization"), "Session session-fresh-id");

    // Later saves go up too.
    storage->Progress()->BubblesLevel = 31;
    server->UploadSave(*storage->LocalSaves());
    ASSERT_TRUE(StepUntilUploads(2));
    EXPECT_EQ(UploadedLevels()[1], 31);

    // The next login finds yet another account, one with a save: it is compared, not taken.
    Game().ClearRequests();
    server->GetAccount()->Unlink();
    Game().Script("link.login", LoginReply("held-id", "held-token"));
    Game().Script("state.load", ServerSave(20, 100));
    server->TryLogin([] {});
    ASSERT_TRUE(StepUntilNetwork([&] { return LoadedFor().size() == 1; }));
    Step(1.0f / 60, 10);
    EXPECT_EQ(storage->GameToken(), "fresh-token");
    EXPECT_TRUE(UploadedLevels().empty());
}

class SavesConflictOnTheIslandTest : public SavesConflictResolverTest {
protected:
    bool DirectStart() const override { return false; }
};

TEST_F(SavesConflictOnTheIslandTest, TheServerSaveIsTakenInPlaceAndAnOtherAccountReloadsTheIsland) {
    int islandLoads = 0;
    Engine::SceneManager::Register(SceneNames::kIsland, [&islandLoads](Engine::Scene&) {
        ++islandLoads;
        GameObject* hud = GameObject::Create("UIGameController");
        auto* windows = hud->AddComponent<UIGameController>();
        GameObject* header = GameObject::Create("Currency", &hud->transform());
        windows->currencyController = header->AddComponent<UICurrencyController>();
        auto* coins = GameObject::Create("Coins", &header->transform())->AddComponent<UICurrencyItem>();
        coins->type = SoftCurrencyType::Coins;
        coins->coinsCountTextMP =
            GameObject::Create("Count", &coins->transform())->AddComponent<Engine::UI::Text>();
        windows->currencyController->preGeneratedItems.push_back(coins);
        windows->currencyController->GenerateCurrency();
    });
    Engine::SceneManager::LoadScene(SceneNames::kIsland);
    UIGameController::Instance();
    ASSERT_TRUE(UIGameController::HasInstance());
    SetLocal(10, 100);

    // The device's own account: the save is installed, the island stays, the caller hears KeepLocalSaves.
    std::optional<ResolveResult> result;
    Game().Script("state.load", ServerSave(12, 700));
    server->SavesConflictResolver().ResolveSaveConflictOnStart(server->GetAccount(),
                                                               [&](ResolveResult r) { result = r; });
    ASSERT_TRUE(StepUntilNetwork([&] { return OpenPopup() != nullptr; }));
    OpenPopup()->OnButtonClick_ApplyServerSaves();
    Step(2.1f);
    EXPECT_EQ(result, ResolveResult::KeepLocalSaves);
    EXPECT_EQ(LiveCoins(), 700);
    EXPECT_EQ(UIGameController::Instance()
                  ->currencyController->GetCurrencyItem(SoftCurrencyType::Coins)
                  ->coinsCountTextMP->text(),
              "700")
        << "the currency header redrawn";
    EXPECT_EQ(islandLoads, 1);

    // A social login finds another account, kept: the social network is linked to the device's account.
    auto social = std::make_shared<Platform::DesktopSocialNetwork>();
    Platform::SetSocialNetwork(social);
    social->LogIn("fb-user", "fb-access");
    Game().Script("link.login", LoginReply("other-id", "other-token", "facebook"));
    Game().Script("state.load", ServerSave(40, 900));
    const std::size_t logins = Sent("link.login").size();  // Core's own start logged in too
    server->UpdateAccountData();
    ASSERT_TRUE(StepUntilNetwork([&] { return OpenPopup() != nullptr; }));
    EXPECT_TRUE(log->Contains("!ResolveAccountConflictOnStart"));
    EXPECT_EQ(LoadedFor().back(), "other-id") << "the other account's save is compared";
    OpenPopup()->OnButtonClick_ApplyLocalSaves();
    Step(2.1f);
    ASSERT_TRUE(StepUntilNetwork([&] { return !Sent("link.service").empty(); }));
    const auto link = Sent("link.service")[0];
    EXPECT_EQ(link.Header("Authorization"), "Bearer device-token") << "linked to the device's account";
    EXPECT_EQ(Body(link)["service"], "facebook");
    EXPECT_EQ(Body(link)["token"], "fb-access");
    EXPECT_EQ(server->ConflictAccount(), nullptr);
    EXPECT_EQ(storage->GameId(), "device-id");
    // The link's upload logs the account in again first (the devserver knows no key here: it stays offline).
    ASSERT_TRUE(StepUntilNetwork([&] {
        return Sent("link.login").size() == logins + 2 &&
               server->GetAccount()->LinkingState == AccountLinkingState::NotLinked;
    }));

    // Another account, taken: it becomes current and the island is loaded again.
    Game().Script("link.login", LoginReply("other-id", "other-token", "facebook"));
    Game().Script("state.load", ServerSave(40, 900));
    server->TryLogin([] {});
    ASSERT_TRUE(StepUntilNetwork([&] { return OpenPopup() != nullptr; }));
    OpenPopup()->OnButtonClick_ApplyServerSaves();
    Step(2.1f);
    EXPECT_EQ(storage->GameId(), "other-id");
    EXPECT_EQ(storage->GameToken(), "other-token");
    EXPECT_EQ(LiveLevel(), 40);
    // The reload goes behind the loading curtain.
    EXPECT_TRUE(TestSupport::StepUntil([&] { return islandLoads == 2; }));
}

}  // namespace
