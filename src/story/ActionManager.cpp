/*
 * Plays cut-scenes from StageQueue. A read fills the queue from a graph, DoStart starts the front
 * stage, and the Update routine calls Step, which updates the running stages, erases one that has
 * finished and calls DoStart again. With an empty queue both Step and DoStart end in Stop, which
 * lets held characters go, calls the listeners and saves. Stages point at their parent quest
 * without owning it, so plainQuests_ has to live as long as the queue does.
 */
#include "story/ActionManager.h"

#include <algorithm>
#include <exception>

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "story/QuestObject.h"
#include "story/TrackQuestCompletedNode.h"

namespace {

using Assets::Scripts::Cutscene::ActionNode;

// Registered when the program starts; every use of the runner links this file.
[[maybe_unused]] const bool kResetsWithTheApplication =
    (Engine::Application::AddResetHandler("ActionManager",
                                          [] {
                                              // Both are static and outlive a runner, so without
                                              // this a listener or callback set before the reset
                                              // could still be called after it.
                                              ActionManager::OnQueueFinished.Clear();
                                              ActionManager::OnFinishCallback = nullptr;
                                          }),
     true);

}  // namespace

::StorageController* ActionManager::Storage() const {
    if (storage_) return storage_;
    return Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
}

bool ActionManager::ReadFromScriptableObject(const std::string& graphName, Quest* parent, bool clear) {
    return ReadFromScriptableObject(kGraphFolder, graphName, parent, clear);
}

bool ActionManager::ReadFromScriptableObject(const std::string& folder, const std::string& graphName,
                                             Quest* parent, bool clear) {
    if (graphName.empty()) return false;
    // A graph of another class turns null in the cast and is reported like a missing one. Either
    // way the old queue stays, since clearing comes after this test.
    const auto graph =
        std::dynamic_pointer_cast<QuestObject>(Assets::Scripts::Cutscene::FindGraph(folder, graphName));
    if (!graph) {
        Engine::Debug::LogError("Asset not found " + graphName);
        return false;
    }
    if (!ReadFromScriptableObject(*graph, parent, clear)) return false;
    if (parent && !parent->Id.empty())
        Engine::Debug::Log("[x] ActionManager >> " + graphName + " plays for quest " + parent->Id);
    return true;
}

bool ActionManager::ReadFromScriptableObject(QuestObject& graph, Quest* parent, bool clear) {
    try {
        if (clear) DropQueue();
        // The stages share the cached graph's nodes, which reading resets.
        graph.GetActionStages(StageQueue);
        // Goes over the whole queue, so with clear false the stages of earlier reads get the new
        // parent too.
        for (const auto& stage : StageQueue) {
            stage->ParentQuest = parent;
            stage->ActionOwner = this;
        }
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
        return false;
    }
}

bool ActionManager::ReadWithPlainQuest(const std::string& graphName, bool clear) {
    // Cleared here and not by the read below: DropQueue also empties plainQuests_ and would
    // destroy the new quest just before the stages receive its pointer.
    if (clear) DropQueue();
    Quest* parent = plainQuests_.emplace_back(std::make_unique<Quest>()).get();
    return ReadFromScriptableObject(graphName, parent, false);
}

bool ActionManager::PlayQuestObject(QuestObject& graph, Quest* parent, bool clear) {
    return ReadFromScriptableObject(graph, parent, clear) && DoStart();
}

void ActionManager::AddQuestFinishFinalActions(Quest*) {
    auto marker = std::make_shared<Assets::Scripts::Cutscene::TrackQuestCompletedNode>();
    marker->DoNotWaitForFinish = true;
    AddNodeAtFinish(std::move(marker));
}

void ActionManager::AddNodeAtFinish(std::shared_ptr<ActionNode> node) {
    if (StageQueue.empty() || !node) return;
    const auto& last = StageQueue.back();
    node->ParentStage = last;
    last->ActionQueue.push_back(std::move(node));
}

