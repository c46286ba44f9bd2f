#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "shell/StartLoading.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"
#include "support/EntryCore.h"
#include "support/HandOver.h"
#include "support/NetworkSteps.h"
#include "support/TempDir.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

// The game started from "Entry" against a copy of the packed content, up to the island: Core's start-up
// hands over, the reset offer is declined and the island scene sets itself up, which runs the first checks.
class IslandFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataFolder = std::make_unique<TestSupport::TempDir>();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        std::filesystem::copy(TestSupport::PackedContent(), Served(),
                              std::filesystem::copy_options::recursive);
        server = std::make_unique<TestSupport::ContentServer>(Served());
        ASSERT_TRUE(server->StartAndUse());
        Game::RegisterScenes();
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.reset();
        Engine::Application::SetResourcesPath({});
        dataFolder.reset();
    }

    std::filesystem::path Served() const { return dataFolder->Path() / "served"; }

    // Starts Core and steps until it hands over to the island; the save can be prepared then.
    void StartToHandOver() {
        const TestSupport::HandOverCounter handOver;
        core = TestSupport::StartEntryCore();
        ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return handOver.HandedOver(); }, 2000));
        progress = core->StorageController()->Progress();
    }
    // Declines the reset offer and steps until the island is the active scene with its HUD.
    void EnterIsland() {
        UIMainController::Instance()->startLoading->Deceline();
        ASSERT_TRUE(TestSupport::StepUntil(
            [] { return IsActive(Game::kIslandScene) && UIGameController::HasInstance(); }));
        hud = UIGameController::Instance();
    }
    void ReachIsland() {
        ASSERT_NO_FATAL_FAILURE(StartToHandOver());
        ASSERT_NO_FATAL_FAILURE(EnterIsland());
    }

    static bool IsActive(const char* scene) {
        const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        return active && active->name() == scene;
    }

    std::unique_ptr<TestSupport::TempDir> dataFolder;
    std::unique_ptr<TestSupport::ContentServer> server;
    Core* core = nullptr;
    ProgressData* progress = nullptr;
    UIGameController* hud = nullptr;
};
