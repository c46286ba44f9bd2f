#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

// A hand or an arrow that follows an interface element or an island object.
class FUEPointer : public Engine::Component {
public:
    // Screen heights in which a step's y offset is given.
    static constexpr float kOffsetHeight = 2048;

    void PointTo(Engine::GameObject& target, float scale, const std::string& action, float yOffset,
                 float angle);
    // Fires the end animation.
    void End();
    Engine::GameObject* Target() const { return _target.Get(); }

    std::unique_ptr<Engine::Component> Clone() const override;

    Engine::Ref<UI::AnimationController> _animationController;
    std::string _endAnimationKey;
    // Index of the rotated child; -1 rotates nothing.
    int _rotateParentIndex = -1;

private:
    void LateUpdate() override;

    Engine::Ref<Engine::GameObject> _target;
    float _yOffset = 0;
    bool _targetIsUI = false;
};

// The pointers of a step, made from the template of their type.
class UIPointerController : public Engine::Component {
public:
    static constexpr double kDestroySeconds = 1;

    void PointOn(const std::vector<Engine::GameObject*>& targets, const std::string& type, float scale,
                 const std::string& action, float yOffset, float angle);
    void StopPointing();
    std::vector<FUEPointer*> ActivePointers() const;

    std::vector<Engine::Ref<FUEPointer>> _pointerTemplates;
    std::vector<std::string> _pointerTypes;
    bool Active = false;

private:
    Engine::Routine DestroyLater(Engine::Ref<FUEPointer> pointer);

    std::vector<Engine::Ref<FUEPointer>> _activePointersList;
};

}  // namespace FUE
