#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bubble/field/LevelTaskObject.h"
#include "bubble/level/CallRecord.h"
#include "bubble/mechanics/Kite.h"
#include "engine/Event.h"
#include "engine/Json.h"

class FieldController;

namespace Bubble::Target {

// A level goal: counts the progress after each move and reports when it is reached.
class ITarget {
public:
    virtual ~ITarget() = default;
    // progress runs once the goal has counted a move; reached when the goal is complete.
    virtual void Init(std::function<void()> progress, std::function<void()> reached) = 0;
    virtual void UpdateProgress() = 0;
    virtual void Destroy() = 0;

    Engine::Event<> OnTargetReached;
};

// The goal of a kind until the level run brings the kind's own goal: it records what the field asks of it.
class RecordedTarget : public ITarget {
public:
    explicit RecordedTarget(TargetType type) : type_(type) {}
    void Init(std::function<void()> progress, std::function<void()> reached) override;
    void UpdateProgress() override { calls.Record("UpdateProgress"); }
    void Destroy() override { calls.Record("Destroy"); }
    TargetType Type() const { return type_; }

    std::function<void()> progressCallback;
    std::function<void()> reachedCallback;
    CallRecord<> calls;

private:
    TargetType type_;
};

// The goal of clearing the field: after each move the field moves first, then the goal is reached once no
// bubble is left.
class DestroyAllBubblesTarget : public ITarget {
public:
    explicit DestroyAllBubblesTarget(FieldController& field) : field_(&field) {}
    void Init(std::function<void()> progress, std::function<void()> reached) override;
    void UpdateProgress() override;
    void Destroy() override;

private:
    FieldController* field_;
    std::function<void()> progress_;
    std::function<void()> reached_;
};

// The turtle goal: the turtles to save, counted when the goal starts.
class TurtlesTarget : public RecordedTarget {
public:
    TurtlesTarget() : RecordedTarget(TargetType::Turtles) {}
    int goalValue = 0;
    // A saved turtle has reached the HUD: the saved count and the goal.
    Engine::Event<int, int> OnTurtlesCount;
};

// The kite goal with the level's kite.
class KiteTarget : public RecordedTarget {
public:
    KiteTarget() : RecordedTarget(TargetType::Kite) {}
    std::shared_ptr<Mechanics::Logic::Kite> kite = std::make_shared<Mechanics::Logic::Kite>();
};

}  // namespace Bubble::Target

// The level file's "target".
struct TargetData {
    std::string id;
    ENGINE_JSON_FIELDS(id)
};

// The level goal of the running level, made from the level file's goal name.
class TargetHandler {
public:
    // The goal named by data.id (a goal kind name, class "Bubble.Target." + name + "Target"); nullptr with a
    // logged error for a name that is no goal kind.
    static std::unique_ptr<TargetHandler> Create(FieldController& field, const TargetData& data);

    Bubble::Target::TargetType TargetType() const { return type_; }
    // Hands the progress callback to the goal, with a reached callback that marks the gun's goal complete,
    // makes the field not ready and raises the goal's OnTargetReached.
    void Init(std::function<void()> progress);
    // The goal counts the move; then, with the goal not complete, no move left and no booster pending, the
    // gun reports that it is out of moves.
    void UpdateTargetProgress();
    void Destroy();
    FieldController& Field() const { return *field_; }

    std::shared_ptr<Bubble::Target::ITarget> targetLogic;

private:
    TargetHandler(FieldController& field, Bubble::Target::TargetType type) : field_(&field), type_(type) {}

    FieldController* field_;
    Bubble::Target::TargetType type_;
};
