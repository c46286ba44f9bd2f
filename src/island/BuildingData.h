#pragma once

#include <string>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// The island's building skins; written directly by the island.
class BuildingData : public BaseData {
public:
    struct SBuilding {
        std::string Name;
        int CurSkin = 0;
        std::vector<int> Skins;  // skin ids the player owns

        ENGINE_JSON_FIELDS(Name, CurSkin, Skins)
    };

    std::vector<SBuilding> buildings;

    ENGINE_JSON_FIELDS(buildings)
};
