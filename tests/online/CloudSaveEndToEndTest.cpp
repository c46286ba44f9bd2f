#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/RunnerSteps.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuildSettings.h"
#include "devserver/GameService.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "online/EndToEndFixture.h"
#include "online/GameServer.h"
#include "platform/Platform.h"
#include "story/QuestData.h"

using TestSupport::StepUntilNetwork;

namespace {

// The whole start-up against the signed in-process game server, on one device, from one data folder and
// then from a fresh one.
class CloudSaveEndToEndTest : public EndToEndFixture {
protected:
    bool Uploaded(GameServer& gameServer) {
        return StepUntilNetwork([&] {
            return gameServer.GetAccount()->IsSynchronized() &&
                   !gameServer.GetAccount()->InProgressSaveRequestBody;
        });
    }
};

TEST_F(CloudSaveEndToEndTest, ASecondDataFolderGetsTheSameAccountAndTakesTheServerSave) {
    Core* core = StartEntry();
    GameServer* gameServer = core->GameServer();
    EXPECT_TRUE(gameServer->IsOnline());
    const std::string id = gameServer->GetActualId();
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(log->Contains("[x] ! GameUseId = " + id));
    EXPECT_TRUE(log->Contains("[x] GameServer >> UploadSave() >> if local token is absent"));
    ASSERT_TRUE(Uploaded(*gameServer)) << "the login's save check uploads the local save";

    // The player gets on; the save goes up.
    ProgressData* progress = core->StorageController()->Progress();
    progress->BubblesLevel = 17;
    progress->AssaultOnTheVillage_CurrentDayInAssault = 4;
    progress->FueArrow_ReachedLastQuest_JournalAndPlay = true;
    progress->FueArrow_SiegeFue_Ended = true;
    core->StorageController()->LocalSaves()->Block<QuestData>().quests.push_back({"Q1", 3});
    const std::string before = *gameServer->GetAccount()->SaveDate;
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(StepUntilNetwork([&] { return *gameServer->GetAccount()->SaveDate != before; }));
    EXPECT_FALSE(log->ContainsSubstring(core->StorageController()->GameToken()))
        << "the token stays out of the log";

    StartOverInANewDataFolder();
    core = StartEntry();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GameServer()->GetActualId(), id) << "the same account";
    EXPECT_TRUE(log->Contains("[x] ResolveSaveConflict >> 5")) << "a save without a quest takes the server's";
    EXPECT_EQ(core->StorageController()->Progress()->BubblesLevel, 17);
    EXPECT_EQ(core->StorageController()->Progress()->AssaultOnTheVillage_CurrentDayInAssault, 4)
        << "the siege day";
    EXPECT_TRUE(core->StorageController()->Progress()->FueArrow_ReachedLastQuest_JournalAndPlay)
        << "the first day's arrows ended";
    EXPECT_TRUE(core->StorageController()->Progress()->FueArrow_SiegeFue_Ended) << "the siege arrow ended";
    EXPECT_EQ(core->StorageController()->LocalSaves()->Block<QuestData>().quests.size(), 1u);
    EXPECT_EQ(core->StorageController()->GameId(), id);
}

