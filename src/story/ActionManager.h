#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "story/ActionStage.h"
#include "story/Node.h"
#include "story/Quest.h"

class StorageController;

namespace Assets::Scripts::Cutscene {
class QuestObject;
}

// The island's cut-scene runner: a queue of stages read from quest graphs, played one step per frame by its
// routine; when the queue runs dry it stops, tells its listeners and saves locally and to the server.
class ActionManager : public Assets::Scripts::Cutscene::IActionOwner {
public:
    using Quest = Assets::Scripts::Quests::Quest;
    using QuestObject = Assets::Scripts::Cutscene::QuestObject;
    static constexpr const char* kGraphFolder = "ActionsScriptableObjects";

    // Saves through this storage controller; without one, through Core's.
    explicit ActionManager(::StorageController* storage = nullptr) : storage_(storage) {}

    // Reads the quest graph into the queue (emptied first when `clear`), and names the quest and this runner
    // in every queued stage; false, logged, for an empty name, a missing graph or one of another kind.
    bool ReadFromScriptableObject(const std::string& graphName, Quest* parent, bool clear);
    bool ReadFromScriptableObject(const std::string& folder, const std::string& graphName, Quest* parent,
                                  bool clear);
    bool ReadFromScriptableObject(QuestObject& graph, Quest* parent, bool clear);
    // Reads the graph with a new plain quest as its parent, which the runner keeps until its queue is
    // dropped.
    bool ReadWithPlainQuest(const std::string& graphName, bool clear);
    // Reads the graph, then starts it when the read succeeded.
    bool PlayQuestObject(QuestObject& graph, Quest* parent, bool clear);
    // Appends a detached quest-completion marker to the last queued stage.
    void AddQuestFinishFinalActions(Quest* quest);
    // Appends the node to the last queued stage; nothing with an empty queue.
    void AddNodeAtFinish(std::shared_ptr<Assets::Scripts::Cutscene::ActionNode> node);
    // Starts the first stage and runs; an empty queue stops instead and gives false. A stage that never ran
    // and holds no nodes is dropped (logged) first.
    bool DoStart();
    // Empties the queue, raises OnQueueFinished, runs and clears OnFinishCallback, stops running (a run that
    // ends clears the island's quest-run flag) and saves locally, then to the server.
    bool Stop();
    // Force-finishes and drops the first stage, then starts the next or stops.
    void NextStage();
    // Force-finishes the first stage's nodes from the front up to the first of exactly that class.
    void FinishActionYetNotFoundType(const std::type_info& nodeClass);
    void Pause(bool paused) { _isPaused = paused; }
    bool IsPaused() const { return _isPaused; }
    // The runner loop: one step per frame while running and not paused; endless, so it ends with its owner.
    Engine::Routine Update();
    // The runner has no character to name.
    bool TryRenameCharacterName(std::string&) override { return false; }
    // Drops the queue.
    void Dispose();

    std::vector<std::shared_ptr<ActionStage>> StageQueue;
    // A cut-scene plays.
    bool IsRunning = false;

    // Raised by every Stop. Cleared with the application.
    static inline Engine::Event<> OnQueueFinished;
    // Run by the next Stop, then cleared. Cleared with the application.
    static inline std::function<void()> OnFinishCallback;

private:
    // One step of the loop.
    void Step();
    // Empties the queue; characters held by a stage that started and never stopped are noted.
    void DropQueue();
    ::StorageController* Storage() const;

    bool _isPaused = false;
    // A dropped quest stage still holds the characters.
    bool droppedHolding_ = false;
    ::StorageController* storage_;
    // The parents of graphs read for no story quest, held while their stages may be queued.
    std::vector<std::unique_ptr<Quest>> plainQuests_;
};
