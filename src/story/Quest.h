#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/model/QuestState.h"
#include "core/model/SoftCurrencyType.h"

namespace Assets::Scripts::Quests {

class Day;
class QuestSystem;

// One quest of the story: its followers, cut-scene graphs, price and build duration, and its state. A plain
// quest (made by other subsystems as the owner of a graph of no story quest) has none of these, stays Locked
// and reaches no quest system.
class Quest {
public:
    using State = ::QuestState;

    // Counts one predecessor off; with none left the quest becomes Available and, with `execute`, queues its
    // graph for that moment. A Complete quest is left alone.
    void MakeAvailable(bool execute);
    // Queues the start graph, opens the followers, then builds (with a duration) or completes at once.
    void Start();
    // Advances the story past the quest: its days, the autostart quests, its finish graph. Only an autostart
    // quest becomes Complete here; the other ones are completed by their graph.
    void Complete();
    // Queues the finish graph (again, at a start after a kill in it); true when it started.
    bool PlayFinish();
    // Becomes Complete, logged so the story's way shows in the log; nothing when it is Complete.
    void MarkComplete();
    // Starts the build timer on the building named by TimedBuilding; a quest without duration completes.
    void StartTimer();
    // Re-arms the timer to end at `endTime` (Unix seconds); nothing when TimedBuilding names no building.
    void RestartTimer(int endTime);
    // The timer check of a Building quest, once per frame.
    void Update();
    // The timer's end while the build has time left, else 0.
    int GetEndTime() const { return Duration != 0 ? _endTime : 0; }
    // Seconds until the timer's end (kept in `rt`), 0 once it has passed.
    int GetRemainingTime();
    const std::string& GetQuestIconName() const { return IconId; }
    static int GetCurrentTimestamp();

    std::string Id;
    // Its own id when the file names no group.
    std::string GroupId;
    int Condition = 0;
    std::vector<std::string> QuestsOnStart;
    // Follower ids; an entry holding "NEXTDAY", or an empty one, advances the story by a day instead.
    std::vector<std::string> QuestsOnFinish;
    // Quests not yet started that still list this one as a follower.
    int RequiredQuests = 0;
    std::string Title;
    std::string IconId;
    // Graph names; empty for none.
    std::string ActionsOnAvailable;
    std::string ActionsOnStart;
    std::string ActionsOnFinish;
    // Seconds, as read.
    int DurationTotal = 0;
    // Seconds still in force; 0 once the timer has run out.
    int Duration = 0;
    SoftCurrencyType PriceType = SoftCurrencyType::Runes;
    int PriceStars = 0;
    // Currency kind (SoftCurrencyType value) -> amount; empty for a free quest.
    std::map<int, int> PriceCurrency;
    State Status = State::Locked;
    Day* ParentDay = nullptr;
    // The building whose build timer belongs to the quest.
    std::string TimedBuilding;
    std::string SpeedupCharacter;
    bool TimerActive = false;
    bool Autostart = false;
    bool EventsQuest = false;
    std::string QuestLine;
    std::string QuestPack;
    bool InProgress = false;
    // The last GetRemainingTime.
    int rt = 0;

private:
    QuestSystem* System() const;

    // Unix seconds.
    int _endTime = 0;
};

// Quests that share one task card, in file order.
class QuestGroup {
public:
    QuestGroup(std::string groupId, std::string packId)
        : groupId_(std::move(groupId)), packId_(std::move(packId)) {}

    const std::string& GroupId() const { return groupId_; }
    const std::string& PackId() const { return packId_; }
    bool IsSingleQuestGroup() const { return _quests.size() == 1; }
    // The first member that is Available or Building; none when there is no such member.
    Quest* GetAvalailableQuest() const;
    // The first one that is also an events quest and not autostart.
    Quest* GetAvalailableEventsQuest() const;
    int GetGuestsCount() const { return static_cast<int>(_quests.size()); }
    int GetCompletedGuestsCount() const;
    bool GroupIsCompleted() const;
    void AddQuest(Quest& quest) { _quests.push_back(&quest); }
    const std::vector<Quest*>& Quests() const { return _quests; }

private:
    std::string groupId_;
    std::string packId_;
    std::vector<Quest*> _quests;
};

}  // namespace Assets::Scripts::Quests
