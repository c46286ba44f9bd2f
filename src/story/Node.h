#pragma once

#include <memory>
#include <string>

#include "engine/JsonRecord.h"

class ActionStage;

namespace Assets::Scripts::Quests {
class Quest;
}

namespace Assets::Scripts::Cutscene {

// The graph editor's menu group of a node class; no effect at run time.
struct NodeGroupAttribute {
    struct GroupConstants {
        static constexpr const char* CHARACTER = "Character";
        static constexpr const char* CUT_SCENE = "CutScene";
        static constexpr const char* MOVE = "Move";
        static constexpr const char* BUILDING = "Building";
        static constexpr const char* FUE = "Fue";
        static constexpr const char* CAMERA = "Camera";
        static constexpr const char* OTHER = "Other";
        static constexpr const char* MATCH3 = "Match3";
        static constexpr const char* QUESTS = "Quest";
        static constexpr const char* TOOLTIPS = "Tooltips";
        static constexpr const char* ANALYTICS = "Analytics";
        static constexpr const char* VFX = "VFX";
    };
    struct BusinessGroupConstants {
        static constexpr const char* TIMED = "Timed";
        static constexpr const char* DAILY = "Daily";
    };

    // None: the class is offered outside the groups.
    const char* groupName = nullptr;
};

// What a list entry must be: a graph's action or condition, a hint prompt of the prompt list, or a gift of a
// gift pack.
enum class NodeKind { Action, Condition, Tooltip, Gift };

// Base of every graph element.
class Node {
public:
    virtual ~Node() = default;

    // A new element with the same authored fields, shared by nobody.
    virtual std::shared_ptr<Node> Clone() const;
    // The name the node's class is registered under (NodeRegistry).
    std::string ClassName() const;

    // The asset object's name.
    std::string name;
};

// Base of every action node.
class ActionNode : public Node {
public:
    static constexpr NodeKind kKind = NodeKind::Action;
    enum class State { Waiting = 0, Running = 1, RunningDetached = 2, Completed = 3 };

    // Sets RunningDetached when DoNotWaitForFinish is set, else Running.
    virtual void Start();
    // Sets Completed.
    virtual void Finish();
    // Sets Completed; logs "Action {0} finished forcefully" in debug mode.
    virtual void ForceFinish();
    virtual void Update() {}
    // Clears DoNotWaitForFinish and puts the node into the stage.
    virtual void Create(Quests::Quest* quest, ActionStage& stage);

    // The quest of the stage that holds the node; none when the stage is gone.
    Quests::Quest* ParentQuest() const;
    // An empty character name is asked of the stage's owner, which may write its character's name into it.
    void ResolveCharacterName(std::string& characterName) const;
    // Running or RunningDetached.
    bool isRunning() const {
        return CurrentState == State::Running || CurrentState == State::RunningDetached;
    }
    bool IsRunning() const { return CurrentState == State::Running; }
    bool IsCompleted() const { return CurrentState == State::Completed; }

    // Authored: the stage does not wait for the node, which leaves the queue once started.
    bool DoNotWaitForFinish = false;
    State CurrentState = State::Waiting;
    // The run-time stage that holds the node.
    std::weak_ptr<ActionStage> ParentStage;

    // The fields every action node class reads besides its own.
    struct Authored {
        std::string name;
        bool DoNotWaitForFinish = false;
        ENGINE_JSON_FIELDS(name, DoNotWaitForFinish)
    };
    Authored GetAuthored() const { return {name, DoNotWaitForFinish}; }
    void SetAuthored(const Authored& fields) {
        name = fields.name;
        DoNotWaitForFinish = fields.DoNotWaitForFinish;
    }
};

// An empty character name is asked of the stage's owner, which may write its character's name into it.
void ResolveOwnerName(const std::weak_ptr<ActionStage>& stage, std::string& characterName);

// Base of every condition node.
class ConditionNode : public Node {
public:
    static constexpr NodeKind kKind = NodeKind::Condition;

    // Evaluates the condition into _state; the base does nothing.
    virtual void Update() {}
    virtual bool GetState() const { return _state; }

    bool _state = false;
    std::weak_ptr<ActionStage> ParentStage;

    struct Authored {
        std::string name;
        ENGINE_JSON_FIELDS(name)
    };
    Authored GetAuthored() const { return {name}; }
    void SetAuthored(const Authored& fields) { name = fields.name; }
};

// Who plays a stage: the runner for quest stages, a character's AI for its idle stages.
class IActionOwner {
public:
    virtual ~IActionOwner() = default;
    // Writes the owner's character name into `characterName` and answers true; false when it has none.
    virtual bool TryRenameCharacterName(std::string& characterName) = 0;
};

}  // namespace Assets::Scripts::Cutscene
