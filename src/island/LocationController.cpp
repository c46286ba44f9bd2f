#include "island/LocationController.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "island/BuildingGameObject.h"
#include "island/CharacterData.h"

LocationController::LocationController(::StorageController* storage)
    : actionManager_(std::make_unique<::ActionManager>(storage)), storage_(storage) {}

LocationController::~LocationController() {
    actionManager_->Dispose();
}

::StorageController* LocationController::Storage() const {
    if (storage_) return storage_;
    return Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
}

void LocationController::AddBuilding(BuildingGameObject& building) {
    buildings_.emplace_back(&building);
}

BuildingGameObject* LocationController::GetBuildingObjectByName(const std::string& name) const {
    for (const auto& building : buildings_)
        if (building && building->buildingName == name) return building.Get();
    Engine::Debug::LogError("[ERROR] Can't find building object by name: <" + name + ">");
    return nullptr;
}

BaseCharacter* LocationController::GetCharacterByName(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = characters_.find(name);
    return it == characters_.end() ? nullptr : &it->second;
}

void LocationController::CreateCharacterInScene(const std::string& templateName, Engine::Vector3 position,
                                                Engine::Vector3 rotation, bool idleEnabled,
                                                const std::string& animation) {
    BaseCharacter& character = characters_[templateName];
    character.characterName = templateName;
    character.prefabName = templateName;
    character.position = position;
    character.rotation = rotation;
    character.currentAnim = animation;
    character.idleEnabled = idleEnabled;
    if (::StorageController* storage = Storage())
        storage->LocalSaves()->Block<CharacterData>().AddCharactersInCache(character);
}

void LocationController::CreateCharacterInSceneByPointName(int, const std::string& templateName,
                                                           const std::string& pointName,
                                                           Engine::Vector3 rotation, bool idleEnabled,
                                                           const std::string& animation) {
    auto point = waypoints.find(pointName);
    if (point == waypoints.end()) {
        Engine::Debug::LogError("[ERROR] Can't find waypoint by name: <" + pointName + ">");
        return;
    }
    CreateCharacterInScene(templateName, point->second, rotation, idleEnabled, animation);
}
