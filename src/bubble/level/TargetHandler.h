#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bubble/field/TargetData.h"
#include "bubble/mechanics/Kite.h"
#include "core/content/LevelTaskObject.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FieldController;

namespace Bubble::Target {

// A level goal: counts the progress after each move and raises OnTargetReached when it is met.
class ITarget {
public:
    virtual ~ITarget() = default;
    // progress runs once the goal has counted a move; reached, when given, joins OnTargetReached.
    virtual void Init(FieldController& FC, std::function<void()> OnTargetProgressUpdated,
                      std::function<void()> OnTargetReached) = 0;
    virtual void UpdateTargetProgress() = 0;
    virtual void Destroy() = 0;

    Engine::Event<> OnTargetReached;

protected:
    void AddReached(std::function<void()> reached);
};

// Clear the field: reached once no bubble is left.
class DestroyAllBubblesTarget : public ITarget {
public:
    void Init(FieldController& FC, std::function<void()> progress, std::function<void()> reached) override;
    void UpdateTargetProgress() override;
    void Destroy() override { OnTargetProgressUpdated = nullptr; }

    // The bubbles left.
    Engine::Event<int> OnBubblesCountLeft;
    std::function<void()> OnTargetProgressUpdated;
    FieldController* FC = nullptr;
    int GoalValue = 0;

private:
    // Falling cells keep their slots until they are gone; only the live ones still count.
    int BubblesLeft() const;
};

// Bring down every turtle of the level.
class TurtlesTarget : public ITarget {
public:
    void Init(FieldController& FC, std::function<void()> progress, std::function<void()> reached) override;
    void UpdateTargetProgress() override;
    void Destroy() override {}
    // With every turtle down the rest of the field falls and the goal is reached (again, when called again).
    void Complete();

    // A turtle has reached the goal counter: turtles down, turtles to bring down.
    Engine::Event<int, int> OnTurtlesCount;
    std::function<void()> OnTargetProgressUpdated;
    FieldController* _FC = nullptr;
    int goalValue = 0;
};

// Raise the kite to the top line: after each turn the kite walks up. The kite fades to half while the gun
// aims at its cell.
class KiteTarget : public ITarget {
public:
    void Init(FieldController& FC, std::function<void()> progress, std::function<void()> reached) override;
    void UpdateTargetProgress() override;
    void Destroy() override;
    // The kite reports its line; on line 0 the level is won.
    void LinesCount(int count);

    // The kite's line after a move.
    Engine::Event<int> OnLinesCount;
    std::shared_ptr<Mechanics::Logic::Kite> kite;
    std::function<void()> OnTargetProgressUpdated;
    FieldController* _FC = nullptr;
    Engine::Color norm{1, 1, 1, 1};
    Engine::Color trans{1, 1, 1, 0.5f};
    // The fade while aimed, on the field; Destroy stops it.
    Engine::RoutineHandle aimFade;
};

// Beat every bandit of the level.
class BanditTarget : public ITarget {
public:
    void Init(FieldController& FC, std::function<void()> progress, std::function<void()> reached) override;
    void UpdateTargetProgress() override;
    void Destroy() override {}
    // No bandit left on the field: the rest of the field falls and the goal is reached.
    void BanditCounts(int count);

    // The bandits on the field.
    Engine::Event<int> OnBandtCounts;
    std::function<void()> OnTargetProgressUpdated;
    int GoalValue = 0;
    int ReachedValue = 0;

private:
    FieldController* FC = nullptr;
};

}  // namespace Bubble::Target

// The level goal of the running level, made from the level file's goal id.
class TargetHandler {
public:
    // The goal of class "Bubble.Target." + kind name + "Target" for the kind the id names (its exact name or
    // decimal number); nullptr when the id names no kind or the kind has no goal class.
    // The goal counts each move the field reports settled (its GoalProgress) while it lives.
    static std::unique_ptr<TargetHandler> Create(FieldController& FC, const Bubble::Target::TargetData& data);
    ~TargetHandler();
    TargetHandler(const TargetHandler&) = delete;
    TargetHandler& operator=(const TargetHandler&) = delete;

    Bubble::Target::TargetType TargetType() const { return targetType_; }
    // Hands the field, the progress callback and OnTargetReachedAction to the goal.
    void Init(std::function<void()> OnTargetProgressUpdatedAction);
    // The goal counts the move; then, with the goal not met, no move left and no booster pending, the gun
    // reports that it is out of moves.
    void UpdateTargetProgress();
    void Destroy();
    // The goal's counter as the log shows it: "12 bubbles left", "1 of 3 turtles", "kite on line 4",
    // "2 of 3 bandits beaten".
    std::string Counter() const;
    // The goal row's count and need: bubbles left, turtles reached of the goal, the kite's line, bandits on
    // the field (need 0 but for turtles).
    std::pair<int, int> TaskCount() const;

    std::function<void()> OnTargetReachedAction;
    Bubble::Target::TargetData target;
    FieldController* FC;
    std::shared_ptr<Bubble::Target::ITarget> targetLogic;

private:
    TargetHandler(FieldController& field, Bubble::Target::TargetData data, Bubble::Target::TargetType type)
        : target(std::move(data)), FC(&field), targetType_(type) {}

    Bubble::Target::TargetType targetType_;
    bool initialised_ = false;
    Engine::Subscription progress_ = 0;
};
