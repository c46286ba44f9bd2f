#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "bubble/level/RunningLevel.h"
#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/modules/GameModule.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "island/BuildingInteract.h"
#include "island/DirectStarter.h"
#include "island/IslandScene.h"
#include "support/CoreFixture.h"
#include "support/ObjectPath.h"
#include "tutorial/legacy/FUEBGController.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/FUEPointerController.h"
#include "tutorial/legacy/FUEPopupController.h"
#include "tutorial/legacy/FUETargetController.h"

using Engine::GameObject;
using FUE::FUEParams;
using FUE_OLD::FUEManager;

namespace {

// A frame of one fixed step.
constexpr float kFrame = 0.02f;

// What the engine asked of the island and of the level.
struct SceneRecord {
    bool frozen = false;
    bool windowOpen = false;
    bool windowStaysOpen = false;
    bool cutScene = false;
    int windowCloses = 0;
    int hudHidden = 0;
    int speedResets = 0;
    Engine::Transform* followed = nullptr;
    bool levelHud = true;
    std::vector<std::string> level;
};

class RecordingIsland : public IslandScene {
public:
    explicit RecordingIsland(SceneRecord& record) : r_(record) {}
    bool IsCameraFrozen() const override { return r_.frozen; }
    void SetCameraFrozen(bool frozen) override { r_.frozen = frozen; }
    bool FollowWithCamera(Engine::Transform* target) override {
        r_.followed = target;
        if (target) r_.frozen = true;
        return true;
    }
    void ResetCameraSpeed() override { ++r_.speedResets; }
    void HideHUD() override { ++r_.hudHidden; }
    bool HasWindows() const override { return true; }
    void CloseAllOpenedWindow() override {
        ++r_.windowCloses;
        r_.windowOpen = r_.windowStaysOpen;
    }
    bool IsWindowOpen() const override { return r_.windowOpen; }
    bool IsCutSceneRunning() const override { return r_.cutScene; }
    void SetCutSceneRunning(bool running) override { r_.cutScene = running; }

private:
    SceneRecord& r_;
};

class RecordingLevel : public RunningLevel {
public:
    explicit RecordingLevel(SceneRecord& record) : r_(record) {}
    void PauseForTutorial(bool pause, bool hideGun) override {
        r_.level.push_back(pause ? (hideGun ? "pause, gun hidden" : "pause") : "continue");
    }
    bool ShowTopPanel(bool show) override {
        r_.level.push_back(show ? "top panel shown" : "top panel hidden");
        return r_.levelHud;
    }

private:
    SceneRecord& r_;
};

// Provides the recording island and level in place of the game's.
class RecordingScenes : public GameModule {
public:
    explicit RecordingScenes(SceneRecord& record) : record_(record) {}
    std::string_view Name() const override { return "recording scenes"; }
    void RegisterServices(ServiceRegistry& services) override {
        SceneRecord* record = &record_;
        services.Provide<IIslandScene>(
            {}, [record](ServiceRegistry&) { return std::make_unique<RecordingIsland>(*record); });
        services.Provide<ILevelScene>(
            {}, [record](ServiceRegistry&) { return std::make_unique<RecordingLevel>(*record); });
    }

private:
    SceneRecord& record_;
};

// A canvas with the engine, the four bare controllers, the click-anywhere button and the input blocker.
void BuildCanvas(GameObject& root) {
    root.AddComponent<Engine::UI::Canvas>();
    auto* engine = root.AddComponent<FUEManager>();
    engine->_bgController = root.AddComponent<FUE::FUEBGController>();
    engine->_popupController = root.AddComponent<FUE::FUEPopupController>();
    engine->_pointerController = root.AddComponent<FUE::FUEPointerController>();
    engine->_targetController = root.AddComponent<FUE::FUETargetController>();
    GameObject* anywhere = GameObject::Create("ClickAnywhere", &root.transform());
    anywhere->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [engine = Engine::Ref<FUEManager>(engine)] {
            if (engine) engine->ClickAnywhere();
        });
    anywhere->SetActive(false);
    engine->_clickAnywhereBtn = anywhere;
    GameObject* blocker = GameObject::Create("InputBlocker", &root.transform());
    blocker->SetActive(false);
    engine->_inputBlocker = blocker;
}

