#include "story/QuestSystem.h"

#include <utility>

namespace Assets::Scripts::Quests {

Day* Chapter::GetCurrentDay() const {
    if (CurrentDayId == 0) return nullptr;
    for (const auto& day : days_)
        if (day->Id == CurrentDayId) return day.get();
    return nullptr;
}

Day& Chapter::AddDay(int id) {
    auto day = std::make_unique<Day>();
    day->Id = id;
    day->ParentChapter = this;
    days_.push_back(std::move(day));
    return *days_.back();
}

Chapter& QuestSystem::AddChapter(const std::string& id, int number, int locationIndex) {
    auto chapter = std::make_unique<Chapter>();
    chapter->Id = id;
    chapter->Number = number;
    chapter->LocationIndex = locationIndex;
    chapters_.push_back(std::move(chapter));
    return *chapters_.back();
}

Quest& QuestSystem::AddQuest(const std::string& id, Day* day, QuestState status,
                             std::vector<std::string> questsOnFinish) {
    auto quest = std::make_unique<Quest>();
    quest->Id = id;
    quest->ParentDay = day;
    quest->Status = status;
    quest->QuestsOnFinish = std::move(questsOnFinish);
    Quest* added = quest.get();
    quests_.push_back(std::move(quest));
    order_.push_back(added);
    byId_[id] = added;
    return *added;
}

Chapter* QuestSystem::GetCurrentChapter() const {
    for (const auto& chapter : chapters_)
        if (chapter->Id == CurrentChaperId) return chapter.get();
    return nullptr;
}

Quest* QuestSystem::GetQuestByName(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool QuestSystem::NextChapter() {
    const Chapter* current = GetCurrentChapter();
    if (!current) return false;
    for (const auto& chapter : chapters_)
        if (chapter->Number == current->Number + 1) {
            CurrentChaperId = chapter->Id;
            return true;
        }
    return false;
}

}  // namespace Assets::Scripts::Quests
