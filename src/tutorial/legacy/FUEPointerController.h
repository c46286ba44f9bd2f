#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace FUE_OLD {

// An arrow or a hand that spins in over its target, then plays the idle animation set on its image.
class FUEPointer : public Engine::Component {
public:
    void PointTo(Engine::GameObject& target, float fadeDuration);
    void StopPointing(float fadeDuration, std::function<void()> onCompleteCallback);

    // The copy's image is set by whoever makes the copy.
    std::unique_ptr<Engine::Component> Clone() const override;

    Engine::Ref<Engine::UI::Image> pointerImage;
    bool Busy = false;

private:
    // Ends the animation running, the idle one included.
    void Stop();

    std::vector<Engine::Tween> _tweens;
};

}  // namespace FUE_OLD

namespace FUE {

// The pointers of a step, one per target, kept on their targets frame by frame.
class FUEPointerController : public Engine::Component {
public:
    void PointTo(const std::vector<Engine::GameObject*>& targets, Engine::GameObject& pointerTemplate,
                 float pointerScale);
    void PointWithArrow(const std::vector<Engine::GameObject*>& targets, float pointerScale);
    void PointWithHand(const std::vector<Engine::GameObject*>& targets, float pointerScale);
    void StopPointing(bool immediately);
    bool Busy() const;

    Engine::Ref<Engine::GameObject> _arrowTemplate;
    Engine::Ref<Engine::GameObject> _handTemplate;
    Engine::Ref<Engine::GameObject> _root;
    float _fadeDuration = 0.3f;
    bool Active = false;

private:
    void LateUpdate() override;
    // A pointer has finished its stop animation.
    void TidyUp(const FUE_OLD::FUEPointer* finished);
    void DestroyPointers();

    std::vector<Engine::Ref<FUE_OLD::FUEPointer>> _pointers;
    std::vector<Engine::Ref<Engine::GameObject>> _targets;
};

}  // namespace FUE