// One step's JSON object: its type, its end and further keys.
std::string Step(const char* type, const char* end, const std::string& more = "") {
    return std::string(R"({"stepType": ")") + type + R"(", "endCondition": ")" + end + "\"" +
           (more.empty() ? "" : ", " + more) + "}";
}

// A started Core of direct start with the recording island and level, on the island scene; the shipped
// built-in resources but for folder "FUEData", which holds the test's own tutorials; the canvas templates of
// the test, registered over whatever was there.
class LegacyTutorialEngineTest : public CoreFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CoreFixture::SetUp());
        std::vector<std::unique_ptr<GameModule>> modules = Game::Modules();
        modules.push_back(std::make_unique<RecordingScenes>(scenes));
        GameModule::Install(std::move(modules));
        Engine::SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {});
        Engine::SceneManager::Register(SceneNames::kLevel, [](Engine::Scene&) {});
        DirectStarter::isDirectStart = true;
        core = StartEntry();
        ASSERT_NE(core, nullptr);
        progress = core->StorageController()->Progress();
        namespace fs = std::filesystem;
        resources = dataFolder->Path() / "resources";
        fs::create_directories(resources / FUEParams::FUE_SAVES_FOLDER);
        for (const auto& entry : fs::directory_iterator(NORVANES_SOURCE_DIR "/content/resources"))
            if (entry.path().filename() != FUEParams::FUE_SAVES_FOLDER)
                fs::create_directory_symlink(entry.path(), resources / entry.path().filename());
        Engine::Application::SetResourcesPath(resources);
        for (const char* name :
             {FUEParams::META_FUE_PREFAB_RESOURCES_PATH, FUEParams::CORE_FUE_PREFAB_RESOURCES_PATH}) {
            saved[name] = Engine::Templates::Find(name);
            Engine::Templates::Register(name, BuildCanvas);
        }
        Engine::SceneManager::LoadScene(SceneNames::kIsland);
    }
    void TearDown() override {
        for (const auto& [name, builder] : saved) {
            if (builder)
                Engine::Templates::Register(name, builder);
            else
                Engine::Templates::Unregister(name);
        }
        CoreFixture::TearDown();
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(resources / FUEParams::FUE_SAVES_FOLDER / name) << text;
    }
    void WriteTutorial(const std::string& key, const std::vector<std::string>& steps,
                       bool saveImmediately = true) {
        std::string list;
        for (const std::string& step : steps) list += (list.empty() ? "" : ", ") + step;
        Write(key + ".json", R"({"key": ")" + key + R"(", "saveImmediately": )" +
                                 (saveImmediately ? "true" : "false") + R"(, "stepsData": [)" + list + "]}");
    }
    static FUEManager& Engine() { return FUEManager::Instance(); }
    static void Frames(int count) { TestSupport::Step(kFrame, count); }
    static bool ClickAnywhereShown() { return Engine()._clickAnywhereBtn->activeSelf(); }
    // The button's clicks are counted.
    void MakeButton(const std::string& path) {
        TestSupport::MakeAtPath(path)->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
            [this, path] { clicks.push_back(path); });
    }

    SceneRecord scenes;
    Core* core = nullptr;
    ProgressData* progress = nullptr;
    std::filesystem::path resources;
    std::map<std::string, Engine::Templates::Builder> saved;
    std::vector<std::string> clicks;
    int ended = 0;
    std::function<void()> done = [this] { ++ended; };
};

const std::string kAnywhere = Step("UI", "ClickAnywhere");

}  // namespace

