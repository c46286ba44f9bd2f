#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "app/RunnerSteps.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "shell/StartLoading.h"
#include "story/ActionManager.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"
#include "support/EntryCore.h"
#include "support/HandOver.h"
#include "support/NetworkSteps.h"
#include "support/TempDir.h"
#include "support/TutorialPlayer.h"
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
        TestSupport::TutorialPlayer::Join();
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
            [] { return IsActive(SceneNames::kIsland) && UIGameController::HasInstance(); }));
        hud = UIGameController::Instance();
        if (pressThroughOpening) {
            ASSERT_TRUE(PlayThroughOpening());
        }
    }
    // Steps until the opening cut-scene (when one plays) has started and ended, each line accepted once
    // shown whole, the text prompt closed and the journal it opens closed again, and the island has settled:
    // false when it does not end.
    static bool PlayThroughOpening() {
        Locations* island = Locations::Instance();
        if (!island || !island->LC) return true;
        const ActionManager* runner = island->LC->ActionManager();
        const Assets::Scripts::Quests::Quest* first =
            island->LC->QuestSystem().GetQuestByName("L1D1Q0_Start");
        bool started = runner->IsRunning;
        if (!started && (!first || first->Status != Assets::Scripts::Quests::Quest::State::Available))
            return true;
        Game::CutSceneJournal journal;
        const bool ended = TestSupport::StepUntil(
            [&] {
                Game::AnswerCutScene();
                const bool closing = journal.Step();
                started = started || runner->IsRunning;
                return started && !runner->IsRunning && !closing;
            },
            6000);
        TestSupport::Step(1.0f / 60, 90);  // the window's close and the HUD's return
        return ended;
    }
    void ReachIsland() {
        ASSERT_NO_FATAL_FAILURE(StartToHandOver());
        ASSERT_NO_FATAL_FAILURE(EnterIsland());
    }

    static bool IsActive(const char* scene) {
        const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        return active && active->name() == scene;
    }

    // EnterIsland presses through a new player's opening cut-scene, as the headless runner does.
    bool pressThroughOpening = true;
    std::unique_ptr<TestSupport::TempDir> dataFolder;
    std::unique_ptr<TestSupport::ContentServer> server;
    Core* core = nullptr;
    ProgressData* progress = nullptr;
    UIGameController* hud = nullptr;
};
