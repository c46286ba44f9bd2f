/*
 * Finds or makes the active scene's step engine and sends it tutorials by key. A start goes
 * through the manager lookup, which keeps its result together with the scene name and fits the
 * canvas after each fresh search. A level's tutorials wait in one static queue, where the end
 * callback of one pulls the next. The siege key takes a detour through a polling routine that
 * later calls the manager itself. The settings object, the request list and the queue are function
 * statics emptied by reset handlers.
 */
#include "tutorial/FUESystem.h"

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/ILevelScene.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"

namespace FUE {

namespace {

std::string ActiveSceneName() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

// Null while there is no core, so callers test one pointer for a missing core and a missing
// service alike.
template <class T>
T* SceneService() {
    const ::Core* core = ::Core::Instance();
    return core ? core->Service<T>() : nullptr;
}

}  // namespace

FUESystem* FUESystem::Instance() {
    static std::shared_ptr<FUESystem> instance;
    // Remembers a failed load, so a missing resource costs one load and one log line until the
    // reset handler clears the flag.
    static bool tried = false;
    Engine::Application::AddResetHandler("tutorial system", [] {
        instance.reset();
        tried = false;
    });
    if (!instance && !tried) {
        tried = true;
        // The cast drops const because the lookup stores the manager and the scene name in this
        // object.
        instance = std::const_pointer_cast<FUESystem>(Engine::Resources::Load<FUESystem>(pathToFUESystem));
        if (!instance) Engine::Debug::LogError("No FUE System object in project.");
    }
    return instance.get();
}

std::string FUESystem::Check() const {
    if (fueNameInScene.empty()) return "fueNameInScene";
    for (const CanvasSettings& entry : canvasSettingsList) {
        const FUECanvasSettings& s = entry.settings;
        if (s.renderMode < 0 || s.renderMode > kCameraRenderMode) return "canvasSettingsList";
        // Written as a negated range so that NaN fails too: both comparisons are false for it. 0.5
        // passes, 1.2 does not.
        if (!(s.matchWidthOrHeight >= 0 && s.matchWidthOrHeight <= 1)) return "canvasSettingsList";
    }
    return {};
}

void FUESystem::SetData() {
    // Without a list name `levels_` stays null and StartCoreTutorial starts nothing.
    if (!coreFUELevelsList.empty())
        levels_ = Engine::Resources::Load<Core::CoreFUELevelsList>(coreFUELevelsList);
}

std::vector<std::string>& FUESystem::RequestedTutorials() {
    static std::vector<std::string> keys;
    Engine::Application::AddResetHandler("tutorial requests", [] { keys.clear(); });
    return keys;
}

FUESystem::Queue& FUESystem::TutorialsQueue() {
    static Queue queue;
    // Only the keys are cleared. The count keeps rising, so a callback left from before the reset
    // cannot match a later level start.
    Engine::Application::AddResetHandler("tutorial queue", [] { queue.keys.clear(); });
    return queue;
}

Core::FUEManager* FUESystem::FUEManager() {
    FUESystem* system = Instance();
    return system ? system->FUEManagerInstance() : nullptr;
}

Core::FUEManager* FUESystem::FUEManagerInstance() {
    const std::string sceneName = ActiveSceneName();
    if (_fueManager && sceneName == prevSceneName) return _fueManager.Get();
    // The search goes through the scenes by index and stops after the first that leaves a manager
    // set; among several matching roots in one scene the last wins.
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        if (const Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i))
            for (Engine::GameObject* root : scene->GetRootGameObjects())
                if (root->name() == fueNameInScene)
                    if (auto* manager = root->GetComponent<Core::FUEManager>()) _fueManager = manager;
        if (_fueManager) break;
    }
    // A missing template is logged by the engine.
    if (!_fueManager)
        if (Engine::GameObject* made = Engine::Instantiate(fueManagerTemplate)) {
            // Named as a scene's own canvas, so later lookups find it.
            made->SetName(fueNameInScene);
            _fueManager = made->GetComponent<Core::FUEManager>();
        }
    if (!_fueManager) {
        Engine::Debug::LogError(
            "FUEManager Object not found in current scene. It must be in hierarchi root and has name - " +
            fueNameInScene);
        return nullptr;
    }
    // Reached only with a manager. A failed lookup has returned above, so the next call searches
    // again.
    prevSceneName = sceneName;
    SetupFUECanvas(_fueManager->gameObject());
    return _fueManager.Get();
}