TEST_F(CloudSaveEndToEndTest, TwoDataFoldersAreTwoPlayersAndNeitherReachesTheOthersSave) {
    UseTheFoldersDevice();
    Core* core = StartEntry();
    GameServer* first = core->GameServer();
    ASSERT_TRUE(Uploaded(*first));
    const std::string firstId = first->GetActualId();
    const std::string firstSession = first->GetCurrentSessionId();
    const std::string device = Platform::SystemInfo().DeviceUniqueIdentifier();
    EXPECT_EQ(Engine::Files::ReadText(Engine::Application::PersistentDataPath() / "device_id"), device)
        << "kept in the data folder";
    core->StorageController()->Progress()->BubblesLevel = 17;
    const std::string before = *first->GetAccount()->SaveDate;
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(StepUntilNetwork([&] { return *first->GetAccount()->SaveDate != before; }));

    StartOverInANewDataFolder();
    UseTheFoldersDevice();
    core = StartEntry();
    ASSERT_NE(core, nullptr);
    GameServer* second = core->GameServer();
    ASSERT_TRUE(Uploaded(*second));
    EXPECT_NE(Platform::SystemInfo().DeviceUniqueIdentifier(), device);
    EXPECT_NE(second->GetActualId(), firstId) << "a new folder is a new player";
    EXPECT_TRUE(log->Contains("[x] ResolveSaveConflict >> 4")) << "its server holds no save yet";
    EXPECT_NE(core->StorageController()->Progress()->BubblesLevel, 17);
    EXPECT_FALSE(log->ContainsSubstring(device)) << "the device id stays out of the log";

    // The second player calls every operation with its own credentials and bodies that name the first.
    GameService& game = content.server().game();
    const auto load = [&](const std::string& session) {
        return Engine::ParseJson(game.Handle({"state.load", "Session " + session, std::nullopt, ""}).body);
    };
    const std::string firstSave = Engine::DumpJson((*load(firstSession))["data"]["state"]);
    Engine::Json body = Engine::Json::parse(R"({"state":{"progressData":{"BubblesLevel":99}},"previous":0,
        "actions":[],"receipt":"r","template":"t","requests":0,"service":"gplay","lang":"en"})");
    for (const char* member : {"id", "account", "device", "token", "to", "from"}) body[member] = firstId;
    body["device"] = device.substr(0, 16);
    const std::string text = Engine::DumpJson(body);
    const std::string signature = Engine::Crypto::Base64Encode(
        Engine::Crypto::HmacSha1(Engine::AsBytes(text), *BuildSettings::Get().SKeyBytes()));
    const std::string credentials[] = {"Session " + second->GetCurrentSessionId(),
                                       "Bearer " + core->StorageController()->GameToken(),
                                       "Device " + firstId};
    for (const char* op : {"link.login", "link.service", "state.load", "state.save", "state.check", "track",
                           "track.offline", "track.deposit", "notifications.enqueue", "log"}) {
        for (const auto& authorization : credentials) {
            SCOPED_TRACE(std::string(op) + " with " + authorization.substr(0, authorization.find(' ')));
            const GameReply reply = game.Handle({op, authorization, signature, text});
            EXPECT_EQ(reply.body.find(firstSave), std::string::npos) << "the first player's save never shows";
            EXPECT_EQ(Engine::DumpJson((*load(firstSession))["data"]["state"]), firstSave) << "nor changes";
        }
    }
}

TEST_F(CloudSaveEndToEndTest, ThePlatformsPlayersGoToTheServerWithTheirProofs) {
    Platform::SetIdentityKey(BuildSettings::Get().IKeyBytes());
    auto games = std::make_shared<Platform::DesktopGamesServices>();
    auto social = std::make_shared<Platform::DesktopSocialNetwork>();
    games->SignIn("gp-1");
    social->LogIn("fb-1");
    Platform::SetGamesServices(games);
    Platform::SetSocialNetwork(social);
    Core* core = StartEntry();
    ASSERT_TRUE(Uploaded(*core->GameServer()));
    const std::string id = core->GameServer()->GetActualId();

    // Another device that proves either player lands in the account; one that only names them is refused.
    GameService& game = content.server().game();
    const auto login = [&](const std::string& members) {
        const std::string body = R"({"device":"another-device")" + members + "}";
        const std::string signature = Engine::Crypto::Base64Encode(
            Engine::Crypto::HmacSha1(Engine::AsBytes(body), *BuildSettings::Get().SKeyBytes()));
        return game.Handle({"link.login", "", signature, body});
    };
    const auto idOf = [](const GameReply& reply) {
        return (*Engine::ParseJson(reply.body))["data"]["id"].get<std::string>();
    };
    EXPECT_EQ(idOf(login(R"(,"gplay":"gp-1","gplayToken":")" + *games->IdentityToken() + "\"")), id);
    EXPECT_EQ(idOf(login(R"(,"facebook":")" + social->CurrentAccessToken()->token + "\"")), id);
    EXPECT_EQ(login(R"(,"gplay":"gp-1")").status, 401);
}