// The canvas of the island's template, drawn last among the roots on every access; a second engine removes
// its own object; elsewhere the other template, over the main camera; a template without the engine raises.
TEST_F(LegacyTutorialEngineTest, TheEngineComesFromItsScenesTemplateOnceAndIsDrawnLast) {
    FUEManager& island = Engine();
    EXPECT_EQ(island.gameObject().name(), std::string(FUEParams::META_FUE_PREFAB_RESOURCES_PATH) + "(Clone)");
    GameObject::Create("Later");
    EXPECT_EQ(&Engine(), &island);
    const auto roots = Engine::SceneManager::GetActiveScene()->GetRootGameObjects();
    EXPECT_EQ(roots.back(), &island.gameObject());
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<FUEManager>();
    Frames(1);
    EXPECT_FALSE(GameObject::Find("Second"));
    EXPECT_EQ(&Engine(), &island);

    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    FUEManager& level = Engine();
    EXPECT_EQ(level.gameObject().name(), std::string(FUEParams::CORE_FUE_PREFAB_RESOURCES_PATH) + "(Clone)");
    EXPECT_EQ(level.GetComponent<Engine::UI::Canvas>()->worldCamera(), Engine::Camera::main());
    EXPECT_TRUE(Engine::Camera::main());

    Engine::Templates::Register(FUEParams::CORE_FUE_PREFAB_RESOURCES_PATH, [](GameObject&) {});
    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    try {
        Engine();
        ADD_FAILURE() << "no error raised";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(),
                     "Failed loading FUEManager. Check prefab in Resources folder [FUE/FUECanvas_Core].");
    }
}

// A tutorial that does not start calls back at once, runs no step, leaves the camera as it was and writes
// nothing of a start; a key that only ends a completed one is another tutorial.
TEST_F(LegacyTutorialEngineTest, ATutorialThatDoesNotStartCallsBackAtOnce) {
    WriteTutorial("done", {kAnywhere});
    WriteTutorial("empty", {});
    Write("broken.json", "{ \"key\": ");
    WriteTutorial("tour", {kAnywhere});
    progress->fueProgress = "done.old_tour.";
    const struct {
        const char* key;
        bool frozenBefore;
        std::vector<std::string> errors;
    } cases[] = {
        {"done", false, {}},
        {"done", true, {}},
        {"missing",
         false,
         {"There is no Tutorial file with path FUEData/missing", "There is no FUE with key: missing"}},
        {"empty", false, {"There are no steps in FUE with key: empty"}},
        {"broken", false, {"There is no FUE with key: broken"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ended = 0;
        scenes.frozen = c.frozenBefore;
        Engine().StartFUE(c.key, done);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(Engine().IsFUEActive());
        EXPECT_EQ(scenes.frozen, c.frozenBefore);
        EXPECT_EQ(progress->startedFUE, "");
        EXPECT_TRUE(log->Contains(std::string("StartFUE ") + c.key));
        for (const std::string& error : c.errors) EXPECT_TRUE(log->Contains(error)) << error;
    }
    Frames(2);
    EXPECT_FALSE(ClickAnywhereShown());
    EXPECT_EQ(ended, 1);

    Engine().StartFUE("tour", done);
    EXPECT_TRUE(Engine().IsFUEActive());
    EXPECT_TRUE(scenes.frozen);
}

// The first tutorial's callback runs before the second starts; the start closes the island's windows and
// writes the key and scene into the save, which is saved.
TEST_F(LegacyTutorialEngineTest, AStartWhileAnotherRunsEndsTheFirstBeforeTheSecondStarts) {
    WriteTutorial("first", {kAnywhere});
    WriteTutorial("second", {kAnywhere});
    std::vector<std::string> events;
    FUEManager::ListenToFUEStart([&](const std::string& key, int index) {
        events.push_back("started " + key + " " + std::to_string(index));
    });
    Engine().StartFUE("first", [&] { events.push_back("first ended"); });
    Frames(1);
    progress->SaveTime = 0;
    Engine().StartFUE("second", [&] { events.push_back("second ended"); });
    EXPECT_EQ(events, (std::vector<std::string>{"started first 1", "first ended", "started second 1"}));
    EXPECT_EQ(Engine().Key(), "second");
    EXPECT_EQ(progress->startedFUE, "second:1");
    EXPECT_NE(progress->SaveTime, 0);
    EXPECT_GE(scenes.windowCloses, 2);
}

// A menu command clicks its buttons and ends its step within the step's call; the next step runs after the
// next fixed update; the last one's end completes the tutorial into the save and clears the start.
TEST_F(LegacyTutorialEngineTest, AMenuCommandEndsAtOnceAndTheNextStepWaitsForTheFixedUpdate) {
    MakeButton(FUEParams::PATH_TO_JOURNAL_BTN);
    WriteTutorial("menu", {Step("UICommand", "ClickOnTarget", R"("openMenuCommand": "Journal")"), kAnywhere});
    Engine().StartFUE("menu", done);
    EXPECT_TRUE(clicks.empty());
    Frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{FUEParams::PATH_TO_JOURNAL_BTN});
    EXPECT_EQ(Engine().CurrentStepNumber(), 1);
    EXPECT_FALSE(ClickAnywhereShown());
    Frames(1);
    EXPECT_TRUE(ClickAnywhereShown());
    Engine()._clickAnywhereBtn->GetComponent<Engine::UI::Button>()->onClick().Raise();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log->Contains("FUE Complete"));
    EXPECT_FALSE(ClickAnywhereShown());
    EXPECT_EQ(progress->fueProgress, "menu.");
    EXPECT_EQ(progress->startedFUE, "");
    EXPECT_FALSE(scenes.frozen);
}

