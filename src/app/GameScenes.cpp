#include "app/GameScenes.h"

#include "core/Core.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "online/GameServerAPI.h"
#include "online/Server.h"
#include "shell/StartLoading.h"
#include "ui/UIMainController.h"

namespace Game {

namespace {

// The persistent canvas with the start screen, then the object that carries Core with its two server
// components.
void BuildEntry(Engine::Scene&) {
    using Engine::GameObject;
    GameObject* canvas = GameObject::Create("UIMainController");
    auto* windows = canvas->AddComponent<UIMainController>();
    GameObject* startScreen = GameObject::Create("StartLoading", &canvas->transform());
    auto* startLoading = startScreen->AddComponent<StartLoading>();
    GameObject* confirmPanel = GameObject::Create("ConfirmPanel", &startScreen->transform());
    confirmPanel->SetActive(false);
    startLoading->confirmPanel = confirmPanel;
    windows->startLoading = startLoading;

    GameObject* coreObject = GameObject::Create("Core");
    GameObject::Create("GameServerAPI", &coreObject->transform())->AddComponent<GameServerAPI>();
    GameObject::Create("Server", &coreObject->transform())->AddComponent<Server>();
    coreObject->AddComponent<Core>()->_entryCanvas = startLoading;
}

}  // namespace

void RegisterScenes() {
    Engine::SceneManager::Register(kEntryScene, BuildEntry);
}

}  // namespace Game
