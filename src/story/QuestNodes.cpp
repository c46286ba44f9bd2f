/*
 * Runs the cut-scene nodes that deal with quests: action nodes work in Start and hand on with
 * Finish, condition nodes set `_state` in Update. Quests are looked up by id in the island's quest
 * system, so off the island none is found. Both completing nodes go through CompleteQuest and then
 * CloseQuestRun, which clears the run flag that Quest::Start and AddQuesNode set.
 * AddQuestNotificationNode can stay running after Start, until its cards call back.
 */
#include "story/QuestNodes.h"

#include <memory>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/Quest_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/LocationController.h"
#include "journal/JournalHudElements.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/ActionManager.h"
#include "story/IslandLookup.h"
#include "story/QuestObject.h"
#include "story/QuestSystem.h"
#include "story/UIQuestNotificationController.h"
#include "tutorial/FUEManager.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Cutscene {

namespace {

using Quests::Quest;

Quest* QuestNamed(const std::string& id) {
    LocationController* island = Island();
    return island ? island->QuestSystem().GetQuestByName(id) : nullptr;
}

// The quest event of both sinks, for the story's quests only; a passed quest reports the runes it cost.
void SendQuestAnalytics(const Quest& quest, bool passed) {
    if (!Core::HasInstance()) return;
    namespace QuestTaskActionIDs = Norvanes::Analytics::BackOfficeAnalytics::QuestTaskActionIDs;
    Norvanes::Analytics::EventQuestAnalytics(
        quest.Id, passed ? QuestTaskActionIDs::PASSED : QuestTaskActionIDs::AVAILABLE, quest.PriceStars);
}

// The card of the journal's tasks tab whose quest the player last paid for; none before.
UIJournalTaskElement* CurrentCard() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    UIQuestJournalWindow* journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
    return journal && journal->questJournal ? journal->questJournal->element.Get() : nullptr;
}

// Which open followers CompleteQuest reports. A follower with one predecessor still unstarted has
// RequiredQuests at 1: Every reports it, CountedDown does not.
enum class Followers { Every, CountedDown };

// The quest becomes Complete and is reported, with those of its followers that the story has and that are not
// Complete (all of them, or only those no other quest still waits for), and the tutorial step
// "quest_<stepId>_finish".
void CompleteQuest(Quest& quest, const std::string& stepId, Followers followers) {
    quest.MarkComplete();
    if (UIGameController::HasInstance())
        UIGameController::Instance()->FueArrowController().Callback_CompletedQuest(quest.Id);
    // Without Core only the progress entry and the reports are dropped; the quest is already
    // Complete by now.
    if (!Core::HasInstance()) return;
    if (ProgressData* progress = Core::Instance()->StorageController()->Progress())
        progress->Analytics_CurrentQuestIdRunning.clear();
    SendQuestAnalytics(quest, true);
    for (const std::string& id : quest.QuestsOnFinish) {
        if (id == "NEXTDAY") continue;
        // Quest::Start has already counted the followers down, so a count of 0 or less means that
        // no predecessor is still to be started. Ids that name no quest are dropped by the null
        // check.
        const Quest* follower = QuestNamed(id);
        // A late build's finish may come after its followers are done: those are not available again.
        if (follower && follower->Status != Quest::State::Complete &&
            (followers == Followers::Every || follower->RequiredQuests <= 0))
            SendQuestAnalytics(*follower, false);
    }
    Core::Instance()->AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent(stepId, "quest_",
                                                                                    "_finish");
}

// What ends a quest's run whether or not a quest was completed: the journal's badges, the run flag and the
// tutorials waiting for a save.
void CloseQuestRun() {
    if (UIGameController::HasInstance())
        if (UIJournalNotificationsController* badges =
                UIGameController::Instance()->journalNotificationsController.Get())
            badges->CheckNotifications();
    // Quest::Start leaves this flag set while its cut-scene plays; without the reset the island
    // would go on counting a quest as running.
    if (LocationController* island = Island()) island->IsQuestRun = false;
    if (FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager()) tutorial->SaveAllCompletedTutorials();
}

}  // namespace

void AddQuesNode::Start() {
    ActionNode::Start();
    LocationController* island = Island();
    ::ActionManager* runner = island ? island->ActionManager() : nullptr;
    if (runner) {
        // Checked before the read that replaces the cut-scene. The cast gives null for a missing
        // graph and for an asset of another type alike; the runner is then started again so that
        // the present queue continues.
        if (!std::dynamic_pointer_cast<QuestObject>(FindGraph(::ActionManager::kGraphFolder, questName))) {
            Engine::Debug::LogError("AddQuesNode: no graph " + questName + "; the cut-scene goes on");
            runner->DoStart();
        } else if (runner->ReadWithPlainQuest(questName, true)) {
            runner->DoStart();
            // Set only after a successful read, so a graph that never plays does not leave the
            // island marked as in a quest run.
            island->IsQuestRun = true;
        }
    }
    Finish();
}

