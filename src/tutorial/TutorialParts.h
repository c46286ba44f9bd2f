#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

// Fires the overlay's animation triggers on the animator of its object.
class AnimationControllerImpl : public UI::AnimationController {
public:
    void PlayAnimation(const std::string& animationKey) override;
    // The animator starts again from its entry state.
    void Reset() override;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<AnimationControllerImpl>();
    }

private:
    Engine::Animator* Animator();

    Engine::Ref<Engine::Animator> _animator;
};

// The tutorial's hold on the island camera: it follows the locked building or character, and a press of that
// object raises the target-clicked event after the object's own handling.
class CameraControllerImpl : public UI::CameraController {
public:
    void LockOnTarget(Engine::Transform& target) override;
    void UnlockTarget() override;

    Engine::Event<> _onTargetClickerEvent;

private:
    void OnDestroy() override { UnlockTarget(); }

    Engine::Ref<Engine::GameObject> _activeTarget;
    std::function<void()> _unsubscribe;
};

// A popup's text in the player's language; a missing one shows as "#!#" + key + "#!#".
class FUELocalizationImpl : public UI::FUELocalization {
public:
    static constexpr const char* kDefaultSheet = "Common";

    std::string GetLocalization(const std::string& textKey) override;

    std::string _sheetTitle;
};

// Reports tutorials to the analytics sinks; the siege tutorial's end also ends the siege arrow.
class FUEAnalyticsImpl : public Core::FUEAnalytics {
public:
    static constexpr const char* kSiegeTutorial = "tutorial_13";

    void FUEWasStarted(const std::string& key) override;
    void FUEWasEnded(const std::string& key) override;
    void LastFUEWasCompleted(const std::string& key) override;
    void FUEWasSkipped(const std::string& key) override;
    void FUEStepWasStarted(const std::string& key, int stepNumber) override;
    void FUEStepCompleted(const std::string& key, int stepNumber) override;
};

}  // namespace FUE
