/*
 * Moves a quest through its states and plays the cut-scene graph that belongs to each step on the
 * island's action manager. A predecessor's Start counts its followers down through MakeAvailable;
 * Start then leaves the quest Building or goes straight on to Complete, and Update ends a timed
 * build. Off the island there is no action manager, so states still change but no graph plays.
 */
#include "story/Quest.h"

#include <algorithm>

#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "island/BuildingGameObject.h"
#include "island/Locations.h"
#include "story/ActionManager.h"
#include "story/BaseQuestPack.h"
#include "story/Chapter.h"
#include "story/IslandLookup.h"
#include "story/QuestSystem.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Quests {

namespace {

using Cutscene::Island;

::ActionManager* Runner() {
    LocationController* island = Island();
    return island ? island->ActionManager() : nullptr;
}

// Loads the graph for the quest; `closing` appends the quest's closing marker. True when it started.
bool Play(const std::string& graph, Quest* quest, bool clear, bool closing) {
    ::ActionManager* runner = graph.empty() ? nullptr : Runner();
    // An empty name, no island and a graph that cannot be read all end here, before anything is
    // appended or started, so a caller can take false to mean that no cut-scene will follow.
    if (!runner || !runner->ReadFromScriptableObject(graph, quest, clear)) return false;
    if (closing) runner->AddQuestFinishFinalActions(quest);
    runner->DoStart();
    return true;
}

bool State(const Quest& quest, Quest::State a, Quest::State b) {
    return quest.Status == a || quest.Status == b;
}

}  // namespace

// Null for a quest without a day, chapter or owner; Start and Complete check for it and then leave
// followers and days alone.
QuestSystem* Quest::System() const {
    return ParentDay && ParentDay->ParentChapter ? ParentDay->ParentChapter->Owner() : nullptr;
}

int Quest::GetCurrentTimestamp() {
    return DateTimeUtils::GetCurrentTime();
}

void Quest::MarkComplete() {
    if (Status == State::Complete) return;
    Status = State::Complete;
    Engine::Debug::Log("[x] Quest >> " + Id + " completed");
}

void Quest::MakeAvailable(bool execute) {
    if (Status == State::Complete) return;
    // With two predecessors the first call takes the count from 2 to 1 and stops, the second
    // reaches 0 and opens the quest. A count that is already 0 opens it too.
    if (--RequiredQuests > 0) return;
    Status = State::Available;
    if (execute) Play(ActionsOnAvailable, this, false, false);
}

void Quest::Start() {
    // Only a start that plays its cut-scene keeps the quest run marked and hides the HUD's bottom: the
    // cut-scene's end clears them, and nothing would without one.
    LocationController* island = Island();
    // The earlier value is restored after a failed start, not plain false, so a run already under
    // way stays marked.
    const bool wasRun = island && island->IsQuestRun;
    if (island) island->IsQuestRun = true;
    InProgress = true;
    if (Play(ActionsOnStart, this, true, true)) {
        if (UIGameController::HasInstance()) UIGameController::Instance()->HideBottomElements();
    } else if (island) {
        island->IsQuestRun = wasRun;
    }
    // Followers open when the quest starts, not when it completes. Ids that resolve to no quest
    // are passed over; the day markers in the same list are acted on in Complete.
    if (QuestSystem* system = System())
        for (const std::string& id : QuestsOnFinish)
            if (Quest* follower = system->GetQuestByName(id)) follower->MakeAvailable(true);
    if (Duration != 0)
        Status = State::Building;
    else
        Complete();
}

void Quest::Complete() {
    // Cleared ahead of the status check, so even a call on a Complete quest disarms Update, which
    // ignores a quest with no building name.
    TimedBuilding.clear();
    if (Status == State::Complete) return;
    if (Autostart) MarkComplete();
    TimerActive = false;
    QuestSystem* system = System();
    bool nextDay = false;
    if (system) {
        // Each marker moves one day, so a list with two of them moves two; ordinary follower ids
        // do nothing here.
        for (const std::string& entry : QuestsOnFinish)
            if (entry.empty() || entry.find("NEXTDAY") != std::string::npos)
                if (Chapter* chapter = system->GetCurrentChapter()) {
                    chapter->NextDay();
                    nextDay = true;
                }
        system->RunZeroQuests();
    }
    // PlayFinish stands first so that the graph is queued with or without a day switch. The id is
    // kept only when both happened, and nextDay can be true only with a system, so the pointer is
    // valid here.
    if (PlayFinish() && nextDay) system->FinishingQuestId = Id;
}

bool Quest::PlayFinish() {
    return Play(ActionsOnFinish, this, true, true);
}

void Quest::StartTimer() {
    if (Duration == 0) {
        // Complete leaves a quest without Autostart unmarked, so MarkComplete closes it; for an
        // autostart quest the second call does nothing.
        Complete();
        MarkComplete();
        return;
    }
    TimerActive = true;
    if (BuildingGameObject* building = Locations::FindBuildingByName(TimedBuilding)) {
        building->StartTimedBuild(this);
        // An absolute time, which the save can carry between sessions: a Duration of 300 started
        // at 1000 ends at 1300.
        _endTime = GetCurrentTimestamp() + Duration;
    }
}

void Quest::RestartTimer(int endTime) {
    if (TimedBuilding.empty()) return;
    BuildingGameObject* building = Locations::FindBuildingByName(TimedBuilding);
    if (!building) return;
    _endTime = endTime;
    TimerActive = true;
    // At least 1, because 0 means no duration: Update would then never end the build. An end at
    // 1000 restored at 1600 gives -600, raised to 1, and the next check times it out.
    Duration = std::max(endTime - GetCurrentTimestamp(), 1);
    building->StartTimedBuild(this);
}

void Quest::Update() {
    // The end second itself still counts as building: an end at 1300 fires at 1301.
    if (!TimerActive || Duration == 0 || _endTime >= GetCurrentTimestamp() || TimedBuilding.empty()) return;
    BuildingGameObject* building = Locations::FindBuildingByName(TimedBuilding);
    // With no building left to handle the timeout, the quest is closed here.
    if (!building) {
        Complete();
        MarkComplete();
        return;
    }
    building->BuildTimerTimeout(false);
    TimerActive = false;
    Duration = 0;
}

int Quest::GetRemainingTime() {
    // `rt` keeps the raw difference: 20 seconds past the end it holds -20 while the result is 0.
    rt = _endTime - GetCurrentTimestamp();
    return std::max(rt, 0);
}

Quest* QuestGroup::GetAvalailableQuest() const {
    for (Quest* quest : _quests)
        if (State(*quest, Quest::State::Available, Quest::State::Building)) return quest;
    return nullptr;
}

Quest* QuestGroup::GetAvalailableEventsQuest() const {
    for (Quest* quest : _quests)
        if (quest->EventsQuest && !quest->Autostart &&
            State(*quest, Quest::State::Available, Quest::State::Building))
            return quest;
    return nullptr;
}

int QuestGroup::GetCompletedGuestsCount() const {
    return static_cast<int>(std::count_if(
        _quests.begin(), _quests.end(), [](const Quest* q) { return q->Status == Quest::State::Complete; }));
}

// A group without quests counts as completed, since 0 equals 0.
bool QuestGroup::GroupIsCompleted() const {
    return GetCompletedGuestsCount() == GetGuestsCount();
}

}  // namespace Assets::Scripts::Quests
