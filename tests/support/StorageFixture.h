#pragma once

#include <memory>

#include "app/Modules.h"
#include "engine/Application.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// What the player-data services need and no more: a clean engine, the game's modules (whose save blocks make
// the save), the shipped built-in resources and a temporary data folder. No Core, no server, no bundle.
class StorageFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameModule::Install(Game::Modules());
        dataFolder = std::make_unique<TestSupport::TempDir>();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
        dataFolder.reset();
    }

    std::unique_ptr<TestSupport::TempDir> dataFolder;
};
