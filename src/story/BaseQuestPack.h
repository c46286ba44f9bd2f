#pragma once

#include <memory>
#include <string>
#include <vector>

#include "journal/IJournalQuestPack.h"
#include "story/KeyedList.h"
#include "story/Quest.h"

namespace Assets::Scripts::Quests {

class Chapter;

// A set of quests with their groups, both in file order.
class BaseQuestPack : public IJournalQuestPack {
public:
    virtual ~BaseQuestPack() = default;

    // The pack id.
    virtual std::string GetTextId() const { return Id; }
    // Groups with a member that is Available or Building, in group order.
    virtual std::vector<QuestGroup*> GetAvailableQuestGroups() const;

    // Stores the quest under its id and appends it to its group, made on first sight; false, and nothing
    // stored, when the id is taken.
    bool AddQuest(std::unique_ptr<Quest> quest);

    // Available or Building.
    std::vector<Quest*> GetAvailableQuests() const;
    int GetAvailableQuestsCount() const;
    std::vector<Quest*> GetCompletedQuests() const;
    // Groups without a member that is Available or Building (those still all Locked included).
    std::vector<QuestGroup*> GetCompletedQuestGroups() const;
    int GetTotalQuestsCount() const override { return static_cast<int>(Quests.size()); }
    int GetCompletedQuestsCount() const override { return static_cast<int>(GetCompletedQuests().size()); }
    int GetDayIndex() const override { return 0; }

    // Starts every quest that is Available and Autostart, in file order.
    void RunZeroQuests();
    // The timer check of every Building quest, in file order.
    void Update();

    std::string Id;
    std::string Title;
    KeyedList<std::string, std::unique_ptr<Quest>> Quests;
    KeyedList<std::string, std::unique_ptr<QuestGroup>> QuestGroups;
};

// One day of a chapter.
class Day : public BaseQuestPack {
public:
    // The day's number as text.
    std::string GetTextId() const override { return std::to_string(Id); }
    int GetDayIndex() const override { return DayIndex; }

    // The position in the chapter, from 1.
    int Id = 0;
    Chapter* ParentChapter = nullptr;
    // The number the player sees.
    int DayIndex = 0;
};

}  // namespace Assets::Scripts::Quests
