#pragma once

#include <algorithm>
#include <memory>

#include "app/GameScenes.h"
#include "core/Core.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "island/DirectStarter.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"
#include "support/NetworkSteps.h"
#include "support/TempDir.h"

// A clean engine with the shipped built-in resources, a temporary data folder, the packed content served on
// loopback and the game's scenes registered; StartEntry opens "Entry" and steps until Core has loaded the
// initial content (at once for a direct start, which skips the login).
class CoreFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataFolder = std::make_unique<TestSupport::TempDir>();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        Game::RegisterScenes();
        ASSERT_TRUE(content.Start());
    }
    void TearDown() override {
        DirectStarter::isDirectStart = false;
        EngineTest::TearDown();  // resets the engine first: it closes the connections kept for reuse
        content.Stop();
        Engine::Application::SetResourcesPath({});
        dataFolder.reset();
    }

    Core* StartEntry() {
        TestSupport::UseServerBaseUrl(content.BaseUrl());
        Engine::SceneManager::LoadScene(Game::kEntryScene);
        Core* core = Core::Instance();
        if (!DirectStarter::isDirectStart) {
            const auto& trace = core->StartupTrace();
            EXPECT_TRUE(TestSupport::StepUntilNetwork([&] {
                return std::find(trace.begin(), trace.end(), "ContinueLoading") != trace.end();
            })) << "start-up did not reach ContinueLoading";
        }
        return core;
    }

    std::unique_ptr<TestSupport::TempDir> dataFolder;
    TestSupport::ContentServer content;
};
