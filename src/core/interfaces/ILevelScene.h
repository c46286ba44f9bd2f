#pragma once

#include <optional>

// What the start-up and the game-state facade ask of a running bubble level. The bubble module provides it;
// without a level field the level counts as not won.
class ILevelScene {
public:
    virtual ~ILevelScene() = default;

    // The gun of the level field has reached the level's goal.
    virtual bool IsGoalReached() const = 0;
    // The moves the gun has left; none without a gun.
    virtual std::optional<int> StepsLeft() const = 0;
    // Forgets the bubbles the field counted as destroyed.
    virtual void ResetDestroyedBubbles() = 0;
    virtual void CloseAllOpenedWindow() = 0;
    // The guided tutorials completed in the level are kept.
    virtual void SaveAllCompletedTutorials() = 0;

    // What the level reports read of the level in play: from its field (none without one) and its session.
    struct LevelInPlay {
        bool isABLevel = false;
        int stepsCount = 0;     // the level file's moves
        int norvanesPower = 0;  // the level file's totem capacity
        int goalQuantityAtEnd = 0;
        bool isTutorial = false;
    };
    virtual LevelInPlay InPlay() const = 0;
};
