#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace Assets::Scripts::Quests {

// A building stage that a quest's state calls for.
struct QuestBuilding {
    std::string name;
    // The skin stage the building shows.
    int progressSkin = 0;
    // True for the stage shown while the quest is available, false for the one after it is complete.
    bool isAvailableBuilding = false;

    ENGINE_JSON_FIELDS(name, progressSkin, isAvailableBuilding)
};

struct QuestInfo {
    std::string id;
    std::vector<QuestBuilding> buildings;

    ENGINE_JSON_FIELDS(id, buildings)
};

// A character that a completed quest brings to the island.
struct CharacterQuest {
    std::string characterName;
    std::string prefabName;
    Engine::Vector3 position;
    bool applyStartDirection = false;
    int direction = 0;
    std::string questKey;
    // A named waypoint; empty to place the character at `position`.
    std::string pointName;

    ENGINE_JSON_FIELDS(characterName, prefabName, position, applyStartDirection, direction, questKey,
                       pointName)
};

// The settings asset "QuestsDatabase" of bundle "settings": what each quest's state means for the island.
struct QuestsDatabase : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "QuestsDatabase";

    std::vector<QuestInfo> quests;
    std::vector<std::string> needCharacters;
    std::vector<CharacterQuest> characterQuests;

    ENGINE_JSON_FIELDS(quests, needCharacters, characterQuests)
};

}  // namespace Assets::Scripts::Quests
