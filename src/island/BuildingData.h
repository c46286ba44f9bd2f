#pragma once

#include <string>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonFwd.h"
#include "engine/JsonRecord.h"

// The island's building skins: for each building past its default skin, the skin it shows and those owned.
class BuildingData : public BaseData {
public:
    struct SBuilding {
        std::string Name;
        int CurSkin = 0;
        std::vector<int> Skins;  // skin ids the player owns

        ENGINE_JSON_FIELDS(Name, CurSkin, Skins)
    };

    // What a save holds of the block: an entry that is not a building record, or has no name, is logged and
    // left out, and a block that is no such record reads as empty (logged); the save stays readable.
    static BuildingData Read(const Engine::Json& json);

    // The live island's buildings past their default skin (LocationController::UpdateBuildings), while the
    // island exists.
    void Update() override;

    std::vector<SBuilding> buildings;

    ENGINE_JSON_FIELDS(buildings)
};
