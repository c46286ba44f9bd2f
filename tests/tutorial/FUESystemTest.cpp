#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/ShippedResources.h"
#include "support/TempDir.h"
#include "tutorial/FUESystem.h"

namespace {

using FUE::FUESystem;

// A step engine that ends a completed key at once and keeps the end of the others.
class RecordingManager : public FUE::Core::FUEManager {
public:
    bool StartTutorial(const std::string& key, std::function<void()> onEnd) override {
        started.push_back(key);
        if (completed.contains(key)) {
            if (onEnd) onEnd();
            return true;
        }
        IsActive = true;
        ends[key] = std::move(onEnd);
        return true;
    }
    void End(const std::string& key) {
        IsActive = false;
        std::function<void()> end = std::move(ends.at(key));
        ends.erase(key);
        if (end) end();
    }

    std::set<std::string> completed;
    std::vector<std::string> started;
    std::map<std::string, std::function<void()>> ends;
};

void AddCanvas(Engine::GameObject& root) {
    root.AddComponent<Engine::UI::Canvas>();
    root.AddComponent<RecordingManager>();
}

// Settings written to a resources folder of the test's own: the level scene's prefix first, then the empty
// one; a template and a scene of each kind, the island with its canvas, "Entry" without.
class FUESystemTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(resources.Path());
        Write("FUESystem.asset", R"({"$type": "FUESystem", "fueManagerTemplate": "Canvas",
            "fueNameInScene": "FUECanvas", "coreFUELevelsList": "Levels", "canvasSettingsList": [
              {"sceneName": "VeviruvUvodeve", "settings": {"renderMode": 1, "matchWidthOrHeight": 1, "layer": 5}},
              {"sceneName": "", "settings": {"renderMode": 0, "matchWidthOrHeight": 0.5, "layer": 3}}]})");
        Write("Levels.asset", R"({"$type": "CoreFUELevelsList",
            "fueForLevelsList": [{"fueKey": "a", "level": "5"}, {"fueKey": "c", "level": "6"},
                                 {"fueKey": "b", "level": "5"}, {"fueKey": "d", "level": "6"}],
            "fueForAdvancedLevelsList": [{"fueKey": "e", "level": "3"}, {"fueKey": "f", "level": "3"}]})");
        Engine::Templates::Register("Canvas", AddCanvas);
        for (const char* name : {SceneNames::kLevel, SceneNames::kIsland})
            Engine::SceneManager::Register(name, [](Engine::Scene&) {
                Engine::GameObject::Create("Sky");
                AddCanvas(*Engine::GameObject::Create("FUECanvas"));
            });
        Engine::SceneManager::Register("Entry", [](Engine::Scene&) { Engine::GameObject::Create("Sky"); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(resources.Path() / name) << text;
    }
    static RecordingManager* Manager() { return dynamic_cast<RecordingManager*>(FUESystem::FUEManager()); }

    TestSupport::TempDir resources;
};

// The manager is looked up again after each scene change and its canvas set up by the first prefix of the
// scene's name: the level scene takes the first entry, every other scene the second. A scene without a
// canvas gets one from the template, named to be found again; without the template nothing is found.
TEST_F(FUESystemTest, TheManagerFollowsTheSceneAndItsCanvasTheFirstMatchingPrefix) {
    struct Case {
        const char* scene;
        Engine::UI::RenderMode mode;
        float match;
        int layer;
    };
    for (const Case& c : {Case{SceneNames::kIsland, Engine::UI::RenderMode::ScreenSpaceOverlay, 0.5f, 3},
                          Case{SceneNames::kLevel, Engine::UI::RenderMode::ScreenSpaceCamera, 1, 5},
                          Case{"Entry", Engine::UI::RenderMode::ScreenSpaceOverlay, 0.5f, 3}}) {
        SCOPED_TRACE(c.scene);
        Engine::SceneManager::LoadScene(c.scene);
        RecordingManager* manager = Manager();
        ASSERT_TRUE(manager);
        EXPECT_EQ(Manager(), manager);
        Engine::GameObject& object = manager->gameObject();
        EXPECT_EQ(object.name(), "FUECanvas");
        EXPECT_EQ(object.transform().parent(), nullptr);
        EXPECT_EQ(object.scene(), Engine::SceneManager::GetActiveScene());
        const auto* canvas = object.GetComponent<Engine::UI::Canvas>();
        EXPECT_EQ(canvas->renderMode(), c.mode);
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), c.match);
        EXPECT_EQ(object.layer(), c.layer);
    }
    // A live canvas of the first loaded scene serves a scene loaded over it, set up for that one.
    Engine::SceneManager::LoadScene(SceneNames::kIsland);
    RecordingManager* island = Manager();
    Engine::SceneManager::LoadScene(SceneNames::kLevel, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::SetActiveScene(SceneNames::kLevel);
    EXPECT_EQ(Manager(), island);
    EXPECT_EQ(island->gameObject().layer(), 5);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    Engine::Templates::Unregister("Canvas");
    Engine::SceneManager::LoadScene("Entry");
    EXPECT_FALSE(FUESystem::FUEManager());
    EXPECT_TRUE(
        log->Contains("FUEManager Object not found in current scene. It must be in hierarchi root and has "
                      "name - FUECanvas"));
    log->Clear();
    EXPECT_FALSE(FUESystem::StartTutorial("a", {}));
}

