#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/CoreFUELevelsList.h"
#include "tutorial/FUECycles.h"
#include "tutorial/FUEManager.h"

namespace FUE {

// How the tutorial canvas draws in a scene.
struct FUECanvasSettings {
    // The engine's canvas render mode; only the camera mode (1) sets the canvas's camera.
    int renderMode = 0;
    // The canvas scaler's match between width (0) and height (1).
    float matchWidthOrHeight = 0;
    int layer = 0;

    ENGINE_JSON_FIELDS(renderMode, matchWidthOrHeight, layer)
};

// The settings of the scenes whose name begins with `sceneName`.
struct CanvasSettings {
    std::string sceneName;
    FUECanvasSettings settings;

    ENGINE_JSON_FIELDS(sceneName, settings)
};

// The one door to the guided tutorial (built-in resource "FUESystem"): it finds the tutorial canvas of the
// active scene, or makes one from the template, sets it up for that scene, starts tutorials by key and runs
// the tutorials of a level one after another.
class FUESystem : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "FUESystem";
    static constexpr const char* pathToFUESystem = "FUESystem";
    static constexpr const char* kSiegeTutorial = "tutorial_13";
    // The render mode that draws the canvas through a camera.
    static constexpr int kCameraRenderMode = 1;

    // The settings, loaded on first use; none (logged once) without the resource.
    static FUESystem* Instance();
    // The step engine of the active scene, looked up again after a scene change; none without the settings
    // or a canvas.
    static Core::FUEManager* FUEManager();

    // Starts the tutorial of that key; the callback runs when it ends. The siege tutorial waits on the
    // canvas's Tutorial13_FIX. The key is remembered in RequestedTutorials. False when no step engine took
    // it: the callback will never run.
    static bool StartTutorial(const std::string& key, std::function<void()> onEnd);
    // The level's tutorials (a special level's single key with `advanced`) replace the queue, and the first
    // starts; each continues the queue when it ends.
    static void StartCoreTutorial(int level, bool advanced);
    // The cycle hint beside the scene's step engine; none without one.
    static FUE::FUECycles* FUECycles() {
        Core::FUEManager* manager = FUEManager();
        return manager ? manager->GetComponent<FUE::FUECycles>() : nullptr;
    }
    // A cycle hint starts only while no guided tutorial runs.
    static void StartFUECycle(const std::string& key);
    static void StopFUECycle();
    // The keys asked for in this run, in order.
    static std::vector<std::string>& RequestedTutorials();

    // The name of the engine template made when the active scene has no canvas.
    std::string fueManagerTemplate;
    // The name of the root object that carries the step engine.
    std::string fueNameInScene;
    std::vector<CanvasSettings> canvasSettingsList;
    // The built-in resource of the levels' tutorials.
    std::string coreFUELevelsList;

    ENGINE_JSON_FIELDS(fueManagerTemplate, fueNameInScene, canvasSettingsList, coreFUELevelsList)

    // The first unsound member; empty when sound.
    std::string Check() const;
    void SetData();

private:
    Core::FUEManager* FUEManagerInstance();
    void SetupFUECanvas(Engine::GameObject& object) const;
    // The keys waiting to run and the count of level starts, which tells a queue from the one it replaced.
    struct Queue {
        std::vector<std::string> keys;
        int level = 0;
    };
    // The next key of the queue of that level start starts; nothing once it is empty or replaced.
    static void CheckNextTutorialInQueue(int level);
    static Queue& TutorialsQueue();

    std::shared_ptr<const Core::CoreFUELevelsList> levels_;
    Engine::Ref<Core::FUEManager> _fueManager;
    std::string prevSceneName;
};

// Holds the siege tutorial back until the island shows no window: a first try 2.5 s after the request, then
// one every 0.5 s. A request while one waits is dropped.
class Tutorial13_FIX : public Engine::Component {
public:
    static constexpr double kFirstTry = 2.5;
    static constexpr double kRetry = 0.5;

    void RunTutorial(std::function<void()> onEnd);
    bool Waiting() const { return _checking.IsRunning(); }

private:
    Engine::Routine Check();

    std::function<void()> _onTutorialEnded;
    Engine::RoutineHandle _checking;
};

}  // namespace FUE
