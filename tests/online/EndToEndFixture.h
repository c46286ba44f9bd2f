#pragma once

#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "app/Modules.h"
#include "core/modules/GameModule.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "island/DirectStarter.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "support/CoreFixture.h"
#include "support/TempDir.h"

// The whole start-up against the signed in-process game server, run again as the game ends and starts over
// on a device.
class EndToEndFixture : public CoreFixture {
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

    // The desktop's own device id: the data folder's.
    static void UseTheFoldersDevice() {
        Platform::SetSystemInfo(std::make_shared<Platform::DesktopSystemInfo>());
    }
    static void UseDevice(const std::string& id = "end-to-end-device") {
        auto device = std::make_shared<Platform::DesktopSystemInfo>();
        device->deviceUniqueIdentifier = id;
        Platform::SetSystemInfo(device);
    }
    // The game ends; the next start on the device finds a new data folder, or the same one.
    void StartOverInANewDataFolder(bool newFolder = true, const std::string& device = "end-to-end-device") {
        Engine::Application::Reset();
        log = std::make_unique<Engine::LogCapture>();
        Engine::DeviceClock::Set(clock);
        if (newFolder) {
            dataFolder.reset();
            dataFolder = std::make_unique<TestSupport::TempDir>();
        } else {
            Engine::Application::SetPersistentDataPath(dataFolder->Path());
        }
        GameModule::Install(Game::Modules());
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        Game::RegisterScenes();
        UseDevice(device);
    }
};
