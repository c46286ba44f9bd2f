#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Camera;
class Component;
class GameObject;
class Transform;
}  // namespace Engine

// What the start-up and the game-state facade ask of the island scene and its windows. The island module
// provides it; without the island root or its window manager a call does nothing.
class IIslandScene {
public:
    virtual ~IIslandScene() = default;

    // The island's root, whose routines end with the island; none off the island.
    virtual Engine::Component* Root() const = 0;
    // The island starter's direct-start flag.
    virtual bool IsDirectStart() const = 0;
    // The island root exists and its cut-scene runner is not running.
    virtual bool CanSave() const = 0;
    // A quest's cut-scene runs on the island.
    virtual bool IsQuestRun() const = 0;
    // The id of the island's current quest chapter; none off the island or without a chapter.
    virtual std::optional<std::string> CurrentChapterId() const = 0;
    virtual void RepairSave() = 0;
    virtual void ShowHUD() = 0;
    virtual void HideHUD() = 0;
    // The island's window manager exists.
    virtual bool HasWindows() const = 0;
    // Closes the open windows (refused while a guided tutorial runs).
    virtual void CloseAllOpenedWindow() = 0;
    virtual bool IsWindowOpen() const = 0;
    // The window manager exists and a window under its popup parent is in a state other than Closed.
    virtual bool IsPopupShown() const = 0;
    // The window manager's interface camera; none without it.
    virtual Engine::Camera* UICamera() const = 0;
    // The island's windows that are open or opening.
    virtual int OpenedWindowsCount() const = 0;
    // The open or opening journal's tab, 0 while the journal is not.
    virtual int JournalTab() const = 0;
    virtual void OpenJournal() = 0;
    // The rune price of the quest while it is available; none for a quest unknown or in another state.
    virtual std::optional<int> AvailableQuestPrice(const std::string& questId) const = 0;
    // The island camera's freeze, none without the camera.
    virtual bool IsCameraFrozen() const = 0;
    virtual void SetCameraFrozen(bool frozen) = 0;
    // The island camera follows the object at its default lerp, frozen against the player's moves; none stops
    // the following (the freeze stays). False without the camera.
    virtual bool FollowWithCamera(Engine::Transform* target) = 0;
    // The island camera's follow speed back to its default; nothing without the camera.
    virtual void ResetCameraSpeed() = 0;
    // The cut-scene runner's running flag; false off the island, where setting it does nothing.
    virtual bool IsCutSceneRunning() const = 0;
    virtual void SetCutSceneRunning(bool running) = 0;
    // Runs `onPress` after a building's own press handling (its press complete) or a character's (its click);
    // the call returned removes it. Empty for any other object.
    virtual std::function<void()> SubscribeToPress(Engine::GameObject& object,
                                                   std::function<void()> onPress) = 0;
    // Runs `onPress` when a long press on the object's building completes; the call returned removes it.
    // Empty for any other object: a character raises no press-complete event.
    virtual std::function<void()> SubscribeToPressComplete(Engine::GameObject& object,
                                                           std::function<void()> onPress) = 0;
    // The siege's early-game arrow stops checking whether to show.
    virtual void StopSiegeArrow() = 0;
    // The more-lives popup; `accepted` runs when the player accepts.
    virtual void OfferMoreLives(std::function<void()> accepted) = 0;
    // The guide arrow's step of a level start.
    virtual void OnStartBubbleLevel() = 0;
    // The back key in the island scene: a story dialogue is accepted or skipped; without a cut-scene the
    // open windows close, or, with none open and no guided tutorial, the quit popup opens.
    virtual void OnBackKey() = 0;
    // Reads the quest graph with a new plain quest as parent, the queue cleared, and starts the cut-scene
    // runner; false off the island or when the graph did not read.
    virtual bool RunCutScene(const std::string& graphName) = 0;
    // The object of the island building's skin; none without the building or that skin.
    virtual Engine::GameObject* BuildingSkin(const std::string& building, int skinId) const = 0;
};
