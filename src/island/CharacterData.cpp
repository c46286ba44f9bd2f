#include "island/CharacterData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "island/BaseCharacter.h"
#include "island/CharacterSkinManager.h"
#include "island/MainCharacterAI.h"

namespace {

constexpr const char* kListKey = "\xD1\x81haracters";

}  // namespace

CharacterData CharacterData::Read(const Engine::Json& json) {
    CharacterData block;
    const auto list = json.is_object() ? json.find(kListKey) : json.end();
    if (!json.is_object() || (list != json.end() && !list->is_null() && !list->is_array())) {
        Engine::Debug::LogError(
            "The saved characters block is not an object with a list of characters; it is read as empty");
        return block;
    }
    if (list == json.end() || list->is_null()) return block;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string error;
        std::optional<SCharacter> record = Engine::FromJson<SCharacter>((*list)[i], &error);
        if (record)
            block.сharacters.push_back(std::move(*record));
        else
            Engine::Debug::LogError("Saved character " + std::to_string(i) + " cannot be read (" + error +
                                    "); it is left out");
    }
    return block;
}

void CharacterData::AddCharactersInCache(BaseCharacter& character) {
    auto found = std::find_if(сharacters.begin(), сharacters.end(), [&character](const SCharacter& record) {
        return record.CharacterName == character.characterName;
    });
    SCharacter fresh;
    SCharacter& record = found == сharacters.end() ? fresh : *found;
    record.CharacterName = character.characterName;
    record.PrefabName = character.gameObject().name();
    record.IdleEnabled = character.CharacterAI && character.CharacterAI->IsEnabled;
    record.Position = character.GetPosition();
    record.Rotation = character.GetRotation();
    character.SetSkin(record.skin.empty() ? CharacterSkinManager::DEFAULT_SKIN_NAME : record.skin);
    if (found == сharacters.end()) сharacters.push_back(std::move(fresh));
}

void CharacterData::RemoveCharacterFromCache(const BaseCharacter& character) {
    auto found = std::find_if(сharacters.begin(), сharacters.end(), [&character](const SCharacter& record) {
        return record.CharacterName == character.characterName;
    });
    if (found != сharacters.end()) сharacters.erase(found);
}
