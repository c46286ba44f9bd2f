#pragma once

#include <memory>
#include <string>

#include "story/BaseQuestPack.h"
#include "story/KeyedList.h"

namespace Assets::Scripts::Quests {

class QuestSystem;

// A chapter of the main story: its days, on one island location.
class Chapter {
public:
    // The day of CurrentDayId; none when the id is 0 or names no day.
    Day* GetCurrentDay() const { return CurrentDayId == 0 ? nullptr : Days.Find(CurrentDayId); }
    // Forward to the current day; nothing without one.
    void RunZeroQuests();
    void Update();
    // Moves to the next day and starts its autostart quests; after the last day, to the next chapter.
    void NextDay();
    // The quest system that read the chapter.
    QuestSystem* Owner() const { return owner_; }

    std::string Id;
    std::string Title;
    KeyedList<int, std::unique_ptr<Day>> Days;
    // 1 after reading when the chapter has days, else 0.
    int CurrentDayId = 0;
    // The position among the file's chapters, from 1.
    int No = 0;
    int LocationIndex = 0;

private:
    friend class QuestSystem;
    QuestSystem* owner_ = nullptr;
};

}  // namespace Assets::Scripts::Quests
