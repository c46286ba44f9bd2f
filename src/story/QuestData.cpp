/*
 * Carries the story's position between the live quest system and the saved block. Update takes the
 * snapshot; Apply writes it back and works out which quests are Available by opening the followers
 * of the saved ones. RestartTimers must come after Apply, since it skips quests that are not
 * Building. Off the island all three do nothing.
 */
#include "story/QuestData.h"

#include "engine/Log.h"
#include "island/Locations.h"
#include "story/QuestSystem.h"

using Assets::Scripts::Quests::Quest;
using Assets::Scripts::Quests::QuestSystem;

namespace {

// The island's quest system; none outside the island scene.
QuestSystem* IslandQuests() {
    Locations* island = Locations::Instance();
    return island && island->LC ? &island->LC->QuestSystem() : nullptr;
}

// Locked and Available need no record: Apply gets them back from the followers of the quests that
// have one.
bool Saved(Quest::State state) {
    return state == Quest::State::Building || state == Quest::State::Complete;
}

}  // namespace

void QuestData::Update() {
    QuestSystem* system = IslandQuests();
    if (!system || system->AllQuests.empty()) return;
    currentChapter = system->CurrentChaperId;
    if (const auto* chapter = system->GetCurrentChapter()) currentDay = chapter->CurrentDayId;
    const Quest* finishing = system->UnfinishedFinishingQuest();
    finishingQuest = finishing ? std::optional(finishing->Id) : std::nullopt;
    quests.clear();
    for (const auto& [id, quest] : system->AllQuests) {
        if (!Saved(quest->Status)) continue;
        SQuest& record = quests.emplace_back(SQuest{id, static_cast<int>(quest->Status)});
        // GetEndTime gives 0 once Duration is 0, so a build that has run out is saved without a
        // timer and RestartTimers passes over it.
        if (quest->TimerActive && quest->GetEndTime() != 0 && !quest->TimedBuilding.empty()) {
            record.TimedBuilding = quest->TimedBuilding;
            record.EndTime = quest->GetEndTime();
        }
    }
}

void QuestData::Apply() {
    QuestSystem* system = IslandQuests();
    if (!system || system->AllQuests.empty()) return;
    system->CurrentChaperId = currentChapter;
    if (auto* chapter = system->GetCurrentChapter()) chapter->CurrentDayId = currentDay;
    // Passing false restores the state without replaying the graph for it. A follower that waits
    // for two quests opens only if both are saved; with one it stays Locked.
    const auto open = [system](const std::vector<std::string>& followers) {
        for (const std::string& id : followers)
            if (Quest* follower = system->GetQuestByName(id)) follower->MakeAvailable(false);
    };
    for (const SQuest& record : quests) {
        Quest* quest = system->GetQuestByName(record.Name);
        if (!quest) continue;
        // Checked before the cast, so that no number outside the enum gets into Status.
        if (record.State < static_cast<int>(Quest::State::Locked) ||
            record.State > static_cast<int>(Quest::State::Complete)) {
            Engine::Debug::LogError("Saved quest " + record.Name + " has no quest state " +
                                    std::to_string(record.State) + "; left as read");
            continue;
        }
        quest->Status = static_cast<Quest::State>(record.State);
        if (!Saved(quest->Status)) continue;
        open(quest->QuestsOnStart);
        open(quest->QuestsOnFinish);
    }
    // With no saved id this also clears one left in the quest system.
    system->FinishingQuestId = finishingQuest.value_or("");
    Engine::Debug::Log("[x] QuestData >> the story goes on at chapter " + currentChapter + ", day " +
                       std::to_string(currentDay) +
                       ", quests done or building: " + std::to_string(quests.size()));
}

void QuestData::RestartTimers() const {
    QuestSystem* system = IslandQuests();
    if (!system) return;
    for (const SQuest& record : quests) {
        Quest* quest = system->GetQuestByName(record.Name);
        // Building and end time are needed together. The end is absolute, so time spent away from
        // the game counts towards the build.
        if (!quest || quest->Status != Quest::State::Building || !record.TimedBuilding || !record.EndTime)
            continue;
        quest->TimedBuilding = *record.TimedBuilding;
        quest->RestartTimer(*record.EndTime);
    }
}
