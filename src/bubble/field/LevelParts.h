#pragma once

#include <functional>
#include <optional>

#include "bubble/field/BanditData.h"
#include "bubble/field/TargetData.h"
#include "core/content/LevelTaskObject.h"

class GunHud;

// What the field asks of the level run that plays on it. The level run makes the goal, the bandits and the
// booster factory of every attempt and starts them; the field calls each step at its fixed place in the
// level start and the turn (the bandits' colours draw random numbers there), so that the same seed plays
// the same shots. A field without level parts plays no level.
class LevelParts {
public:
    virtual ~LevelParts() = default;

    // A level start or retry begins: the session's fail count and out-of-moves mark restart.
    virtual void Restarting() = 0;
    // A level is to be read: the attempt's booster factory is made anew.
    virtual void NewAttempt() = 0;
    // The level file is being read: the bandits anew, then the goal the file names; false, with the goal
    // gone, when no goal class answers its id.
    virtual bool NewLevel(const Bubble::Target::TargetData& goal) = 0;
    // A cell read from the level file belongs to a bandit.
    virtual void AddBanditPart(const BanditData& part) = 0;
    // The level is built: the goal starts counting moves, running onProgress after each.
    virtual void StartGoal(std::function<void()> onProgress) = 0;
    // The gun is dealt and the ropes are placed: the totem starts anew and the bandits take their places.
    virtual void StartAttempt() = 0;
    // The attempt's goal goes; unheard: its reached event loses its listeners first.
    virtual void DropGoal(bool unheard) = 0;

    // The goal's kind; none without a goal.
    virtual std::optional<Bubble::Target::TargetType> GoalKind() const = 0;
    // The goal's size when the level starts, and what of it was achieved at the end.
    virtual int GoalQuantityAtStart() const = 0;
    virtual int GoalQuantityAtEnd() const = 0;
    // A saved turtle has reached the goal counter: on a turtle goal that the HUD follows, the collect sound
    // and the goal's new count.
    virtual void TurtleSaved() = 0;

    // The bandits in the turn. During the fall check each holds its cells; after the move, those in view
    // take other colours.
    virtual void HoldBanditCells() = 0;
    virtual void ChangeBanditColours() = 0;

    // The level HUD when the level has one.
    virtual GunHud* Hud() = 0;
};
