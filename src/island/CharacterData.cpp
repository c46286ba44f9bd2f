#include "island/CharacterData.h"

#include <algorithm>
#include <utility>

#include "island/LocationController.h"
#include "island/Locations.h"

void CharacterData::AddCharactersInCache(const BaseCharacter& character) {
    auto found = std::find_if(сharacters.begin(), сharacters.end(), [&character](const SCharacter& record) {
        return record.CharacterName == character.characterName;
    });
    SCharacter fresh;
    SCharacter& record = found == сharacters.end() ? fresh : *found;
    record.CharacterName = character.characterName;
    record.PrefabName = character.prefabName;
    record.IdleEnabled = character.idleEnabled;
    record.Position = character.GetPosition();
    record.Rotation = character.GetRotation();
    if (Locations* island = Locations::Instance(); island && island->LC)
        if (BaseCharacter* live = island->LC->GetCharacterByName(character.characterName))
            live->SetSkin(record.skin.empty() ? "default" : record.skin);
    if (found == сharacters.end()) сharacters.push_back(std::move(fresh));
}
