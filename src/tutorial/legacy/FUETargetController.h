#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace FUE_OLD {

// A lit copy of a target drawn above the dimmed world; a tap on it runs the step's callback and then reaches
// the target itself.
class FUETarget : public Engine::Component {
public:
    void Lightup(float fadeDuration, bool pulse, Engine::GameObject& target,
                 std::function<void()> onClickCallback);
    void Lightdown(float fadeDuration, std::function<void()> onCompleteCallback);
    void OnClick();
    Engine::GameObject* Target() const { return _originalTarget.Get(); }
    // Takes the size the target is drawn at, while it is an interface object.
    void FollowSize();

    bool Busy = false;

protected:
    // Drops the tween animations the copy took over from the target.
    void Awake() override;

private:
    void LateUpdate() override;
    void Stop();

    std::function<void()> _onClickCallback;
    Engine::Ref<Engine::GameObject> _originalTarget;
    std::vector<Engine::Tween> _tweens;
};

}  // namespace FUE_OLD

namespace FUE {

// The lit copies of a step's targets, and the press events of its island targets.
class FUETargetController : public Engine::Component {
public:
    // Null targets get no copy.
    void Lightup(const std::vector<Engine::GameObject*>& targets, bool pulse,
                 std::function<void()> onClickCallback);
    void Lightdown(bool immediately);
    // Runs the callback when a long press on a target building completes.
    void SetTargetOnPress(const std::vector<Engine::GameObject*>& targets,
                          std::function<void()> onCompleteCallback);
    void ClearTargetsEvents();
    bool Busy() const;
    // The copies, in the order of the targets; null where a target was missing.
    std::vector<FUE_OLD::FUETarget*> Clones() const;

    Engine::Ref<Engine::GameObject> _root;
    float _fadeDuration = 0.3f;
    bool Active = false;

private:
    void LateUpdate() override;
    // Sized and placed over its target.
    void Follow(FUE_OLD::FUETarget& lit);
    // A copy has finished its fade-out.
    void TidyUp(const FUE_OLD::FUETarget* finished);
    void DestroyClones();

    std::vector<Engine::Ref<FUE_OLD::FUETarget>> _targetsClones;
    // Each removes the press callback from one target.
    std::vector<std::function<void()>> _pressSubscriptions;
};

// A component kept for the legacy sprite targets; it only remembers its target.
class FUESpriteTargetEvents : public Engine::Component {
public:
    void HoldTarget(Engine::GameObject& target, std::function<void()> onHoldComplete);
    void ClickTarget() {}
    void TargetHold() {}
    void TargetClick() {}

private:
    Engine::Ref<Engine::GameObject> _target;
    std::function<void()> _targetHoldCompleteAction;
    std::function<void()> _targetClickAction;
};

}  // namespace FUE
