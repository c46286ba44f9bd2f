#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Assets::Scripts::Quests {
class Quest;
}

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

    // The quest whose build timer runs on the building.
    void StartTimedBuild(Assets::Scripts::Quests::Quest* quest) { Parent = quest; }
    // The quest's build timer has ended (or was skipped); nothing to show yet.
    void BuildTimerTimeout(bool /*timerSkipped*/) {}

    std::string buildingName;
    BuildingType buildingType = BuildingType::Progressable;
    // The stage shown.
    int currentSkinId = 0;
    std::vector<std::pair<int, Engine::Ref<Engine::GameObject>>> skinStages;
    // Held while the island's quest model lives.
    Assets::Scripts::Quests::Quest* Parent = nullptr;
};
