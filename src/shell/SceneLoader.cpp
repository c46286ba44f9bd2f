/*
 * Changes scenes behind the loading curtain. Load records the names, picks one of three routes
 * from the scene that is active now, and gives the curtain the step to run when it is ready: enter
 * a scene, return from the level, or reload the island. The steps run later and read
 * CurrentSceneName and mode_, so Load sets both before it shows the curtain. The load under way
 * sits in one static slot, which the progress query reads.
 */
#include "shell/SceneLoader.h"

#include <memory>

#include "bubble/field/FieldController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/SceneNames.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/physics/Collider2D.h"
#include "events/EventsHudButtons.h"
#include "island/CameraController.h"
#include "island/Locations.h"
#include "online/OnlineHudElements.h"
#include "shell/IslandChecks.h"
#include "shell/UISceneLoadingScreen.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

namespace {

std::string ActiveSceneName() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

// Entering a level turns the taps off and coming back turns them on; without a HUD, chest or
// collider nothing happens.
void SetChestTapEnabled(bool enabled) {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (!hud || !hud->chest) return;
    if (auto* collider = hud->chest->GetComponent<Engine::Collider2D>()) collider->SetEnabled(enabled);
}

Starter* LevelStarter() {
    SessionAssistant* level = SessionAssistant::Instance();
    return level ? level->starter.Get() : nullptr;
}

}  // namespace

// Returns a reference so that callers can assign or reset the shared slot. An empty slot means no
// load is recorded and reads as progress 0.
std::shared_ptr<Engine::AsyncOperation>& SceneLoader::Op() {
    static std::shared_ptr<Engine::AsyncOperation> op;
    Engine::Application::AddResetHandler("SceneLoader.op", [] { op.reset(); });
    return op;
}

void SceneLoader::Load(const std::string& name, Engine::LoadSceneMode mode) {
    // The old name must be copied before it is overwritten. After Load(level) and then
    // Load(island), LastSceneName is the level, and IsBackFromMatch3 stays true until the next
    // Load.
    LastSceneName = CurrentSceneName;
    CurrentSceneName = name;
    mode_ = mode;
    const std::string active = ActiveSceneName();
    Locations* island = Locations::Instance();
    CameraController* camera = CameraController::Instance();
    UIGameController* hud = UIGameController::Instance();

    // The island stayed loaded under the additive level, so the way back only wakes its camera and
    // characters. No scene is loaded on this route and the mode is not used.
    if (active == SceneNames::kLevel) {
        if (camera && camera->MainCamera()) camera->MainCamera()->SetEnabled(true);
        if (island && island->LC) island->LC->EnableCharacters();
        if (camera) camera->isFreezedByCutscene = false;
        if (hud) hud->UpdateBubblesLevel();
        ShowCurtain(&SceneLoader::ReturnStep);
        return;
    }
    if (active == SceneNames::kIsland && name == SceneNames::kIsland) {
        if (hud && hud->notificationsPanel) hud->notificationsPanel->Unsubscribe();
        ShowCurtain(&SceneLoader::ReloadStep);
        return;
    }
    // Dropping the earlier operation makes the progress read 0 while the curtain opens, instead of
    // the value of a finished load.
    Op().reset();
    if (mode == Engine::LoadSceneMode::Additive) {
        if (island) {
            // The character sprites are released while the level covers the island. The map is
            // cleared with them because WaitOneSecond loads only the names it does not find there.
            for (auto& [character, sprites] : island->DS)
                if (sprites) sprites->Unload();
            island->DS.clear();
            if (island->LC) island->LC->DisableCharacters();
        }
        if (camera) camera->isFreezedByCutscene = true;
        if (hud) hud->ActivateCanvas(false);
        SetChestTapEnabled(false);
    }
    ShowCurtain(&SceneLoader::EnterStep);
}

void SceneLoader::Load_Bubbles() {
    Load(SceneNames::kLevel, Engine::LoadSceneMode::Additive);
}