// A wait ends its step when it runs out; a stopped one completes nothing later, not even the step of the
// tutorial started after it.
TEST_F(LegacyTutorialEngineTest, AWaitEndsItsStepUnlessTheTutorialStopped) {
    WriteTutorial("wait", {Step("UI", "Wait", R"("waitTime": 3)"), kAnywhere});
    WriteTutorial("next", {kAnywhere, kAnywhere});
    Engine().StartFUE("wait", done);
    Frames(1 + 149);
    EXPECT_EQ(Engine().CurrentStepNumber(), 0);
    Frames(3);
    EXPECT_EQ(Engine().CurrentStepNumber(), 1);

    Engine().StartFUE("wait", done);
    Frames(50);
    Engine().StopFUE();
    EXPECT_EQ(ended, 2);
    Engine().StartFUE("next", done);
    Frames(125);
    EXPECT_EQ(Engine().Key(), "next");
    EXPECT_EQ(Engine().CurrentStepNumber(), 0);
    EXPECT_FALSE(log->Contains("FUE Complete"));
    EXPECT_EQ(ended, 2);
}

// A level step holds the level, the gun hidden, unless a tap on the target ends it, and lets it go when it is
// cleared; the top panel is hidden for the step either way, and a level without its HUD is warned of.
TEST_F(LegacyTutorialEngineTest, ALevelStepPausesTheLevelByItsEnd) {
    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    const struct {
        const char* end;
        bool pauses;
        bool hud;
    } cases[] = {{"ClickOnTarget", false, true},
                 {"ClickAnywhere", true, true},
                 {"Wait", true, true},
                 {"Other", true, true},
                 {"Click", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        scenes.level.clear();
        scenes.levelHud = c.hud;
        WriteTutorial(
            c.end, {Step("BubbleScene", c.end, R"("waitTime": 10, "popupTextKey": "FUE.Legacy.LevelAim")")});
        Engine().StartFUE(c.end, done);
        Frames(1);
        std::vector<std::string> shown{"top panel hidden"};
        if (c.pauses) shown.insert(shown.begin(), "pause, gun hidden");
        EXPECT_EQ(scenes.level, shown);
        scenes.level.clear();
        Engine().StopFUE();
        std::vector<std::string> cleared{"top panel shown"};
        if (c.pauses) cleared.insert(cleared.begin(), "continue");
        EXPECT_EQ(scenes.level, cleared);
        EXPECT_EQ(log->Contains("HUD Controller problem in this scene"), !c.hud);
    }
}

// Completed without an immediate save, a tutorial counts as complete for the run but is not saved; the quit
// reports it to the skip listener and forgets it, unsaved.
TEST_F(LegacyTutorialEngineTest, AHeldCompletionCountsForTheRunAndIsReportedAtQuit) {
    WriteTutorial("held", {kAnywhere}, false);
    std::vector<std::string> skipped;
    FUEManager::ListenToFUESkipped(
        [&](const std::string& key, int index) { skipped.push_back(key + " " + std::to_string(index)); });
    Engine().StartFUE("held", done);
    Frames(1);
    Engine().ClickAnywhere();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Engine().IsComplete("held"));
    EXPECT_TRUE(FUEManager::HasUnsavesTutorials());
    EXPECT_EQ(progress->fueProgress, "");
    Engine().StartFUE("held", done);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(Engine().IsFUEActive());

    Engine::Application::Quit();
    EXPECT_EQ(skipped, std::vector<std::string>{"held 1"});
    EXPECT_TRUE(log->Contains("FUE Skipped held"));
    EXPECT_FALSE(FUEManager::HasUnsavesTutorials());
    EXPECT_FALSE(Engine().IsComplete("held"));
    EXPECT_EQ(progress->fueProgress, "");
}

