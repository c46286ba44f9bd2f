#include "island/LocationController.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/content/ResourceManager.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/interfaces/IStartScreen.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "island/AnimationObject.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/CharacterData.h"
#include "island/DirectStarter.h"
#include "island/IslandSaveRepair.h"
#include "island/Locations.h"
#include "journal/BuildingSettingsController.h"
#include "story/QuestData.h"
#include "story/QuestsRepair.h"
#include "ui/UIGameController.h"

using Assets::Scripts::Quests::Quest;

namespace {

const Core* TheCore() {
    return Core::HasInstance() ? Core::Instance() : nullptr;
}

// The settings asset "QuestsDatabase"; none, logged, when bundle "settings" has none.
std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> QuestsDatabase(::AssetBundlesLoader* loader) {
    std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> database;
    try {
        if (loader) database = loader->GetQuestsDatabase("", "QuestsDatabase");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    if (!database) Engine::Debug::LogError("QuestsDatabase not found");
    return database;
}

}  // namespace

LocationController::LocationController(::StorageController* storage, ::AssetBundlesLoader* abLoader,
                                       Locations* locations)
    : actionManager_(std::make_unique<::ActionManager>(storage)),
      _storage(storage),
      _abLoader(abLoader),
      _locations(locations) {}

LocationController::~LocationController() {
    Dispose();
}

void LocationController::Dispose() {
    _buildingSettingsController = nullptr;
    characters_.clear();
    if (actionManager_) actionManager_->Dispose();
    questSystem_.Dispose();
    _storage = nullptr;
    _abLoader = nullptr;
    _locations = nullptr;
}

void LocationController::Init() {
    if (auto* camera = Engine::FindObjectOfType<CameraController>()) camera->Init();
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
    ReadConfig();
    ApplyUserProgress(storage->LocalSaves()->Block<BuildingData>().buildings);
    if (Locations* root = Root()) {
        root->InitAllBuildings();
        Engine::Debug::Log("[x] LocationController >> " + std::to_string(root->bgoDict.size()) +
                           " buildings in " + std::to_string(root->locs.size()) + " locations, " +
                           std::to_string(storage->LocalSaves()->Block<BuildingData>().buildings.size()) +
                           " with saved skins");
    }
    saved.RestartTimers();
    LoadNavigationPointsToScene();
    if (!DirectStarter::isDirectStart && !questSystem_.AllQuests.empty())
        IslandSaveRepair::Run(*this, *storage, QuestsDatabase(_abLoader));
    if (const Core* core = TheCore())
        if (::GameController* game = core->GameController(); game && !game->OnUpdateCurrencyChanged.Empty())
            game->OnUpdateCurrencyChanged();
    if (actionManager_->IsRunning) actionManager_->Stop();
    StartFirstQuest();
}

void LocationController::StartFirstQuest() {
    if (Quest* first = questSystem_.GetQuestByName("L1D1Q0_Start");
        first && first->Status == Quest::State::Available) {
        Engine::Debug::Log("[x] LocationController >> the first quest starts");
        first->Start();
    } else {
        Engine::Debug::Log("[x] LocationController >> the day's autostart quests run");
        questSystem_.RunZeroQuests();
        if (UIGameController::HasInstance()) UIGameController::Instance()->ShowHUD();
    }
    // The start screen on the first arrival; on a reload the curtain, which would otherwise stay shut.
    const Core* core = TheCore();
    if (!core) return;
    if (IStartScreen* screen = core->Service<IStartScreen>(); screen && screen->Close()) return;
    if (ISceneLoader* loader = core->Service<ISceneLoader>()) loader->CloseLoadingWindow(false);
}

void LocationController::LoadNavigationPointsToScene() {
    const std::shared_ptr<Engine::Prefab> points = ResourceManager::GetNavigationPoints();
    if (!points) {
        Engine::Debug::LogError(
            "The waypoints Navigations/Waypoints are missing; no character stands at a point");
        return;
    }
    const Engine::Transform& placed = points->Instantiate()->transform();
    for (int i = 0; i < placed.childCount(); ++i) {
        const Engine::GameObject& point = placed.GetChild(i)->gameObject();
        waypoints[point.name()] = point.transform().position();
    }
}

void LocationController::ReadConfig() {
    const Core* core = TheCore();
    _buildingSettingsController = core ? core->BuildingSettingsController() : nullptr;
    Locations* root = Root();
    if (!_buildingSettingsController || !_buildingSettingsController->bs || !root) return;
    for (const auto& entry : _buildingSettingsController->bs->building) {
        auto found = root->bgoDict.find(entry.name);
        if (found != root->bgoDict.end() && found->second)
            found->second->ReadFromBuildingData(entry);
        else
            Engine::Debug::LogError("Building is remove or check " + entry.name + " in location prefab");
    }
}

void LocationController::ApplyUserProgress(const std::vector<BuildingData::SBuilding>& buildings) {
    for (const BuildingData::SBuilding& entry : buildings) {
        BuildingGameObject* building = Locations::FindBuildingByName(entry.Name);
        if (!building) continue;
        if (!building->GetBuildingSkinById(entry.CurSkin)) {
            Engine::Debug::LogError("Saved building " + entry.Name + " has no skin " +
                                    std::to_string(entry.CurSkin) + "; its entry is skipped");
            continue;
        }
        for (SkinObject* skin : building->GetBuildingSkins())
            if (std::find(entry.Skins.begin(), entry.Skins.end(), skin->id) != entry.Skins.end())
                if (BuildingSkinOption* option = skin->data.GetSkinOption()) option->Purchased = true;
        building->SetInitialSkin(entry.CurSkin);
    }
    if (Locations* root = Root()) root->InitAllBuildings();
}

void LocationController::UpdateBuildings() {
    ::StorageController* storage = Storage();
    Locations* root = Root();
    if (!storage || !root) return;
    auto& saved = storage->LocalSaves()->Block<BuildingData>().buildings;
    for (const auto& [name, building] : root->bgoDict) {
        if (!building) continue;
        const SkinObject* current = building->GetCurrentBuildingSkin();
        if (!current || current->id <= 0) continue;
        BuildingData::SBuilding entry{building->buildingName, current->id, {}};
        for (const SkinObject& skin : building->_skinsList) {
            const BuildingSkinOption* option = skin.data.GetSkinOption();
            if (skin.id >= 1 && (!option || option->Purchased)) entry.Skins.push_back(skin.id);
        }
        std::erase_if(saved, [&entry](const BuildingData::SBuilding& old) { return old.Name == entry.Name; });
        saved.push_back(std::move(entry));
    }
}

void LocationController::ProgressBuilding(const std::string& buildingName, int skinId) {
    Locations* root = Root();
    if (!root) return;
    if (auto found = root->bgoDict.find(buildingName); found != root->bgoDict.end() && found->second)
        found->second->ChangeSkin(skinId, false);
}

void LocationController::RepairSave() {
    try {
        QuestsRepair(questSystem_).Repair();
        if (::StorageController* storage = Storage()) storage->LocalSaves()->Block<QuestData>().Update();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(std::runtime_error(std::string("Error in repaire save: ") + e.what()));
    }
}

void LocationController::AddAnimationObject(AnimationObject& animationObject) {
    const auto same = [&animationObject](const Engine::Ref<AnimationObject>& held) {
        return held.Get() == &animationObject;
    };
    if (std::erase_if(_animationObjects, same) > 0)
        Engine::Debug::LogError("This object already present in dictionary _animationObjects. ObjectName: " +
                                animationObject.ObjectName);
    _animationObjects.emplace_back(&animationObject);
}

std::optional<std::vector<AnimationObject*>> LocationController::GetAnimationObjectByName(
    const std::string& objName) const {
    if (objName.empty()) return std::nullopt;
    std::vector<AnimationObject*> found;
    for (const auto& prop : _animationObjects)
        if (prop && prop->ObjectName == objName) found.push_back(prop.Get());
    return found;
}

::StorageController* LocationController::Storage() const {
    if (_storage) return _storage;
    const Core* core = TheCore();
    return core ? core->StorageController() : nullptr;
}

Locations* LocationController::Root() const {
    return _locations ? _locations : Locations::Instance();
}

BuildingGameObject* LocationController::GetBuildingObjectByName(const std::string& name) const {
    Locations* root = Root();
    BuildingGameObject* building = nullptr;
    if (root)
        if (auto found = root->bgoDict.find(name); found != root->bgoDict.end())
            building = found->second.Get();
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
