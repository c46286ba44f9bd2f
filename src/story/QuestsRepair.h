#pragma once

namespace Assets::Scripts::Quests {
class Quest;
class QuestSystem;
}  // namespace Assets::Scripts::Quests

// The quest part of the save repair: available quests of earlier locations and days are completed.
class QuestsRepair {
public:
    // Reads the current chapter and day, advancing to the next chapter when the current one is finished.
    explicit QuestsRepair(Assets::Scripts::Quests::QuestSystem& questSystem);

    // Throws std::runtime_error when the quest system has no current chapter.
    void RepairQuests();

    int locationIndex = 0;
    int currentDayId = 0;

private:
    void CompleteQuest(Assets::Scripts::Quests::Quest& quest);

    Assets::Scripts::Quests::QuestSystem& _questSystem;
};
