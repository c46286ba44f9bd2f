/*
 * Reads the saved buildings, leaving out nameless entries, and passes refresh requests on to the
 * live island.
 */
#include "island/BuildingData.h"

#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/SavedList.h"

BuildingData BuildingData::Read(const Engine::Json& json) {
    BuildingData block;
    block.buildings =
        ReadSavedList<SBuilding>(json, "buildings", "\"buildings\"", "buildings", "building",
                                 [](const SBuilding& entry, const std::string& where) {
                                     // True keeps the entry, false drops it from the list.
                                     if (!entry.Name.empty()) return true;
                                     Engine::Debug::LogError(where + " has no name; it is left out");
                                     return false;
                                 });
    return block;
}

void BuildingData::Update() {
    // Without an island or its LC nothing is called, and the buildings list stays as it was read.
    if (Locations* island = Locations::Instance(); island && island->LC) island->LC->UpdateBuildings();
}
