#pragma once

#include <map>
#include <memory>
#include <string>

#include "story/ActionManager.h"

// An island character; for now only its name.
class BaseCharacter {
public:
    std::string characterName;
};

// The island model; for now the cut-scene state that Core reads, the characters' switch and the save
// repair's entry point.
class LocationController {
public:
    LocationController() : actionManager_(std::make_unique<::ActionManager>()) {}

    ::ActionManager* ActionManager() const { return actionManager_.get(); }

    // Repairs the quest states against the current chapter and day; there are no quests yet.
    void RepairSave() {}

    // Pauses the characters while a level is shown, and lets them go again.
    void DisableCharacters() { charactersEnabled = false; }
    void EnableCharacters() { charactersEnabled = true; }
    // The island's characters by name (the live map).
    std::map<std::string, BaseCharacter>& GetAllCharacters() { return characters_; }

    // A quest's cut-scene runs on the island.
    bool IsQuestRun = false;
    bool charactersEnabled = true;

private:
    std::unique_ptr<::ActionManager> actionManager_;
    std::map<std::string, BaseCharacter> characters_;
};
