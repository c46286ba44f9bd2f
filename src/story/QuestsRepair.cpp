/*
 * Brings quest states in line with the story's position. The constructor fixes a location index
 * and a day id, moving on to the next chapter first if the current one has no day left.
 * RepairQuests then compares the place of each Available quest with that pair: quests from before
 * it become Complete and may open their followers, while those of later locations or days stay as
 * they are.
 */
#include "story/QuestsRepair.h"

#include <stdexcept>

#include "story/QuestSystem.h"

using Assets::Scripts::Quests::Chapter;
using Assets::Scripts::Quests::Day;
using Assets::Scripts::Quests::Quest;

namespace {

constexpr const char* kRepairQuest = "L2D2Q1_RepairTownHall";

}  // namespace

QuestsRepair::QuestsRepair(Assets::Scripts::Quests::QuestSystem& questSystem) : _questSystem(questSystem) {
    Chapter* chapter = _questSystem.GetCurrentChapter();
    Day* day = chapter ? chapter->GetCurrentDay() : nullptr;
    // Both pointers are read again after the move, since they still describe the old chapter. If
    // NextChapter returns false, day stays null and currentDayId keeps its 0.
    if (chapter && !day && _questSystem.NextChapter()) {
        chapter = _questSystem.GetCurrentChapter();
        day = chapter ? chapter->GetCurrentDay() : nullptr;
    }
    if (chapter) locationIndex = chapter->LocationIndex;
    if (day) currentDayId = day->Id;
}

void QuestsRepair::RepairQuests() {
    if (!_questSystem.GetCurrentChapter()) throw std::runtime_error("RepairSave: no current chapter");
    const Quest* cutShort = _questSystem.UnfinishedFinishingQuest();
    for (const auto& [id, quest] : _questSystem.AllQuests) {
        if (quest->Status != Quest::State::Available || !quest->ParentDay || !quest->ParentDay->ParentChapter)
            continue;
        // Its finish was cut short and plays again at the start.
        if (quest == cutShort) continue;
        const Day& day = *quest->ParentDay;
        const int location = day.ParentChapter->LocationIndex;
        // Day ids are compared only within one location: with locationIndex 2, a quest of location
        // 1 completes whatever its day.
        if (location < locationIndex) {
            CompleteQuest(*quest);
            continue;
        }
        if (location != locationIndex) continue;
        if (day.Id < currentDayId) {
            CompleteQuest(*quest);
        } else if (day.Id == currentDayId && quest->Id == kRepairQuest) {
            // One Complete follower is enough to show that this quest was done; unlike
            // CompleteQuest, this branch opens no followers.
            for (const std::string& id : quest->QuestsOnFinish)
                if (const Quest* next = _questSystem.GetQuestByName(id);
                    next && next->Status == Quest::State::Complete) {
                    quest->Status = Quest::State::Complete;
                    break;
                }
        }
    }
}

// A follower opened here that comes later in AllQuests is still met by the loop in RepairQuests
// and judged by its own day.
void QuestsRepair::CompleteQuest(Quest& quest) {
    quest.Status = Quest::State::Complete;
    // Only a follower that is still locked opens: one that is under way or done keeps its state.
    for (const std::string& id : quest.QuestsOnFinish)
        if (Quest* next = _questSystem.GetQuestByName(id); next && next->Status == Quest::State::Locked)
            next->Status = Quest::State::Available;
}
