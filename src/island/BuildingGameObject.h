#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// One island building with its skin stages, one object per stage.
class BuildingGameObject : public Engine::Component {
public:
    enum class BuildingType : std::int32_t { Customizable = 0, Progressable = 1 };

    // Shows the stage of that id alone; no price, no save.
    void SetSkinFromRepair(int skinId) {
        currentSkinId = skinId;
        for (auto& [id, stage] : skinStages)
            if (stage) stage->SetActive(id == skinId);
    }

    std::string buildingName;
    BuildingType buildingType = BuildingType::Progressable;
    // The stage shown.
    int currentSkinId = 0;
    std::vector<std::pair<int, Engine::Ref<Engine::GameObject>>> skinStages;
};
