#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Rect.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

class UIPointerController;

// One highlight: a copy of the target drawn above the dimmed world, kept on the target frame by frame, and a
// button area over it that passes a tap to the target and then advances the step when the target is
// clickable.
class FUETarget : public Engine::Component {
public:
    static constexpr const char* kButtonAreaName = "TargetBtn";
    // The side of an island or field object's button area: this many 1920ths of the screen height.
    static constexpr float kWorldTapSize = 200;
    static constexpr float kWorldTapHeight = 1920;

    void Init(Engine::GameObject& target, bool pulse, bool click, Core::Action action);
    // A tap on the button area.
    void ClickOnTarget();
    // The target the highlight copies; none once it is gone.
    Engine::GameObject* Target() const { return _originalTarget.Get(); }
    bool Clickable() const { return _clickOnTarget; }
    Engine::GameObject* ButtonArea() const { return _targetBtnRect.Get(); }
    Engine::GameObject* Copy() const { return _targetClone.Get(); }

    std::unique_ptr<Engine::Component> Clone() const override;

    Engine::Ref<UI::AnimationController> _animationController;
    std::string _pulseAnimationKey;

private:
    void LateUpdate() override;

    Core::Action _targetAction;
    Engine::Ref<Engine::GameObject> _targetBtnRect;
    Engine::Ref<Engine::GameObject> _targetClone;
    Engine::Ref<Engine::GameObject> _originalTarget;
    bool _clickOnTarget = false;
};

// The step's highlights, pointers and camera target, found by path.
class UITargetController : public Core::TargetController {
public:
    void ShowTargets(const std::vector<std::string>& targetKeys, const std::vector<bool>& clickOnTargets,
                     const std::vector<bool>& pulseTargets, Core::Action clickOnTargetAction) override;
    void PointOnTargets(const std::vector<std::string>& targetsKeys, const std::string& pointerType,
                        float pointerScale, const std::string& pointerAction, float pointerYOffset,
                        float pointerAngle) override;
    void StopPointing() override;
    void CameraOnTarget(const std::string& targetKey) override;
    void ReleaseCamera() override;
    void HideTargets() override;

    // The highlights on screen, in the order of their keys.
    std::vector<FUETarget*> ActiveTargets() const;

    Engine::Ref<UI::CameraController> _cameraController;
    Engine::Ref<UI::TargetFinder> _targetFinder;
    Engine::Ref<UIPointerController> _pointerController;
    Engine::Ref<FUETarget> _targetRootTemplate;
    // Raised a frame after a step's clickable target was not found: that click cannot come.
    Engine::Event<> _stopTutorialEvent;

private:
    void DestroyTargets();
    Engine::Routine RaiseStop();

    std::vector<Engine::Ref<FUETarget>> _activeTargetsList;
};

// Puts a rect object over a rectangle of the screen (pixels), with that pivot and local scale.
void PlaceOnScreen(Engine::Transform& t, const Engine::UI::Rect& screen, Engine::Vector2 pivot,
                   Engine::Vector3 scale);

}  // namespace FUE
