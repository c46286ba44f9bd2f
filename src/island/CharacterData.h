#pragma once

#include <string>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"

class BaseCharacter;

// The island's characters; written directly by the island and the save repair.
class CharacterData : public BaseData {
public:
    struct SCharacter {
        std::string CharacterName;
        std::string PrefabName;
        bool IdleEnabled = false;
        Engine::Vector3 Position;
        Engine::Vector3 Rotation;  // Euler angles
        std::string currentAnim = "idle";
        std::string skin;  // empty: the skin "default"

        ENGINE_JSON_FIELDS(CharacterName, PrefabName, IdleEnabled, Position, Rotation, currentAnim, skin)
    };

    // The first letter of this name (and of its key in the save) is the Cyrillic small letter es, U+0441.
    std::vector<SCharacter> сharacters;

    // Records the character (a record of that name is updated, else added) and gives the island's live
    // character the record's skin; no file is written.
    void AddCharactersInCache(const BaseCharacter& character);

    ENGINE_JSON_FIELDS(сharacters)
};