// Writing the held completions saves each once, tells the end listener and, once every tutorial of the
// folder is complete, the last-completed listener.
TEST_F(LegacyTutorialEngineTest, SavingTheHeldCompletionsTellsTheListeners) {
    WriteTutorial("one", {kAnywhere}, false);
    WriteTutorial("two", {kAnywhere}, false);
    std::vector<std::string> events;
    FUEManager::ListenToFUEEnd([&](const std::string& key, int) { events.push_back("ended " + key); });
    FUEManager::ListenToLastFUECompleted(
        [&](const std::string& key, int) { events.push_back("last " + key); });
    for (const char* key : {"one", "two"}) {
        Engine().StartFUE(key, done);
        Frames(1);
        Engine().ClickAnywhere();
    }
    EXPECT_TRUE(events.empty());
    Engine().SaveAllCompletedTutotrials();
    EXPECT_EQ(events, (std::vector<std::string>{"ended one", "ended two", "last two"}));
    EXPECT_EQ(progress->fueProgress, "one.two.");
    EXPECT_FALSE(FUEManager::HasUnsavesTutorials());
    EXPECT_TRUE(log->Contains("Save all tutorials"));
}

// A tutorial running when its canvas goes or at the quit is reported with its scene and left in the save;
// the next run's check reports what the save holds and clears it. Without a skip listener nothing is
// reported or cleared.
TEST_F(LegacyTutorialEngineTest, TheQuitAndTheNextRunReportAnUnfinishedTutorial) {
    WriteTutorial("running", {kAnywhere});
    std::vector<std::string> skipped;
    const auto listener = [&](const std::string& key, int index) {
        skipped.push_back(key + " " + std::to_string(index));
    };
    Engine().StartFUE("running", done);
    Frames(1);
    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    EXPECT_FALSE(log->ContainsSubstring("FUE Skipped"));
    EXPECT_EQ(progress->startedFUE, "running:1");
    FUEManager::CheckSkippedTutorial();
    EXPECT_EQ(progress->startedFUE, "running:1");

    FUEManager::ListenToFUESkipped(listener);
    for (const bool quit : {false, true}) {
        Engine::SceneManager::LoadScene(SceneNames::kIsland);
        Engine().StartFUE("running", done);
        Frames(1);
        if (quit)
            Engine::Application::Quit();
        else
            Engine::SceneManager::LoadScene(SceneNames::kLevel);
    }
    // The canvas goes while no scene is active.
    EXPECT_EQ(skipped, (std::vector<std::string>{"running -1", "running 1"}));
    EXPECT_FALSE(Engine().IsFUEActive());
    EXPECT_EQ(ended, 0);

    const struct {
        const char* started;
        const char* reported;
    } cases[] = {{"running:1", "running 1"}, {"key", "key -1"}, {"key:x", "key -1"},
                 {"a:b:2", "a -1"},          {":7", " 7"},      {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started);
        skipped.clear();
        progress->startedFUE = c.started;
        FUEManager::CheckSkippedTutorial();
        EXPECT_EQ(skipped, c.reported ? std::vector<std::string>{c.reported} : std::vector<std::string>{});
        EXPECT_EQ(progress->startedFUE, "");
    }
}

