/*
 * Keeps the saved character records in a list, with a map from each name to the position of its
 * first record. Live characters are copied into records by Refresh, while the skin goes the other
 * way, from record to character. Any change of positions or names must be followed by an update of
 * the map, or Find returns the wrong record.
 */
#include "island/CharacterData.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "island/BaseCharacter.h"
#include "island/CharacterSkinManager.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/SavedList.h"

namespace {

// The escape ends at "h", which is no hex digit, so the key goes on with plain letters.
constexpr const char* kListKey = "\xD1\x81haracters";

// Leaves currentAnim and skin untouched, so a saved skin survives the update. Without an AI the
// idle flag is false.
void Refresh(CharacterData::SCharacter& record, BaseCharacter& character) {
    record.CharacterName = character.characterName;
    record.PrefabName = character.gameObject().name();
    record.IdleEnabled = character.CharacterAI && character.CharacterAI->IsEnabled;
    record.Position = character.GetPosition();
    record.Rotation = character.GetRotation();
}

}  // namespace

CharacterData::CharacterData(std::vector<SCharacter> records) : сharacters(std::move(records)) {
    Reindex();
}

const CharacterData::SCharacter* CharacterData::Find(std::string_view name) const {
    const auto found = first_.find(name);
    return found == first_.end() ? nullptr : &сharacters[found->second];
}

CharacterData CharacterData::Read(const Engine::Json& json) {
    return CharacterData(
        ReadSavedList<SCharacter>(json, kListKey, "of characters", "characters", "character",
                                  [](const SCharacter&, const std::string&) { return true; }));
}

void CharacterData::AddCharactersInCache(BaseCharacter& character) {
    // size() is read before the append: with 3 records a new name maps to 3, the slot emplace_back
    // then fills.
    const auto [found, added] = first_.try_emplace(character.characterName, сharacters.size());
    if (added) сharacters.emplace_back();
    SCharacter& record = сharacters[found->second];
    Refresh(record, character);
    character.SetSkin(record.skin.empty() ? CharacterSkinManager::DEFAULT_SKIN_NAME : record.skin);
}

void CharacterData::RemoveCharacterFromCache(const BaseCharacter& character) {
    const auto found = first_.find(character.characterName);
    if (found == first_.end()) return;
    сharacters.erase(сharacters.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing shifts the later records down; a second record of the same name now becomes the one
    // found.
    Reindex();
}

void CharacterData::SaveCharacter(std::size_t index, BaseCharacter& character) {
    SCharacter& record = сharacters.at(index);
    // Compared before Refresh overwrites the old name. An index out of range has already thrown in
    // at().
    const bool renamed = record.CharacterName != character.characterName;
    Refresh(record, character);
    record.currentAnim = character.currentAnim;
    if (renamed) Reindex();
}

void CharacterData::Clear() {
    сharacters.clear();
    first_.clear();
}

void CharacterData::Reindex() {
    first_.clear();
    // try_emplace keeps the earliest entry: names A, B, A give A 0 and B 1.
    for (std::size_t i = 0; i < сharacters.size(); ++i) first_.try_emplace(сharacters[i].CharacterName, i);
}

void CharacterData::Update() {
    if (Locations* island = Locations::Instance(); island && island->LC) island->LC->SaveCharacters();
}
