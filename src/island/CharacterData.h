#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonFwd.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"

class BaseCharacter;

// The island's characters in the save, one record per character name; the island and the save repair
// make, refresh and drop the records. The records are found by name through an index that every change of
// the list keeps.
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

    CharacterData() = default;
    explicit CharacterData(std::vector<SCharacter> records);

    // The live island's characters into their records (LocationController::SaveCharacters), while the
    // island exists.
    void Update() override;

    const std::vector<SCharacter>& Characters() const { return сharacters; }
    // The first record of the name, or nullptr.
    const SCharacter* Find(std::string_view name) const;

    // Reads what it can: a block of the wrong shape is read as empty and a record of the wrong shape is left
    // out, each logged.
    static CharacterData Read(const Engine::Json& json);

    // Records the live character's name, object name, idle flag and pose (a record of that name is updated,
    // else appended) and gives the character the record's skin, "default" when it has none; no file is
    // written.
    void AddCharactersInCache(BaseCharacter& character);
    // Drops the first record of the character's name.
    void RemoveCharacterFromCache(const BaseCharacter& character);
    // Refreshes record `index` from its live character: name, object name, idle flag, pose and animation.
    void SaveCharacter(std::size_t index, BaseCharacter& character);
    void Clear();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    void Reindex();

    // The first letter of this name (and of its key in the save) is the Cyrillic small letter es, U+0441.
    std::vector<SCharacter> сharacters;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> first_;  // a name's first record

public:
    ENGINE_JSON_FIELDS(сharacters)
};
