#include "app/GameScenes.h"

#include <memory>

#include "core/Core.h"
#include "core/animation/StateBehaviours.h"
#include "core/audio/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "online/GameServerAPI.h"
#include "online/Server.h"
#include "shell/StartLoading.h"
#include "ui/PopupsDatabase.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIMainController.h"
#include "ui/UIQuitGamePopup.h"
#include "ui/UIRateUsPopup.h"
#include "ui/UISavesResolver.h"
#include "ui/UIUserInputWindow.h"

namespace Game {

namespace {

// The persistent canvas: the window manager with its window templates and the start screen. A template, so
// that UIMainController can make it when a scene lacks it.
void BuildCanvas(Engine::GameObject& canvas) {
    using Engine::GameObject;
    canvas.SetName("UIMainController");
    auto* windows = canvas.AddComponent<UIMainController>();
    windows->windowsRoot = GameObject::Create("Windows", &canvas.transform());
    windows->popupsDatabase = std::make_shared<PopupsDatabase>();
    UILostConnectionPopup::AddTemplate(*windows->popupsDatabase);
    UIUserInputWindow::AddTemplate(*windows->popupsDatabase);
    UIQuitGamePopup::AddTemplate(*windows->popupsDatabase);
    UIRateUsPopup::AddTemplate(*windows->popupsDatabase);
    UISavesResolver::AddTemplate(*windows->popupsDatabase);
    GameObject* startScreen = GameObject::Create("StartLoading", &canvas.transform());
    auto* startLoading = startScreen->AddComponent<StartLoading>();
    GameObject* confirmPanel = GameObject::Create("ConfirmPanel", &startScreen->transform());
    confirmPanel->SetActive(false);
    startLoading->confirmPanel = confirmPanel;
    startLoading->_loadingSlider =
        GameObject::Create("LoadingSlider", &startScreen->transform())->AddComponent<Engine::UI::Slider>();
    windows->startLoading = startLoading;
}

// The music player with the start and island music; it stays for the whole run.
void BuildAudio() {
    auto* audio = Engine::GameObject::Create(AudioManager::kClassName)->AddComponent<AudioManager>();
    audio->entrySceneMusic = Engine::AudioClip::Register("entry_music", 96.0f);
    audio->metaSceneMusic = Engine::AudioClip::Register("meta_music", 184.0f);
}

// The canvas first, the music player, then the object that carries Core with its two server components.
void BuildEntry(Engine::Scene&) {
    using Engine::GameObject;
    GameObject* canvas = Engine::Instantiate(UIMainController::kCanvasTemplate);
    BuildAudio();
    GameObject* coreObject = GameObject::Create("Core");
    GameObject::Create("GameServerAPI", &coreObject->transform())->AddComponent<GameServerAPI>();
    GameObject::Create("Server", &coreObject->transform())->AddComponent<Server>();
    coreObject->AddComponent<Core>()->_entryCanvas =
        canvas->GetComponent<UIMainController>()->startLoading.Get();
}

}  // namespace

void RegisterScenes() {
    StateBehaviours::Register();
    Engine::Templates::Register(UIMainController::kCanvasTemplate, BuildCanvas);
    Engine::SceneManager::Register(kEntryScene, BuildEntry);
}

}  // namespace Game
