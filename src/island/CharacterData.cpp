#include "island/CharacterData.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "island/BaseCharacter.h"
#include "island/CharacterSkinManager.h"
#include "island/MainCharacterAI.h"
#include "island/SavedList.h"

namespace {

constexpr const char* kListKey = "\xD1\x81haracters";

}  // namespace

CharacterData CharacterData::Read(const Engine::Json& json) {
    CharacterData block;
    block.сharacters = ReadSavedList<SCharacter>(json, kListKey, "of characters", "characters", "character",
                                                 [](const SCharacter&, const std::string&) { return true; });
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