void FUESystem::SetupFUECanvas(Engine::GameObject& object) const {
    if (canvasSettingsList.empty()) return;
    auto* canvas = object.GetComponent<Engine::UI::Canvas>();
    if (!canvas) {
        Engine::Debug::LogError("Can't setup FUE Canvas. Might be troubles...");
        return;
    }
    const std::string sceneName = ActiveSceneName();
    // The first entry whose name is a prefix of the scene's wins, so order matters: with "Cave"
    // ahead of "CaveDeep", the scene "CaveDeep" gets the settings of "Cave".
    for (const CanvasSettings& entry : canvasSettingsList) {
        if (!sceneName.starts_with(entry.sceneName)) continue;
        const FUECanvasSettings& settings = entry.settings;
        // Mode 0 leaves the canvas's own render mode and camera as they are; layer and match are
        // applied either way.
        if (settings.renderMode == kCameraRenderMode) {
            canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
            if (sceneName == SceneNames::kLevel) {
                const ILevelScene* level = SceneService<ILevelScene>();
                canvas->SetWorldCamera(level ? level->MainCamera() : nullptr);
            } else {
                const IIslandScene* island = SceneService<IIslandScene>();
                canvas->SetWorldCamera(island ? island->UICamera() : nullptr);
            }
        }
        object.SetLayer(settings.layer);
        canvas->SetMatchWidthOrHeight(settings.matchWidthOrHeight);
        return;
    }
}

bool FUESystem::StartTutorial(const std::string& key, std::function<void()> onEnd) {
    // Recorded before anything can fail, so the list holds requests, not starts, and a key asked
    // for twice stands in it twice.
    RequestedTutorials().push_back(key);
    Core::FUEManager* manager = FUEManager();
    if (!manager) return false;
    // Without a Tutorial13_FIX on the canvas the siege key starts at once like the others.
    if (key == kSiegeTutorial)
        if (auto* delayed = manager->GetComponent<Tutorial13_FIX>()) {
            delayed->RunTutorial(std::move(onEnd));
            return true;
        }
    // True also covers a key with nothing to run, whose callback has already been called. The
    // IsActive test below keeps the cycle hint on screen in that case.
    if (!manager->StartTutorial(key, std::move(onEnd))) return false;
    // A guided tutorial on screen hides a cycle hint; it is not shown again.
    if (FUE::FUECycles* cycles = FUECycles();
        manager->IsActive && cycles && cycles->IsActive() && !cycles->IsHidden())
        cycles->Hide(true);
    return true;
}

void FUESystem::StartFUECycle(const std::string& key) {
    const Core::FUEManager* manager = FUEManager();
    if (manager && manager->IsActive) return;
    if (FUE::FUECycles* cycles = FUECycles()) cycles->StartTutorial(key);
}

void FUESystem::StopFUECycle() {
    if (FUE::FUECycles* cycles = FUECycles()) cycles->StopTutorial();
}

void FUESystem::StartCoreTutorial(int level, bool advanced) {
    Queue& queue = TutorialsQueue();
    queue.keys.clear();
    // Raised before the early return below, so callbacks of older starts go stale even when no
    // list is loaded. A callback holding 4 finds 5 here and does nothing.
    ++queue.level;
    const FUESystem* system = Instance();
    const Core::CoreFUELevelsList* list = system ? system->levels_.get() : nullptr;
    if (!list) return;
    if (advanced) {
        if (auto key = list->GetAdvancedFUEKey(level)) queue.keys.push_back(std::move(*key));
    } else {
        queue.keys = list->GetFUEKey(level);
    }
    CheckNextTutorialInQueue(queue.level);
}

void FUESystem::CheckNextTutorialInQueue(int level) {
    Queue& queue = TutorialsQueue();
    // The end of a tutorial of an earlier level start moves nothing.
    if (level != queue.level || queue.keys.empty()) return;
    const std::string key = queue.keys.front();
    // Removed before the start, because StartTutorial may call back at once and re-enter this
    // function. With A, B queued and A already completed, the nested call must find B in front.
    queue.keys.erase(queue.keys.begin());
    StartTutorial(key, [level] { CheckNextTutorialInQueue(level); });
}

void Tutorial13_FIX::RunTutorial(std::function<void()> onEnd) {
    if (Waiting()) return;
    _onTutorialEnded = std::move(onEnd);
    _checking = StartRoutine(Check(), "siege tutorial check");
}

Engine::Routine Tutorial13_FIX::Check() {
    co_await Engine::WaitForSeconds(kFirstTry);
    while (true) {
        const IIslandScene* island = SceneService<IIslandScene>();
        // No island also ends the wait. A window closed 2.7 s after the request is noticed at the
        // 3.0 s try.
        if (!island || !island->IsPopupShown()) break;
        co_await Engine::WaitForSeconds(kRetry);
    }
    // Cleared first, so a request made from the end callback is not taken for one made during the
    // wait.
    _checking = {};
    // Calls the manager directly: FUESystem::StartTutorial would send this key back to
    // RunTutorial.
    if (Core::FUEManager* manager = GetComponent<Core::FUEManager>())
        manager->StartTutorial(FUESystem::kSiegeTutorial, std::move(_onTutorialEnded));
}

}  // namespace FUE
