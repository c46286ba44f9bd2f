/*
 * Starts and ends the island. Awake gathers the locations; Init builds the table of buildings,
 * makes the model, starts it and then runs its two update routines. The static lookups go through
 * the live root, so they answer none or false without one.
 */
#include "island/Locations.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "island/BirdsController.h"
#include "island/BuildingGameObject.h"
#include "island/Location.h"
#include "island/LocationController.h"

void Locations::Awake() {
    for (Location* location : gameObject().GetComponentsInChildren<Location>(true))
        locs.emplace_back(location);
}

void Locations::Init() {
    if (instance_) {
        Engine::Debug::Log("Surprise mothfff");
        return;
    }
    // The root and its building table are in place before the model starts, because the static
    // lookups go through Instance().
    instance_ = this;
    CacheBuildingsGO();
    const Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    LC = std::make_unique<LocationController>(core ? core->StorageController() : nullptr,
                                              core ? core->AssetBundlesLoader() : nullptr, this);
    // LC is already stored when its Init runs, so code called from there can reach the model
    // through the root.
    LC->Init();
    if (exterior) exterior->LoadExteriorSprites();
    if (_birdsController) _birdsController->Init();
    StartRoutine(LC->ActionManager()->Update(), "ActionManager");
    StartRoutine(LC->QuestSystem().Update(), "QuestSystem");
}

void Locations::CacheBuildingsGO() {
    bgoDict.clear();
    for (const auto& location : locs) {
        if (!location) continue;
        for (const auto& building : location->buildings) {
            if (!building) continue;
            if (!bgoDict.emplace(building->buildingName, building).second)
                Engine::Debug::LogError("Building name " + building->buildingName +
                                        " is taken by another building; the second one is left out");
        }
    }
}

BuildingGameObject* Locations::FindBuildingByName(const std::string& buildingName) {
    Locations* island = Instance();
    BuildingGameObject* building = nullptr;
    if (island)
        if (auto found = island->bgoDict.find(buildingName); found != island->bgoDict.end())
            building = found->second.Get();
    // No live root, an unknown name and an empty reference all end here with null.
    if (!building) Engine::Debug::Log("buildingName " + buildingName);
    return building;
}

bool Locations::CutSceneRuns() {
    const Locations* island = Instance();
    return island && island->LC && island->LC->ActionManager()->IsRunning;
}

void Locations::InitAllBuildings() {
    for (const auto& [name, building] : bgoDict)
        if (building) building->GetCurrentBuildingSkin();
}

void Locations::OnDestroy() {
    // Dispose runs while LC and the live root are still set, so lookups made during it still find
    // the island.
    if (LC) LC->Dispose();
    LC.reset();
    // A root whose Init returned early is not the live one and must not clear it.
    if (instance_ == this) instance_.Reset();
    StopAllRoutines();
}
