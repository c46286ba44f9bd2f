#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "story/Chapter.h"
#include "story/KeyedList.h"
#include "story/Quest.h"

namespace Assets::Scripts::Quests {

// A whole number of the quest file: decimal, white space around it and a leading "+" allowed; none for
// any other text.
std::optional<int> ParseInt(std::string_view value);
// A list of the quest file: split at every comma, entries exactly as written.
std::vector<std::string> SplitList(const std::string& value);

// A quest file that cannot be read; the message names the line, the chapter or quest and the attribute.
class QuestFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The island's story: chapters of days of quests, read from the quest file "quests.xml" of bundle
// "settings", with the lookups and the progression through days and chapters.
class QuestSystem {
public:
    virtual ~QuestSystem() { OnDisposed.RaiseAndClear(); }

    // Empties the model and reads the quest file; throws QuestFileError for a malformed one, leaving the
    // model empty.
    void Initialize();
    // Reads the quest file of bundle "settings"; a missing one is logged ("Problem loading XML"). True when
    // a chapter was read.
    bool ReadXml();
    // Reads a quest document into the model, all of it or, throwing QuestFileError, nothing.
    bool ReadXml(std::string_view text);
    // Empties the model and forgets the current chapter.
    virtual void Dispose();
    // Raised, once for each handler, before the model's chapters, days, groups and quests go (a new read, a
    // dispose, the end): what points at them lets them go, and subscribes again for the next model.
    Engine::Event<> OnDisposed;

    // None for an unknown id.
    Quest* GetQuestByName(const std::string& id) const { return AllQuests.Find(id); }
    // The same, logging an unknown id.
    Quest* GetQuest(const std::string& id) const;
    // The chapter of CurrentChaperId, remembered for the per-frame routine; none while there is no such
    // chapter.
    Chapter* GetCurrentChapter();
    // Makes the chapter numbered next current and starts its autostart quests; false when there is none.
    bool NextChapter();
    // Starts the current day's autostart quests that are Available.
    void RunZeroQuests();
    // At the end of every frame, the timer checks of the remembered chapter's current day; endless, so it
    // ends with its owner.
    Engine::Routine Update();
    // Counts each quest's predecessors (RequiredQuests); a quest that no quest names becomes Available.
    void UpdateQuestsRelations();

    KeyedList<std::string, std::unique_ptr<Chapter>> Chapters;
    // Every quest and every group, in file order.
    KeyedList<std::string, Quest*> AllQuests;
    KeyedList<std::string, QuestGroup*> AllQuestGroups;
    std::string CurrentChaperId;
    // The quest whose finish graph runs after it moved the story to another day; empty when none. A kill
    // before the graph's chest was granted leaves it unfinished in the file, and the next start plays the
    // graph again.
    std::string FinishingQuestId;
    // The finishing quest while it is not Complete; none otherwise.
    Quest* UnfinishedFinishingQuest() const;
    // The finish of `quest` no longer needs to play again: its chest is granted (or cannot be).
    void SettleFinish(const Quest& quest);

private:
    void CollectAllQuests();
    void CollectAllQuestGroups();

    Chapter* _currentChapter = nullptr;
};

}  // namespace Assets::Scripts::Quests
