#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/QuestSystem.h"
#include "story/QuestsDatabase.h"

class LocationController;
class StorageController;

// Brings a stored save back in line with the story when the island starts: available quests of earlier
// locations and days are completed, buildings show the stages their quests call for, and characters that
// completed quests brought are placed. It works on the live island; the next local save records it, except
// the characters it adds, which go into the save's character list at once.
class RepairSaveManager {
public:
    // Reads the current chapter and day, advancing to the next chapter when the current one is finished.
    RepairSaveManager(Assets::Scripts::Quests::QuestSystem& questSystem, LocationController& location,
                      StorageController& storage,
                      std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> database);

    // An error on the way is logged and ends the repair there; what was changed before it stays.
    void RepairSave();

    int locationIndex = 0;
    int currentDayId = 0;

private:
    void RepairQuests();
    void CompleteQuest(Assets::Scripts::Quests::Quest& quest);
    void RepairSaveByQuestInfo();
    void RepairBuildings(const Assets::Scripts::Quests::QuestInfo& info, bool availableStages);
    void RepairCharacters();
    // The quest of that id; logged and none when the quest system does not know it.
    Assets::Scripts::Quests::Quest* KnownQuest(const std::string& id) const;

    Assets::Scripts::Quests::QuestSystem& _questSystem;
    LocationController& _location;
    StorageController& _storage;
    std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> questsDatabase;
    std::vector<Assets::Scripts::Quests::CharacterQuest> characterQuests;
    const std::vector<std::string> _marketNames{"L5_Shop_1", "L5_Shop_2", "L5_Shop_3", "L5_Shop_4"};
};
