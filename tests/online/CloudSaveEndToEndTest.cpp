#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreFixture.h"
#include "core/player_data/StorageController.h"
#include "online/GameServer.h"
#include "platform/Platform.h"
#include "story/QuestData.h"

using TestSupport::StepUntilNetwork;

namespace {

// The whole start-up against the signed in-process game server, on one device, from one data folder and
// then from a fresh one.
class CloudSaveEndToEndTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The game server again, now with the build's signing key.
        content.Stop();
        content.server().SetGameOptions(TestSupport::SignedGame());
        ASSERT_TRUE(content.Start());
        UseDevice();
        DirectStarter::isDirectStart = false;
    }

    static void UseDevice() {
        auto device = std::make_shared<Platform::DesktopSystemInfo>();
        device->deviceUniqueIdentifier = "end-to-end-device";
        Platform::SetSystemInfo(device);
    }
    // The game ends; the next start on the device finds a new data folder.
    void StartOverInANewDataFolder() {
        Engine::Application::Reset();
        log = std::make_unique<Engine::LogCapture>();
        Engine::DeviceClock::Set(clock);
        dataFolder.reset();
        dataFolder = std::make_unique<TestSupport::TempDir>();
        GameModule::Install(Game::Modules());
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        Game::RegisterScenes();
        UseDevice();
    }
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
    EXPECT_EQ(core->StorageController()->LocalSaves()->Block<QuestData>().quests.size(), 1u);
    EXPECT_EQ(core->StorageController()->GameId(), id);
}

}  // namespace
