#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The parts through which the step engine acts. The tutorial canvas holds one of each; the engine knows
// nothing of how they draw or find things.
namespace FUE::Core {

using Action = std::function<void()>;

// The dimmed world behind the overlay and the touch blocker.
class BGController : public Engine::Component {
public:
    virtual void ShowBG() = 0;
    virtual void HideBG() = 0;
    // Swallows touches outside the highlights; a touch runs `clickAction` when there is one.
    virtual void BlockInput(Action clickAction) = 0;
    virtual void UnlockInput() = 0;
    virtual void AllowCenterInput(bool allow) = 0;
};

class PopupController : public Engine::Component {
public:
    virtual void ShowPopup(const std::string& popupKey, float marginFromBottom, bool confirmBtn) = 0;
    virtual void HidePopup() = 0;
};

// Highlights, pointers and the island camera's target.
class TargetController : public Engine::Component {
public:
    virtual void ShowTargets(const std::vector<std::string>& targetKeys,
                             const std::vector<bool>& clickOnTargets, const std::vector<bool>& pulseTargets,
                             Action clickOnTargetAction) = 0;
    virtual void PointOnTargets(const std::vector<std::string>& targetsKeys, const std::string& pointerType,
                                float pointerScale, const std::string& pointerAction, float pointerYOffset,
                                float pointerAngle) = 0;
    virtual void StopPointing() = 0;
    virtual void CameraOnTarget(const std::string& targetKey) = 0;
    virtual void ReleaseCamera() = 0;
    virtual void HideTargets() = 0;
};

// Presses menu buttons by command key.
class GameMenuManager : public Engine::Component {
public:
    virtual void DoCommand(const std::string& command) = 0;
    virtual void CloseAll() = 0;
};

class TutorialLoader : public Engine::Component {
public:
    // The step list's JSON text; none without one.
    virtual std::optional<std::string> LoadJSONData(const std::string& tutorialKey) = 0;
    // The keys of every tutorial counted for the last-tutorial report.
    virtual std::vector<std::string> GetAllTutorialKeys() = 0;
};

// Which tutorials were started and which completed.
class TutorialSaver : public Engine::Component {
public:
    virtual void MarkAsComplete(const std::string& key) = 0;
    virtual void MarkAsStarted(const std::string& key) = 0;
    virtual bool IsCompleted(const std::string& key) = 0;
    virtual bool IsStarted(const std::string& key) = 0;
    virtual std::vector<std::string> GetStartedTutorials() = 0;
    virtual std::vector<std::string> GetCompletedTutorials() = 0;
    virtual void ClearAllStarted() = 0;
    virtual void RemoveStartedTutorial(const std::string& key) = 0;
    virtual void ClearAllCompleted() = 0;
};

class FUEAnalytics : public Engine::Component {
public:
    virtual void FUEWasStarted(const std::string& key) = 0;
    virtual void FUEWasEnded(const std::string& key) = 0;
    virtual void LastFUEWasCompleted(const std::string& key) = 0;
    virtual void FUEWasSkipped(const std::string& key) = 0;
    virtual void FUEStepWasStarted(const std::string& key, int stepNumber) = 0;
    virtual void FUEStepCompleted(const std::string& key, int stepNumber) = 0;
};

}  // namespace FUE::Core

namespace FUE::UI {

class AnimationController : public Engine::Component {
public:
    virtual void PlayAnimation(const std::string& animationKey) = 0;
    virtual void Reset() = 0;
};

// The tutorial's hold on the island camera (not the island's camera controller itself).
class CameraController : public Engine::Component {
public:
    virtual void LockOnTarget(Engine::Transform& target) = 0;
    virtual void UnlockTarget() = 0;
};

class FUELocalization : public Engine::Component {
public:
    virtual std::string GetLocalization(const std::string& textKey) = 0;
};

class TargetFinder : public Engine::Component {
public:
    // One entry per key, null where nothing was found.
    virtual std::vector<Engine::GameObject*> GetTargets(const std::vector<std::string>& targetKeys) = 0;
    virtual Engine::GameObject* GetTarget(const std::string& targetKey) = 0;
};

// The animated illustration that belongs to a popup key.
class VisualTutorialLoader : public Engine::Component {
public:
    virtual bool HasVisualTutorial(const std::string& key) = 0;
    virtual void LoadVisualTutorial(const std::string& key, Engine::Transform& parent) = 0;
    virtual void RemoveActiveVisualTutorial() = 0;
};

}  // namespace FUE::UI