bool ActionManager::DoStart() {
    // A stage that never ran and holds no nodes would never start, so nothing would move it on.
    while (!StageQueue.empty()) {
        const auto& first = StageQueue.front();
        // Start gives false for a stage without nodes, but one that is already running or finished
        // is kept, so that Step can stop or erase it.
        if (first->Start() || first->IsRunning || first->IsFinished) break;
        Engine::Debug::LogWarning("Cut-scene " + first->Origin + " has no nodes; skipped");
        StageQueue.erase(StageQueue.begin());
    }
    if (StageQueue.empty()) {
        Stop();
        return false;
    }
    IsRunning = true;
    return true;
}

bool ActionManager::Stop() {
    DropQueue();
    // The flag may come from the drop above or from an earlier read with clear; resetting it makes
    // one release answer it.
    if (std::exchange(droppedHolding_, false)) ActionStage::ReleaseCharacters();
    if (!OnQueueFinished.Empty()) OnQueueFinished.Raise();
    // Taken out before the call, so a callback that sets a new one does not lose it, and a nested
    // Stop cannot run the old one again.
    if (auto callback = std::exchange(OnFinishCallback, nullptr)) callback();
    if (std::exchange(IsRunning, false)) {
        Engine::Debug::Log("[x] ActionManager >> the cut-scene queue is done");
        // No quest cut-scene runs any more: the island takes taps and the back key again.
        if (Locations* island = Locations::Instance(); island && island->LC) island->LC->IsQuestRun = false;
    }
    // Saving comes last, so it includes what the listeners and the callback have just changed.
    if (::StorageController* storage = Storage()) {
        storage->SaveAll();
        storage->SaveGlobal();
    }
    return true;
}

void ActionManager::NextStage() {
    if (!StageQueue.empty()) {
        const auto first = StageQueue.front();
        first->ForceFinish();
        // ForceFinish empties the stage but leaves its flags, so a running stage left in front
        // would be kept by DoStart and the next one would not start.
        StageQueue.erase(StageQueue.begin());
    }
    if (StageQueue.empty())
        Stop();
    else
        DoStart();
}

void ActionManager::FinishActionYetNotFoundType(const std::type_info& nodeClass) {
    if (StageQueue.empty()) return;
    // A copy, since finishing a node may change the stage's queue. With nodes of classes A, B, C
    // and nodeClass B, only A is force-finished; if no node has that exact class, all of them are.
    const auto nodes = StageQueue.front()->ActionQueue;
    for (const auto& node : nodes) {
        if (const auto& queued = *node; typeid(queued) == nodeClass) break;
        node->ForceFinish();
    }
}

void ActionManager::DropQueue() {
    for (const auto& stage : StageQueue)
        if (stage->Owner == ActionStage::StageType::Quest && stage->IsRunning) droppedHolding_ = true;
    // Stages go before the quests they point at. Their nodes are dropped without being finished.
    StageQueue.clear();
    plainQuests_.clear();
}

void ActionManager::Dispose() {
    StageQueue.clear();
    plainQuests_.clear();
}

void ActionManager::Step() {
    if (StageQueue.empty()) {
        Stop();
        return;
    }
    bool restart = false;
    for (size_t i = 0; i < StageQueue.size(); ++i) {
        const auto stage = StageQueue[i];
        if (stage->IsRunning) stage->Update();
        if (!stage->IsFinished) continue;
        // Searched again because the update may have shifted the queue. One finished stage is
        // erased per step; the stages behind it wait for the next step.
        const auto at = std::find(StageQueue.begin(), StageQueue.end(), stage);
        if (at != StageQueue.end()) StageQueue.erase(at);
        restart = true;
        break;
    }
    if (restart) DoStart();
}

Engine::Routine ActionManager::Update() {
    const auto ready = [this] { return IsRunning && !_isPaused; };
    for (;;) {
        co_await Engine::WaitUntil(ready);
        Step();
    }
}
