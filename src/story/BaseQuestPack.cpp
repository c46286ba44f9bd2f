/*
 * Holds a pack's quests, sorts them into groups, answers which are open or done, and drives them.
 * AddQuest fills both lists; the queries work out their answer on every call and keep no result,
 * so nothing here needs refreshing when a quest's Status changes. RunZeroQuests and Update walk
 * the quests by position and leave the change of state to the quest itself.
 */
#include "story/BaseQuestPack.h"

namespace Assets::Scripts::Quests {

namespace {

bool Offered(const Quest& quest) {
    return quest.Status == Quest::State::Available || quest.Status == Quest::State::Building;
}

}  // namespace

bool BaseQuestPack::AddQuest(std::unique_ptr<Quest> quest) {
    // Taken before the move: the quest stays at its place on the heap when the list takes over the
    // pointer, so the reference still serves for the group lookup below.
    Quest& added = *quest;
    if (!Quests.Add(added.Id, std::move(quest))) return false;
    QuestGroup* group = QuestGroups.Find(added.GroupId);
    if (!group) {
        QuestGroups.Add(added.GroupId, std::make_unique<QuestGroup>(added.GroupId, added.QuestPack));
        group = QuestGroups.Find(added.GroupId);
    }
    group->AddQuest(added);
    return true;
}

std::vector<QuestGroup*> BaseQuestPack::GetAvailableQuestGroups() const {
    std::vector<QuestGroup*> groups;
    for (const auto& [id, group] : QuestGroups)
        if (group->GetAvalailableQuest()) groups.push_back(group.get());
    return groups;
}

std::vector<QuestGroup*> BaseQuestPack::GetCompletedQuestGroups() const {
    std::vector<QuestGroup*> groups;
    for (const auto& [id, group] : QuestGroups)
        if (!group->GetAvalailableQuest()) groups.push_back(group.get());
    return groups;
}

std::vector<Quest*> BaseQuestPack::GetAvailableQuests() const {
    std::vector<Quest*> quests;
    for (const auto& [id, quest] : Quests)
        if (Offered(*quest)) quests.push_back(quest.get());
    return quests;
}

int BaseQuestPack::GetAvailableQuestsCount() const {
    return static_cast<int>(GetAvailableQuests().size());
}

std::vector<Quest*> BaseQuestPack::GetCompletedQuests() const {
    std::vector<Quest*> quests;
    for (const auto& [id, quest] : Quests)
        if (quest->Status == Quest::State::Complete) quests.push_back(quest.get());
    return quests;
}

// By position: the operations nest (a start completes, advances the day and starts the next day's quests),
// and none of them changes the number of a pack's quests.
void BaseQuestPack::RunZeroQuests() {
    // Status is read when a quest's turn comes. If starting position 0 makes an Autostart quest at
    // position 2 Available, this same pass starts it; one made Available at an earlier position
    // waits for the next call.
    for (std::size_t i = 0; i < Quests.size(); ++i) {
        Quest& quest = *Quests[i].second;
        if (quest.Status == Quest::State::Available && quest.Autostart) quest.Start();
    }
}

void BaseQuestPack::Update() {
    for (std::size_t i = 0; i < Quests.size(); ++i) {
        Quest& quest = *Quests[i].second;
        if (quest.Status == Quest::State::Building) quest.Update();
    }
}

}  // namespace Assets::Scripts::Quests