void SceneLoader::Load_Locations() {
    Load(SceneNames::kIsland, Engine::LoadSceneMode::Single);
}

bool SceneLoader::IsBackFromMatch3() const {
    return LastSceneName == SceneNames::kLevel;
}

// The step runs from the curtain's callback through the captured loader, so the loader must still
// exist then. Without the curtain window the step does not run.
void SceneLoader::ShowCurtain(void (SceneLoader::*readyStep)()) {
    if (auto* curtain = UIMainController::Instance()->GetWindow<UISceneLoadingScreen>())
        curtain->ShowLoadingScreen([this, readyStep] { (this->*readyStep)(); });
}

void SceneLoader::EnterStep() {
    Engine::Resources::UnloadUnusedAssets();
    // A level scene kept from an earlier visit is not loaded again: its starter is initialised
    // anew and the curtain closes here. On a first entry this step only starts the load and leaves
    // the curtain open.
    if (Engine::SceneManager::IsLoaded(SceneNames::kLevel)) {
        SetChestTapEnabled(false);
        if (Starter* starter = LevelStarter()) starter->Init();
        CloseLoadingWindow(false);
        return;
    }
    Op() = Engine::SceneManager::LoadSceneAsync(CurrentSceneName, mode_);
    SetChestTapEnabled(false);
}

void SceneLoader::ReturnStep() {
    if (Starter* starter = LevelStarter()) starter->ActivateCanvas(false);
    if (FieldController* field = FieldController::Instance()) field->ClearAll();
    SetChestTapEnabled(true);
    // Comes after the field is cleared, so that assets only the old field used can go in the same
    // pass.
    Engine::Resources::UnloadUnusedAssets();
    CloseLoadingWindow(false);
    Core::Instance()->StartRoutine(WaitOneSecond());
}

void SceneLoader::ReloadStep() {
    Op().reset();
    Op() = Engine::SceneManager::LoadSceneAsync(SceneNames::kIsland, Engine::LoadSceneMode::Single);
}

Engine::Routine SceneLoader::WaitOneSecond() {
    // The wait is 0.2 seconds. The HUD and the island are looked up after it, since either may
    // have gone in the meantime.
    co_await Engine::WaitForSeconds(0.2);
    UIGameController* hud = UIGameController::Instance();
    if (hud) {
        hud->ActivateCanvas(true);
        hud->ShowHUD();
    }
    SetChestTapEnabled(true);
    Locations* island = Locations::Instance();
    if (!island || !island->LC) co_return;
    for (const auto& [name, character] : island->LC->GetAllCharacters()) {
        // Sprites already in the map are kept. A name whose sprites fail to load gets no entry, so
        // the next return tries it again.
        if (island->DS.contains(name)) continue;
        if (auto sprites = Engine::Resources::Load<LocationSpriteMapper>(name)) island->DS[name] = sprites;
    }
}

void SceneLoader::CloseLoadingWindow(bool /*isBubble*/) {
    Core* core = Core::Instance();
    core->StopRoutine(_closeRoutine);
    _closeRoutine = core->StartRoutine(CloseLoadingWindowRoutine());
}

bool SceneLoader::IsLoadingWindowShown() const {
    UIMainController* ui = UIMainController::Instance();
    auto* curtain = ui ? ui->GetWindow<UISceneLoadingScreen>() : nullptr;
    // A curtain that is still closing counts as shown.
    return curtain && !curtain->IsWindowCompletelyClosed();
}

Engine::Routine SceneLoader::CloseLoadingWindowRoutine() {
    co_await Engine::EndOfFrame();
    if (auto* curtain = UIMainController::Instance()->GetWindow<UISceneLoadingScreen>())
        curtain->CloseWindow();
}

float SceneLoader::GetSceneLoadingProgressValue() {
    const auto& op = Op();
    return op ? op->progress() : 0.0f;
}
