#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/Node.h"

namespace Assets::Scripts::Quests {
class Quest;
}

// A run-time stage: the queue of action nodes it steps once per frame, and the conditions and weight of an
// idle stage. Nodes keep a weak link to their stage, so stages are always held by shared_ptr.
class ActionStage : public std::enable_shared_from_this<ActionStage> {
public:
    enum class StageType { Quest = 0, Character = 1, Final = 2 };
    using ActionNode = Assets::Scripts::Cutscene::ActionNode;
    using ConditionNode = Assets::Scripts::Cutscene::ConditionNode;

    // No nodes: false, and the stage stays neither running nor finished. Otherwise running; a quest stage
    // holds every island character that has an AI.
    bool Start();
    // One step of a running stage.
    void Update();
    // Finishes the running nodes, empties the queue and is finished; a quest stage lets the characters go.
    bool Stop();
    // Finish for the Running nodes, ForceFinish for the others, then an empty queue; the flags stay.
    void ForceFinish();
    // Every queued node back to Waiting.
    void Reset();
    // Reset, then a new stage of the same nodes (cloned when asked) and flags, name, owner and quest.
    std::shared_ptr<ActionStage> Duplicate(bool clone);
    // Duplicate with the conditions (cloned or shared the same way) and the weights.
    std::shared_ptr<ActionStage> DuplicateWithConditions(bool clone);
    // Idle weighting: false for a base weight of 0 or less, or when a condition fails (weight 0); the base
    // weight is capped at 10.
    bool UpdateConditions();

    // Holds every island character that has an AI: its walk stopped, locked waypoints open, AI paused,
    // animations reset.
    static void HoldCharacters();
    // Resumes the AIs (but those set to stay paused) and closes the locked waypoints again.
    static void ReleaseCharacters();

    std::vector<std::shared_ptr<ActionNode>> ActionQueue;
    std::vector<std::shared_ptr<ConditionNode>> Conditions;
    // Not owned.
    Assets::Scripts::Quests::Quest* ParentQuest = nullptr;
    Assets::Scripts::Cutscene::IActionOwner* ActionOwner = nullptr;
    bool IsRunning = false;
    bool IsFinished = false;
    std::string Name;
    StageType Owner = StageType::Quest;
    int BaseWeight = 0;
    int Weight = 0;
    // Where the stage was read from, for log lines: "graph <name>, stage <stageName>".
    std::string Origin;

private:
    void Adopt(ActionNode& node) { node.ParentStage = weak_from_this(); }
    // Runs the node's operation; an error out of it is logged with the node's class and the graph, and
    // the node is Completed.
    void Call(ActionNode& node, const char* operation, void (ActionNode::*op)());
};
