#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Assets::Scripts::Quests {

enum class QuestState : int { Locked = 0, Available = 1, Building = 2, Complete = 3 };

class Chapter;

// One day of a chapter.
class Day {
public:
    int Id = 0;
    Chapter* ParentChapter = nullptr;
};

// One quest; setting its status changes nothing else.
class Quest {
public:
    std::string Id;
    QuestState Status = QuestState::Locked;
    std::vector<std::string> QuestsOnStart;
    // The quests that follow this one.
    std::vector<std::string> QuestsOnFinish;
    Day* ParentDay = nullptr;
};

// A chapter of the story: its days, on one island location (numbered in story order).
class Chapter {
public:
    // The day of CurrentDayId; none when the id is 0 or names no day.
    Day* GetCurrentDay() const;
    Day& AddDay(int id);

    std::string Id;
    int Number = 0;
    int LocationIndex = 0;
    int CurrentDayId = 0;

private:
    std::vector<std::unique_ptr<Day>> days_;
};

// The island's quest engine: chapters with their days, and the quests by id in the order they were added.
class QuestSystem {
public:
    Chapter& AddChapter(const std::string& id, int number, int locationIndex);
    Quest& AddQuest(const std::string& id, Day* day, QuestState status,
                    std::vector<std::string> questsOnFinish = {});

    // The chapter of CurrentChaperId; none when there is no such chapter.
    Chapter* GetCurrentChapter() const;
    // None for an unknown id.
    Quest* GetQuestByName(const std::string& id) const;
    // Makes the chapter whose number follows the current one's current; false when there is none.
    bool NextChapter();
    const std::vector<Quest*>& AllQuests() const { return order_; }

    std::string CurrentChaperId;

private:
    std::vector<std::unique_ptr<Chapter>> chapters_;
    std::vector<std::unique_ptr<Quest>> quests_;
    std::vector<Quest*> order_;
    std::unordered_map<std::string, Quest*> byId_;
};

}  // namespace Assets::Scripts::Quests