// Headless nobody taps the save-conflict popup: the runner keeps the newer progress, so the start goes on.
TEST_F(CloudSaveEndToEndTest, HeadlessTheSavesConflictKeepsTheNewerProgress) {
    Core* core = StartEntry();
    ASSERT_TRUE(Uploaded(*core->GameServer()));
    ProgressData* progress = core->StorageController()->Progress();
    progress->BubblesLevel = 17;
    core->StorageController()->LocalSaves()->Block<QuestData>().quests.push_back({"Q1", 3});
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(Uploaded(*core->GameServer()));
    // The device falls behind, on its own file only.
    progress->BubblesLevel = 3;
    core->StorageController()->SaveAll();

    StartOverInANewDataFolder(false);
    TestSupport::UseServerBaseUrl(content.BaseUrl());
    const TestSupport::HandOverCounter handOver;
    TestSupport::StartEntryCore();
    ASSERT_TRUE(StepUntilNetwork([&] {
        Game::AnswerSavesConflict();
        return handOver.HandedOver();
    }));
    EXPECT_TRUE(log->Contains("[x] ResolveSaveConflict >> Other Cases >> Show Popup !"));
    EXPECT_TRUE(
        log->ContainsSubstring("[x] norvanes >> answering the saves conflict: keeping the newer progress, "
                               "the server's (level 17, "));
    EXPECT_EQ(Core::Instance()->StorageController()->Progress()->BubblesLevel, 17);
}

// The upload that the last frame started reaches the server before the process ends; a server that holds
// its reply keeps the quit waiting a second of frames at most.
TEST_F(CloudSaveEndToEndTest, AtQuitAnUploadInFlightGetsUpToASecond) {
    Core* core = StartEntry();
    GameServer* gameServer = core->GameServer();
    ASSERT_TRUE(Uploaded(*gameServer));
    const auto account = gameServer->GetAccount();
    ProgressData* progress = core->StorageController()->Progress();
    progress->BubblesLevel = 18;
    const std::string before = *account->SaveDate;
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(account->InProgressSaveRequestBody);
    Game::FinishUploads(1.0f / 60);
    EXPECT_FALSE(account->InProgressSaveRequestBody);
    EXPECT_NE(*account->SaveDate, before);

    content.server().Script("state.save", DevServer::ScriptedReply::Kind::Hold);
    progress->BubblesLevel = 19;
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(account->InProgressSaveRequestBody);
    const auto frames = Engine::Time::frameCount();
    Game::FinishUploads(1.0f / 60);
    EXPECT_NEAR(static_cast<double>(Engine::Time::frameCount() - frames), 60, 1);
    EXPECT_TRUE(account->InProgressSaveRequestBody);
    EXPECT_TRUE(log->Contains("[x] norvanes >> quitting with a save upload unanswered"));
    content.server().ReleaseHeld();
}

// The server ends a session left unused too long and refuses it with 401: the client logs in again, and the
// next upload goes up under the new session.
TEST_F(CloudSaveEndToEndTest, AnEndedSessionLogsInAgainAndTheNextUploadGoesUp) {
    std::atomic<std::int64_t> serverNow = std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count();
    content.Stop();
    GameServerOptions options = TestSupport::SignedGame();
    options.clock = [&serverNow] { return serverNow.load(); };
    content.server().SetGameOptions(std::move(options));
    ASSERT_TRUE(content.Start());
    Core* core = StartEntry();
    GameServer* gameServer = core->GameServer();
    ASSERT_TRUE(Uploaded(*gameServer));
    const std::string session = gameServer->GetAccount()->Session;

    serverNow += 2 * GameServerOptions{}.sessionIdleMs;
    ProgressData* progress = core->StorageController()->Progress();
    progress->BubblesLevel = 18;
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(StepUntilNetwork([&] {
        return log->Contains("[x] GameServer >> the session has ended; the next call logs in again");
    }));
    progress->BubblesLevel = 19;
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(StepUntilNetwork([&] {
        return gameServer->GetAccount()->LinkingState == AccountLinkingState::Linked &&
               gameServer->GetAccount()->Session != session;
    })) << "logged in again";
    progress->BubblesLevel = 20;
    log->Clear();
    core->StorageController()->SaveGlobal();
    ASSERT_TRUE(Uploaded(*gameServer));
    EXPECT_TRUE(log->ContainsSubstring("[x] GameServer >> OnUploadSave() >> Ok")) << "uploaded";
    content.Stop();
}

}  // namespace