// An island step closes the windows and hides the HUD; with the camera on its target it follows the first
// target found behind the input blocker and lets go when the step is cleared; a press step holds the
// cut-scene runner and gives it back.
TEST_F(LegacyTutorialEngineTest, AnIslandStepFollowsItsTargetAndHoldsTheCutSceneRunner) {
    GameObject* house = GameObject::Create("House", &GameObject::Create("Island")->transform());
    WriteTutorial("meta", {Step("MetaScene", "Press", R"("targetPaths": ["Island/Missing", "Island/House"],
                                                        "cameraOnTarget": true)")});
    scenes.cutScene = true;
    Engine().StartFUE("meta", done);
    Frames(1);
    EXPECT_EQ(scenes.hudHidden, 1);
    EXPECT_EQ(scenes.followed, &house->transform());
    EXPECT_TRUE(scenes.frozen);
    EXPECT_TRUE(Engine()._inputBlocker->activeSelf());
    EXPECT_FALSE(scenes.cutScene);
    Engine().ClickNextStep();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scenes.followed, nullptr);
    EXPECT_FALSE(scenes.frozen);
    EXPECT_GE(scenes.speedResets, 1);
    EXPECT_FALSE(Engine()._inputBlocker->activeSelf());
    EXPECT_TRUE(scenes.cutScene);

    // A step without targets never held the runner: its clearing leaves the flag alone.
    WriteTutorial("bare", {Step("MetaScene", "Press")});
    Engine().StartFUE("bare", done);
    Frames(1);
    Engine().StopFUE();
    EXPECT_TRUE(scenes.cutScene);
}

// The completed press on a target building ends a press step; the press wiring is the overlay's.
TEST_F(LegacyTutorialEngineTest, APressStepEndsByThePressOnItsBuilding) {
    auto* building = GameObject::Create("House", &GameObject::Create("Island")->transform())
                         ->AddComponent<BuildingInteract>();
    WriteTutorial("press", {Step("MetaScene", "Press", R"("targetPaths": ["Island/House"])")});
    Engine().StartFUE("press", done);
    Frames(1);
    building->OnPressComplete.Raise();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(progress->fueProgress, "press.");
}

// Only a click-anywhere step ends by the click-anywhere button; the next-step operation ends any step.
TEST_F(LegacyTutorialEngineTest, ClickAnywhereEndsOnlyItsOwnSteps) {
    Engine().ClickAnywhere();
    for (const char* end : {"ClickAnywhere", "ClickOnTarget", "Wait", "Press", "Click", "Other"}) {
        SCOPED_TRACE(end);
        ended = 0;
        WriteTutorial(end, {Step("UI", end, R"("waitTime": 10)")});
        Engine().StartFUE(end, done);
        Frames(1);
        Engine().ClickAnywhere();
        EXPECT_EQ(ended, std::string(end) == "ClickAnywhere" ? 1 : 0);
        Engine().ClickNextStep();
        EXPECT_EQ(ended, 1);
    }
}

// The callback of a tutorial that completes, is stopped or skipped runs with the engine idle, so that it
// may start the next tutorial; a skip counts as complete.
TEST_F(LegacyTutorialEngineTest, ACallbackMayStartTheNextTutorial) {
    WriteTutorial("next", {kAnywhere});
    const struct {
        const char* how;
        void (FUEManager::*end)();
        bool completes;
    } cases[] = {{"complete", &FUEManager::ClickAnywhere, true},
                 {"stop", &FUEManager::StopFUE, false},
                 {"skip", &FUEManager::SkipFUE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        WriteTutorial(c.how, {kAnywhere});
        bool idle = false;
        Engine().StartFUE(c.how, [&] {
            idle = !Engine().IsFUEActive() && Engine().Key().empty();
            Engine().StartFUE("next", done);
        });
        Frames(1);
        (Engine().*c.end)();
        EXPECT_TRUE(idle);
        EXPECT_EQ(Engine().Key(), "next");
        EXPECT_EQ(progress->startedFUE, "next:1");
        EXPECT_EQ(Engine().IsComplete(c.how), c.completes);
        Frames(1);
        EXPECT_TRUE(ClickAnywhereShown());
        Engine().StopFUE();
    }
    EXPECT_EQ(ended, 3);
}

// A stop thaws the camera only when no island window is open any more.
TEST_F(LegacyTutorialEngineTest, AStopThawsTheCameraWhenNoWindowIsOpen) {
    WriteTutorial("tour", {kAnywhere});
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays);
        scenes.windowOpen = true;
        scenes.windowStaysOpen = stays;
        Engine().StartFUE("tour", done);
        Frames(1);
        Engine().StopFUE();
        EXPECT_EQ(scenes.frozen, stays);
    }
}