void AddQuestNotificationNode::Start() {
    ActionNode::Start();
    // Quests already done are not new: a late build's finish may announce followers played meanwhile.
    std::vector<std::string> announced;
    // Only quests known to be Complete drop out: with "a" Complete and "b" not, just "b" is
    // announced. An id the story does not know is kept.
    for (const std::string& id : questNames)
        if (const Quest* quest = QuestNamed(id); !quest || quest->Status != Quest::State::Complete)
            announced.push_back(id);
    // Ends here only if the filter removed everything; a list authored empty goes on to the badge.
    if (announced.empty() && !questNames.empty()) {
        Finish();
        return;
    }
    // The progress flag and the badge come before the checks on the cards, so they are set even
    // when no card flies.
    if (Core::HasInstance())
        if (ProgressData* progress = Core::Instance()->StorageController()->Progress())
            progress->IsNewQueststAvailble = true;
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (hud && hud->journalNotificationsController)
        hud->journalNotificationsController->ShowNotificationByType(NotificationsNames::JournalButton, 100);
    const UIJournalTaskElement* card = CurrentCard();
    if (card && Core::HasInstance() &&
        card->questId == Core::Instance()->GameController()->GameSettings().maxQuestID) {
        Finish();
        return;
    }
    // Kept in the member because ForceFinish reads it to tell whether cards may be in flight.
    notController = hud ? hud->notController.Get() : nullptr;
    if (!notController) {
        Engine::Debug::LogError(
            "AddQuestNotificationNode: the HUD has no new-task cards; the tasks go unannounced");
        Finish();
        return;
    }
    // The node stays running until the cards call back. The guard ties that callback to `_batch`,
    // so one from a skipped batch cannot finish the node again.
    notController->Show(announced, _batch.Guard([this] { Finish(); }));
}

void AddQuestNotificationNode::Finish() {
    // Dropped before the base finishes, so a callback still pending from this batch is cut off.
    _batch = {};
    ActionNode::Finish();
}

void AddQuestNotificationNode::ForceFinish() {
    // Read before the base call, which may end the running state. Cards in flight only lose their
    // callback; otherwise Start runs, so that a node skipped before its turn still makes its
    // announcement.
    const bool flying = isRunning() && notController;
    ActionNode::ForceFinish();
    if (CameraController* camera = CameraController::Instance()) camera->ResetTargetTransform();
    if (flying)
        _batch = {};
    else
        Start();
}

void ChangeQuestStatusNode::Start() {
    ActionNode::Start();
    switch (_status) {
        case QuestStatus::Completed:
            if (Quest* quest = QuestNamed(_questName)) CompleteQuest(*quest, _questName, Followers::Every);
            // Runs even when the id names no quest, so a wrong id cannot leave the run flag set.
            CloseQuestRun();
            break;
        case QuestStatus::Available:
            // Only reports: the state itself is changed by Quest::MakeAvailable.
            if (const Quest* quest = QuestNamed(_questName)) SendQuestAnalytics(*quest, false);
            break;
        default:
            // A number outside the enum is logged and the node still finishes, so the cut-scene is
            // not held up.
            Engine::Debug::LogError("[EREOR] Unknown status: <" + std::to_string(static_cast<int>(_status)) +
                                    ">");
    }
    Finish();
}

void CompleteQuestNode::Start() {
    ActionNode::Start();
    // The quest comes from the journal card, not from the node's own data. Without a card, or for
    // an additional quest, nothing is completed but the run is still closed.
    if (const UIJournalTaskElement* card = CurrentCard(); card && !isAdditionalQuest)
        if (Quest* quest = QuestNamed(card->questId))
            CompleteQuest(*quest, quest->Id, Followers::CountedDown);
    CloseQuestRun();
    Finish();
}

void LatestAvailableQuestNode::Start() {
    ActionNode::Start();
    if (Core::HasInstance())
        if (ProgressData* progress = Core::Instance()->StorageController()->Progress())
            progress->LatestAvailableQuestID = QuestID;
    Finish();
}

void SetSkinByQuestNode::Start() {
    ActionNode::Start();
    // Entries apply in list order: if two finished quests dress the same character, the later
    // entry's skin stays.
    for (const SkinQuestData& entry : skinDatas) {
        const Quest* quest = QuestNamed(entry.questId);
        if (!quest || quest->Status != Quest::State::Complete) continue;
        if (BaseCharacter* character = FindCharacter(entry.characterName)) character->SetSkin(entry.skinName);
    }
    Finish();
}

void SetSkinByQuestNode::ForceFinish() {
    ActionNode::ForceFinish();
    // Applies the skins even if the node's turn never came; after a normal start it just sets them
    // again.
    Start();
}

void AvaliableQuestConditionNode::Update() {
    LocationController* island = Island();
    Quests::Chapter* chapter = island ? island->QuestSystem().GetCurrentChapter() : nullptr;
    const Quests::Day* day = chapter ? chapter->GetCurrentDay() : nullptr;
    // Searches the current day only, so a quest open on another day gives false, as does one
    // already Complete.
    const Quest* quest = day ? day->Quests.Find(NextQuestName) : nullptr;
    _state = quest && (quest->Status == Quest::State::Available || quest->Status == Quest::State::Building);
}

void BubbleLevelConditionNode::Update() {
    // Without Core the last `_state` stands.
    if (!Core::HasInstance()) return;
    const int level = Core::Instance()->GameController()->GetBubblesLevel();
    // At level 12 with LevelCount 10, Greater holds while Equal and Less do not.
    switch (_CompareType) {
        case CompareType::Greater:
            _state = level > LevelCount;
            break;
        case CompareType::Equal:
            _state = level == LevelCount;
            break;
        case CompareType::Less:
            _state = level < LevelCount;
            break;
    }
}

void CompleteQuestConditionNode::Update() {
    quest = QuestNamed(QuestName);
    if (!quest) {
        // True whatever isComplete asks for, so a graph that waits on an absent quest is not
        // blocked; this also applies off the island.
        _state = true;
        return;
    }
    res = quest->Status == Quest::State::Complete;
    // Equality lets one node test both ways: a Building quest gives `res` false, which satisfies
    // isComplete false and fails isComplete true.
    _state = res == isComplete;
}

}  // namespace Assets::Scripts::Cutscene