TEST_F(CloudSaveEndToEndTest, AnOfflineRunsEventsReachTheServerAtTheNextOnlineStartOnce) {
    // The first run finds no server that takes it.
    content.Stop();
    content.server().SetGameOptions({});
    ASSERT_TRUE(content.Start());
    Core* core = StartEntry();
    ASSERT_FALSE(core->GameServer()->IsOnline());
    EXPECT_TRUE(log->Contains("No sessions data stored yet"));
    core->GameController()->AddCurrency(25, SoftCurrencyType::Coins, "level_complete", false, true);
    core->GameController()->AddCurrency(1, SoftCurrencyType::Runes, "level_complete", false, true);
    const auto& offline = core->GameServer()->SessionTracker()->Packs();
    ASSERT_EQ(offline.size(), 1u);
    std::vector<std::string> gathered;
    for (const auto& event : offline.at("UNAUTH").List())
        gathered.push_back(event.type() + "@" + std::to_string(event.time) + "/" +
                           std::to_string(event.coins));
    clock->AdvanceSeconds(3);
    core->StorageController()->SaveAll();
    gathered.push_back("DISCONNECT@" + std::to_string(clock->UnixMilliseconds()) + "/" +
                       std::to_string(core->StorageController()->Progress()->Coins()));

    // The next start on the same data folder is online.
    StartOverInANewDataFolder(false);
    content.Stop();
    content.server().SetGameOptions(TestSupport::SignedGame());
    ASSERT_TRUE(content.Start());
    content.server().ClearRequests();
    core = StartEntry();
    ASSERT_TRUE(core->GameServer()->IsOnline());
    EXPECT_TRUE(log->ContainsSubstring("[x] SessionTracker >> history restored: 1 sessions, " +
                                       std::to_string(gathered.size()) + " events"));
    // The poll of the island's arrival.
    core->GameServer()->CheckServer();
    ASSERT_TRUE(
        StepUntilNetwork([&] { return log->ContainsSubstring("[x] SessionTracker >> track.offline: "); }));
    EXPECT_TRUE(log->Contains("[x] SessionTracker >> track.offline: " + std::to_string(gathered.size()) +
                              " events sent: Ok"));
    // Another poll sends nothing again.
    const auto checks = [&] {
        std::size_t count = 0;
        for (const auto& request : content.server().Requests()) count += request.path == "/v2/state.check";
        return count;
    };
    const std::size_t before = checks();
    core->GameServer()->CheckServer();
    ASSERT_TRUE(StepUntilNetwork([&] { return checks() > before; }));
    StepUntilNetwork([] { return false; }, 30);
    std::vector<std::string> received;
    for (const auto& request : content.server().Requests()) {
        if (request.path != "/v2/track.offline") continue;
        EXPECT_EQ(request.Header("Authorization"), "Session " + core->GameServer()->GetAccount()->Session);
        const Engine::Json body = Engine::ParseJson(request.body).value_or(Engine::Json());
        for (const auto& action : body["actions"])
            received.push_back(action["type"].get<std::string>() + "@" +
                               std::to_string(action["time"].get<std::int64_t>()) + "/" +
                               std::to_string(action["coins"].get<int>()));
    }
    EXPECT_EQ(received, gathered);
    EXPECT_TRUE(core->GameServer()->SessionTracker()->Packs().empty());
}