// Completion is by whole key, in the save or held; every tutorial text of the folder counts, other texts do
// not, and a folder without texts is an error.
TEST_F(LegacyTutorialEngineTest, CompletionComparesWholeKeys) {
    WriteTutorial("a", {kAnywhere});
    WriteTutorial("b", {kAnywhere});
    Write("notes.txt", "not a tutorial");
    const struct {
        const char* saved;
        bool a;
        bool all;
    } cases[] = {{"", false, false}, {"xa.b.", false, false}, {"a.", true, false}, {"b.a.", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        progress->fueProgress = c.saved;
        EXPECT_EQ(Engine().IsComplete("a"), c.a);
        EXPECT_EQ(Engine().AllTutorialsCompleted(), c.all);
    }
    for (const char* name : {"a.json", "b.json", "notes.txt"})
        std::filesystem::remove(resources / FUEParams::FUE_SAVES_FOLDER / name);
    EXPECT_FALSE(Engine().AllTutorialsCompleted());
    EXPECT_TRUE(log->Contains("There is no Tutorials file with path FUEData"));
}

// The level list of another type reads as missing; a legacy list names the level's tutorial.
TEST_F(LegacyTutorialEngineTest, TheLevelListStartsTheLevelsTutorial) {
    namespace fs = std::filesystem;
    fs::create_symlink(NORVANES_SOURCE_DIR "/content/resources/FUEData/FUECoreLevelsList.asset",
                       resources / FUEParams::FUE_SAVES_FOLDER / "FUECoreLevelsList.asset");
    Engine().StartCoreFUE(1);
    EXPECT_TRUE(log->Contains("FUE Level List scriptable object is missing!"));
    EXPECT_FALSE(Engine().IsFUEActive());

    fs::remove(resources / FUEParams::FUE_SAVES_FOLDER / "FUECoreLevelsList.asset");
    Write("FUECoreLevelsList.asset", R"({"$type": "FUE_OLD.CoreFUELevelsList",
        "fueForLevelsList": [{"fueKey": "aim", "level": "3"}, {"fueKey": "", "level": "4"}]})");
    WriteTutorial("aim", {kAnywhere});
    Engine().StartCoreFUE(4);
    EXPECT_FALSE(Engine().IsFUEActive());
    Engine().StartCoreFUE(3);
    EXPECT_EQ(Engine().Key(), "aim");
}
