#pragma once

#include <string>

#include "engine/JsonRecord.h"

// What the journal shows of an island animal area: its name, description and picture, and its levels.
struct JournalAnimalArea {
    std::string Id;
    bool Unlocked = false;
    std::string UnlockedSprite;
    std::string LockedSprite;
    int MaxLevels = 0;
    int CurrentLevel = 0;

    ENGINE_JSON_FIELDS(Id, Unlocked, UnlockedSprite, LockedSprite, MaxLevels, CurrentLevel)

    const std::string& CurrentSpriteName() const { return Unlocked ? UnlockedSprite : LockedSprite; }
    // "AnimalArea.<Id>.Name" of the journal's sheet.
    std::string LocalizedName() const;
    // The name shown for an area not yet open to the player.
    std::string UnavailableName() const;
    // "AnimalArea.<Id>.Desc" of the journal's sheet.
    std::string LocalizedDescription() const;
};
