#include "island/IslandModule.h"

#include "core/audio/SeaSoundManager.h"
#include "core/modules/SceneSlots.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "island/CameraController.h"
#include "island/DirectStarter.h"
#include "island/Locations.h"
#include "island/UICustomizeBuildingWindow.h"
#include "ui/PopupsDatabase.h"

void IslandModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UICustomizeBuildingWindow>();
}

void IslandModule::BuildScenePart(SceneSlots& slots) {
    slots.Add(
        "world", "Locations",
        [](Engine::Transform* parent) {
            Engine::GameObject::Create("Locations", parent)->AddComponent<Locations>();
        },
        SeaSoundManager::kClassName);
    slots.Add(
        "world", "Main Camera",
        [](Engine::Transform* parent) {
            Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera", parent);
            cameraObject->SetTag("MainCamera");
            auto* camera = cameraObject->AddComponent<CameraController>();
            camera->mainCamera = cameraObject->AddComponent<Engine::Camera>();
        },
        SeaSoundManager::kClassName);
    // The island's starter, after the rest of the world.
    slots.Add("world", "DirectStarter", [](Engine::Transform* parent) {
        Engine::GameObject::Create("DirectStarter", parent)->AddComponent<DirectStarter>();
    });
}
