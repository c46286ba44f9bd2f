#pragma once

#include <optional>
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
        // While the quest's build timer runs: its building and its end (Unix seconds).
        std::optional<std::string> TimedBuilding = std::nullopt;
        std::optional<int> EndTime = std::nullopt;

        ENGINE_JSON_FIELDS(Name, State, TimedBuilding, EndTime)
    };

    // Copies the quest system's chapter, day and building or complete quests into the block (island only;
    // a quest system without quests leaves the block as it is).
    void Update() override;
    // Pushes them back into the quest system (island only; nothing for a quest system without quests).
    void Apply() override;
    // Re-arms the build timers the block holds, once the island's buildings are placed (island only).
    void RestartTimers() const;

    std::string currentChapter = "training";
    int currentDay = 1;
    std::vector<SQuest> quests;
    // The quest whose finish graph was under way past its day switch and had not granted its chest; left out
    // of the file when none (as in the files of earlier builds).
    std::optional<std::string> finishingQuest;

    ENGINE_JSON_FIELDS(currentChapter, currentDay, quests, finishingQuest)
};
