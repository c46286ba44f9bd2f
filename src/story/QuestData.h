#pragma once

#include <string>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// The island's quest progress: current chapter and day, and the quests that are building or complete.
class QuestData : public BaseData {
public:
    struct SQuest {
        std::string Name;  // quest id
        int State = 0;     // Locked 0, Available 1, Building 2, Complete 3

        ENGINE_JSON_FIELDS(Name, State)
    };

    // Copies the quest system's chapter, day and building or complete quests into the block (island only).
    void Update() override;
    // Pushes them back into the quest system (island only).
    void Apply() override;

    std::string currentChapter = "training";
    int currentDay = 1;
    std::vector<SQuest> quests;

    ENGINE_JSON_FIELDS(currentChapter, currentDay, quests)
};
