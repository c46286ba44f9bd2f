#include "island/LocationController.h"

#include <exception>
#include <memory>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "island/BuildingGameObject.h"
#include "island/CharacterData.h"
#include "island/DirectStarter.h"
#include "island/IslandSaveRepair.h"
#include "story/QuestData.h"

namespace {

// The settings asset "QuestsDatabase"; none, logged, when bundle "settings" has none.
std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> QuestsDatabase() {
    std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> database;
    try {
        if (::AssetBundlesLoader* loader =
                Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr)
            database = loader->GetQuestsDatabase("", "QuestsDatabase");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    if (!database) Engine::Debug::LogError("QuestsDatabase not found");
    return database;
}

}  // namespace

LocationController::LocationController(::StorageController* storage)
    : actionManager_(std::make_unique<::ActionManager>(storage)), storage_(storage) {}

LocationController::~LocationController() {
    questSystem_.Dispose();
    actionManager_->Dispose();
}

void LocationController::Init() {
    try {
        questSystem_.Initialize();
    } catch (const Assets::Scripts::Quests::QuestFileError& e) {
        Engine::Debug::LogError(std::string(e.what()) + "; the island starts without quests");
        questSystem_.Dispose();
    }
    ::StorageController* storage = Storage();
    if (!storage) return;
    QuestData& saved = storage->LocalSaves()->Block<QuestData>();
    saved.Apply();
    // The island's buildings are those of its scene.
    for (BuildingGameObject* building : Engine::FindObjectsOfType<BuildingGameObject>(true))
        AddBuilding(*building);
    saved.RestartTimers();
    if (!DirectStarter::isDirectStart && !questSystem_.AllQuests.empty())
        IslandSaveRepair::Run(*this, *storage, QuestsDatabase());
    using Assets::Scripts::Quests::Quest;
    if (Quest* first = questSystem_.GetQuestByName("L1D1Q0_Start");
        first && first->Status == Quest::State::Available)
        first->Start();
    else
        questSystem_.RunZeroQuests();
}

::StorageController* LocationController::Storage() const {
    if (storage_) return storage_;
    return Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
}

void LocationController::AddBuilding(BuildingGameObject& building) {
    buildings_.emplace_back(&building);
}

BuildingGameObject* LocationController::FindBuilding(const std::string& name) const {
    for (const auto& building : buildings_)
        if (building && building->buildingName == name) return building.Get();
    return nullptr;
}

BuildingGameObject* LocationController::GetBuildingObjectByName(const std::string& name) const {
    BuildingGameObject* building = FindBuilding(name);
    if (!building) Engine::Debug::LogError("[ERROR] Can't find building object by name: <" + name + ">");
    return building;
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
