#pragma once

#include <optional>

namespace Engine {
class Camera;
}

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
    // A guided tutorial's step holds the level (the session paused, the field not ready, the gun hidden when
    // asked) or lets it go (the gun shown again).
    virtual void PauseForTutorial(bool pause, bool hideGun) = 0;
    // False without the level's HUD.
    virtual bool ShowTopPanel(bool show) = 0;
    // The level's main camera; none without the level session.
    virtual Engine::Camera* MainCamera() const = 0;
    // The booster a level's tutorial ends with goes into the gun.
    virtual void AddBoosterToTutorial() = 0;

    // The level field is of an A/B level: the events of other folders then carry the player's group.
    virtual bool IsABLevel() const = 0;
};
