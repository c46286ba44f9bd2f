#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/JsonFwd.h"
#include "story/Node.h"

class ActionStage;

namespace Assets::Scripts::Cutscene {

// A graph that makes run-time stages: a quest graph or an idle graph.
class IStagesContainer {
public:
    virtual ~IStagesContainer() = default;
    // Appends the graph's stages to `stages`.
    virtual void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) = 0;
    // A new stage of the first entry of that name (case-sensitive); none, logged, when no entry has it.
    virtual std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) = 0;
};

// An entry of a graph that puts its nodes into a stage.
class IActionsContainer {
public:
    virtual ~IActionsContainer() = default;
    virtual void SetActions(ActionStage& stage) = 0;
};

// One stage of a quest graph.
class ActionStageNode : public Node, public IActionsContainer {
public:
    static constexpr std::string_view ClassName = "ActionStageNode";

    std::shared_ptr<Node> Clone() const override { return std::make_shared<ActionStageNode>(*this); }
    // Queues each node (empty entries skipped) as Waiting, in order.
    void SetActions(ActionStage& stage) override;

    // Disabled stages are left out when the graph is read.
    bool enable = true;
    std::string stageName = "stage";
    std::vector<std::shared_ptr<ActionNode>> action;
};

// One weighted entry of an idle graph.
class ActionIdleNode : public Node, public IActionsContainer {
public:
    static constexpr std::string_view ClassName = "ActionIdleNode";

    std::shared_ptr<Node> Clone() const override { return std::make_shared<ActionIdleNode>(*this); }
    // Adds the conditions and the nodes (empty entries skipped), in order; node states stay as they are.
    void SetActions(ActionStage& stage) override;

    std::string stageName = "idle";
    int weight = 1;
    std::vector<std::shared_ptr<ConditionNode>> condition;
    std::vector<std::shared_ptr<ActionNode>> action;
};

// A quest graph: stages played in order. Empty entries of `stage` are kept as none.
class QuestObject : public Engine::SettingsAsset, public IStagesContainer {
public:
    static constexpr std::string_view TypeName = "QuestObject";

    // One new stage per enabled entry, in order; the stages are not named.
    void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) override;
    // Looks at disabled entries too; the stage is named after the entry.
    std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) override;

    std::vector<std::shared_ptr<ActionStageNode>> stage;
};

// An idle graph: weighted entries a character's AI chooses among.
class IdleObject : public Engine::SettingsAsset, public IStagesContainer {
public:
    static constexpr std::string_view TypeName = "IdleObject";

    // One new stage per entry, in order, with the entry's name and weight.
    void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) override;
    std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) override;

    std::vector<std::shared_ptr<ActionIdleNode>> stage;
};

// The graph of that name in the folder of bundle "settings"; none without one, and when it cannot be read
// (logged). Cast it to the kind wanted.
std::shared_ptr<IStagesContainer> FindGraph(const std::string& folder, const std::string& name);

// Makes the graph kinds known to the asset reader and the story's node classes to the node registry. Graphs
// are asked for by their container interface, so this runs at start-up, before the first read.
void RegisterGraphAssets();
// The graph as its file holds it: "$type", the entries and their nodes' authored fields.
Engine::Json WriteGraph(const QuestObject& graph);
Engine::Json WriteGraph(const IdleObject& graph);

}  // namespace Assets::Scripts::Cutscene