// Missing or unsound settings are logged once and leave the system without a manager.
TEST_F(FUESystemTest, MissingOrUnsoundSettingsLeaveNoManager) {
    Engine::SceneManager::LoadScene(SceneNames::kIsland);
    for (const char* text :
         {"", R"({"$type": "FUESystem", "fueNameInScene": "FUECanvas", "canvasSettingsList": [
               {"sceneName": "", "settings": {"renderMode": 1, "matchWidthOrHeight": 2, "layer": 5}}]})",
          R"({"$type": "FUESystem", "fueNameInScene": ""})"}) {
        SCOPED_TRACE(text);
        Engine::Application::Reset();
        log->Clear();
        Engine::Application::SetResourcesPath(resources.Path());
        Write("FUESystem.asset", text);
        EXPECT_FALSE(FUESystem::FUEManager());
        EXPECT_FALSE(FUESystem::FUEManager());
        EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
        EXPECT_TRUE(log->Contains("No FUE System object in project."));
    }
}

// A level's keys run in list order: a completed first key hands over to the second within the same call.
// A new level start drops what was left of the old queue, and the old tutorial's end no longer moves it.
TEST_F(FUESystemTest, TheLevelQueueMovesOnAtOnceAndIsReplacedByANewLevel) {
    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    RecordingManager& manager = *Manager();
    manager.completed = {"a"};
    FUESystem::StartCoreTutorial(5, false);
    EXPECT_EQ(manager.started, (std::vector<std::string>{"a", "b"}));
    manager.End("b");

    manager.completed.clear();
    manager.started.clear();
    FUESystem::StartCoreTutorial(5, false);
    FUESystem::StartCoreTutorial(6, false);
    EXPECT_EQ(manager.started, (std::vector<std::string>{"a", "c"}));
    manager.End("a");
    EXPECT_EQ(manager.started, (std::vector<std::string>{"a", "c"}));
    manager.End("c");
    EXPECT_EQ(manager.started, (std::vector<std::string>{"a", "c", "d"}));
    manager.End("d");

    manager.started.clear();
    FUESystem::StartCoreTutorial(3, true);
    FUESystem::StartCoreTutorial(4, false);
    FUESystem::StartCoreTutorial(3, false);
    EXPECT_EQ(manager.started, (std::vector<std::string>{"e"}));
}

class ShippedFUESystemTest : public TestSupport::ShippedResourcesTest {};

// The shipped settings: the level scene draws through its camera, every other scene through the island's
// interface camera; the levels' tutorials come from the core list.
TEST_F(ShippedFUESystemTest, TheShippedSettingsLoad) {
    const FUESystem* system = FUESystem::Instance();
    ASSERT_TRUE(system);
    EXPECT_EQ(system->fueNameInScene, "FUECanvas");
    ASSERT_EQ(system->canvasSettingsList.size(), 2u);
    EXPECT_EQ(system->canvasSettingsList[0].sceneName, SceneNames::kLevel);
    EXPECT_EQ(system->canvasSettingsList[1].sceneName, "");
    for (const FUE::CanvasSettings& entry : system->canvasSettingsList)
        EXPECT_EQ(entry.settings.renderMode, FUESystem::kCameraRenderMode);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
