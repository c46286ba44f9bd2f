#include "island/IslandModule.h"

#include <memory>

#include "core/audio/SeaSoundManager.h"
#include "core/modules/SaveBlockRegistry.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "island/BuildingData.h"
#include "island/CameraController.h"
#include "island/CharacterData.h"
#include "island/DirectStarter.h"
#include "island/IslandSaveRepair.h"
#include "island/IslandScene.h"
#include "island/KeyboardInputController.h"
#include "island/Locations.h"
#include "island/UICustomizeBuildingWindow.h"
#include "ui/PopupsDatabase.h"

class RequestData;

void IslandModule::RegisterServices(ServiceRegistry& services) {
    Engine::ComponentTypes::Register<CameraController>();
    Engine::ComponentTypes::Register<KeyboardInputController>();
    services.Provide<IIslandScene>({}, [](ServiceRegistry&) { return std::make_unique<IslandScene>(); });
}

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
            cameraObject->AddComponent<Engine::Camera>();
            cameraObject->AddComponent<CameraController>();
        },
        SeaSoundManager::kClassName);
    // The island's starter, after the rest of the world.
    slots.Add("world", "DirectStarter", [](Engine::Transform* parent) {
        Engine::GameObject::Create("DirectStarter", parent)->AddComponent<DirectStarter>();
    });
}

void IslandModule::RegisterSaveBlocks(SaveBlockRegistry& blocks) {
    // The island's buildings and characters go between the quests and the inbox requests in the save.
    blocks
        .Add<BuildingData>("buildingData", SaveBlockRegistry::kNoSync,
                           SaveBlockRegistry::Before<RequestData>())
        .Repair(IslandSaveRepair::RepairBuildings);
    blocks
        .Add<CharacterData>("characterData", SaveBlockRegistry::kUpdate | SaveBlockRegistry::kApply,
                            SaveBlockRegistry::Before<RequestData>())
        .Repair(IslandSaveRepair::RepairCharacters);
}
