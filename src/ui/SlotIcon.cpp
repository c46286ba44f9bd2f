/*
 * Plays a slot icon's attention animation and repeats it on a timer. PlayAnimation drops the old
 * sequence, then picks a method by _animationType; that method fills _sequence with tweens or
 * drives a shine component, and returns a wait in seconds. The cycle routine calls PlayAnimation
 * but ignores that wait and pauses by its own fixed period.
 */
#include "ui/SlotIcon.h"

#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ShineEffect.h"

namespace Norvanes::InterfaceAnimations {

namespace {

Engine::Vector3 RotationZ(float degrees) {
    return {0, 0, degrees};
}

// Scale tweens set x and y; z keeps its value.
Engine::Tween ScaleXY(Engine::Transform& t, float scale, float duration) {
    return Engine::Tweens::Scale(t, {scale, scale, t.localScale().z}, duration);
}

}  // namespace

float SlotIcon::PlayAnimation() {
    ResetSequence();
    switch (_animationType) {
        case SlotAnimationTypes::NONE:
            return MIN_DURATION;
        case SlotAnimationTypes::Glow:
            return Glow();
        case SlotAnimationTypes::ObliqueShine:
            return ObliqueShine();
        case SlotAnimationTypes::Scale:
            return Scale();
        case SlotAnimationTypes::ParticleRotation:
            return ParticleRotation();
        case SlotAnimationTypes::JumpAndBendOver:
            return JumpAndBendOver();
    }
    // The switch has no default, so a value outside the enumerators, such as a cast 9, drops out
    // of it and is logged as <9>.
    Engine::Debug::Log("[ERROR] Unknown animation type: <" +
                       std::to_string(static_cast<int>(_animationType)) + "> !");
    return MIN_DURATION;
}

// Shortens only the wait: a hidden icon's animation is still started. With the flag set, alpha 1
// gives 2 seconds and alpha 0.99 gives 0.1.
float SlotIcon::GetDuration() const {
    return _isNeedAnimation && IsActive() ? DURATION : MIN_DURATION;
}

bool SlotIcon::IsActive() const {
    if (_canvasGroup) return _canvasGroup->alpha() == 1.0f;
    return _image && _image->gameObject().activeSelf();
}

void SlotIcon::ResetSequence() {
    if (_sequence) _sequence.Kill();
    _sequence = {};
}

// Returns the member itself, so tweens appended by the caller land in the sequence that
// ResetSequence later kills. Must follow ResetSequence, since assigning over a running sequence
// would lose the handle needed to stop it.
Engine::Sequence& SlotIcon::NewSequence() {
    _sequence = Engine::Tweens::CreateSequence();
    _sequence.SetTarget(this);
    return _sequence;
}

float SlotIcon::Glow() {
    if (!_whiteImage) return MIN_DURATION;
    const float duration = GetDuration();
    NewSequence()
        .Append(Engine::Tweens::Fade(*_whiteImage, 1, 0.5f))
        .Append(Engine::Tweens::Fade(*_whiteImage, 0, 0.5f));
    return duration;
}

float SlotIcon::ObliqueShine() {
    auto* shine = _image ? _image->GetComponent<Engine::UI::ShineEffect>() : nullptr;
    if (!shine || !shine->gameObject().activeSelf() || !shine->gameObject().activeInHierarchy())
        return MIN_DURATION;
    const float duration = GetDuration();
    shine->SetEnabled(false);
    shine->SetEnabled(true);
    shine->Play(duration);
    return duration;
}

float SlotIcon::Scale() {
    if (!_image) return MIN_DURATION;
    const float duration = GetDuration();
    Engine::Transform& t = _image->transform();
    // Takes 0.2 + 0.1 + 0.2 + 0.1 = 0.6 seconds and ends on the absolute scale 1.0, so repeated
    // plays do not accumulate.
    NewSequence()
        .Append(ScaleXY(t, 1.1f, 0.2f))
        .Append(ScaleXY(t, 0.9f, 0.1f))
        .Append(ScaleXY(t, 1.1f, 0.2f))
        .Append(ScaleXY(t, 1.0f, 0.1f));
    return duration;
}

float SlotIcon::ParticleRotation() {
    if (!_image) return MIN_DURATION;
    const float duration = GetDuration();
    Engine::Transform& t = _image->transform();
    NewSequence()
        .Append(Engine::Tweens::LocalRotate(t, RotationZ(15), 0.2f))
        .Append(Engine::Tweens::LocalRotate(t, RotationZ(-5), 0.2f))
        .Append(Engine::Tweens::LocalRotate(t, RotationZ(5), 0.2f))
        .Append(Engine::Tweens::LocalRotate(t, RotationZ(-15), 0.2f))
        .Append(Engine::Tweens::LocalRotate(t, RotationZ(0), 0.05f));
    return duration;
}

float SlotIcon::JumpAndBendOver() {
    if (!_image) return MIN_DURATION;
    const float duration = GetDuration();
    Engine::Transform& t = _image->transform();
    // Read before the tweens are built so the last step can return to it: from y = 40 the icon
    // rises to 50 and comes back to 40.
    const float y = t.localPosition().y;
    NewSequence()
        .Append(Engine::Tweens::LocalMoveY(t, y + 10, 0.1f))
        .Append(ScaleXY(t, 0.9f, 0.1f))
        .Append(Engine::Tweens::LocalRotate(t, RotationZ(-7), 0.1f))
        .Append(Engine::Tweens::LocalRotate(t, RotationZ(0), 0.1f))
        .Append(ScaleXY(t, 1.0f, 0.1f))
        .Append(Engine::Tweens::LocalMoveY(t, y, 0.1f));
    return duration;
}

namespace {

// The icon is taken by value so the coroutine frame holds its own Ref; a reference parameter could
// dangle after the first suspension. It is tested again on each pass because its state can change
// during a wait.
Engine::Routine Cycle(Engine::Ref<SlotIcon> icon) {
    while (true) {
        if (icon && icon->gameObject().activeInHierarchy()) {
            icon->PlayAnimation();
            co_await Engine::WaitForSeconds(SlotIconCycle::kPeriod);
        } else {
            // Polls once a frame while inactive, so the animation starts soon after activation.
            // Without a suspension here the loop would never give control back.
            co_await Engine::NextFrame();
        }
    }
}

}  // namespace

void SlotIconCycle::Start(Engine::Ref<SlotIcon> icon, const Engine::Object* owner, std::string name) {
    // Keeps a second call from starting a parallel routine. The returns below leave both members
    // untouched, so a later call can try again.
    if (IsRunning()) return;
    const IIslandScene* island = Core::HasInstance() ? Core::Instance()->Service<IIslandScene>() : nullptr;
    Engine::Component* root = island ? island->Root() : nullptr;
    if (!root) return;
    _host = root;
    _routine = root->StartRoutine(Cycle(std::move(icon)), std::move(name), owner);
}

}  // namespace Norvanes::InterfaceAnimations
