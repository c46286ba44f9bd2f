/*
 * Passes quest starts and updates on to the current day, and advances through consecutive day ids
 * until none follows and the quest system takes over.
 */
#include "story/Chapter.h"

#include "story/QuestSystem.h"

namespace Assets::Scripts::Quests {

void Chapter::RunZeroQuests() {
    if (Day* day = GetCurrentDay()) day->RunZeroQuests();
}

void Chapter::Update() {
    if (Day* day = GetCurrentDay()) day->Update();
}

void Chapter::NextDay() {
    if (Days.Contains(CurrentDayId + 1)) {
        ++CurrentDayId;
        RunZeroQuests();
    } else if (owner_) {
        owner_->NextChapter();
    }
}

}  // namespace Assets::Scripts::Quests
