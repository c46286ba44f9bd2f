#pragma once

#include <memory>

#include "app/GameScenes.h"
#include "core/Core.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "island/DirectStarter.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// A clean engine with the shipped built-in resources, a temporary data folder and the game's scenes
// registered; StartEntry opens "Entry", whose Core starts at once.
class CoreFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataFolder = std::make_unique<TestSupport::TempDir>();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        Game::RegisterScenes();
    }
    void TearDown() override {
        DirectStarter::isDirectStart = false;
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
        dataFolder.reset();
    }

    Core* StartEntry() {
        Engine::SceneManager::LoadScene(Game::kEntryScene);
        return Core::Instance();
    }

    std::unique_ptr<TestSupport::TempDir> dataFolder;
};
