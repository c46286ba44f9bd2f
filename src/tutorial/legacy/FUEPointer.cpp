/*
 * Brings one pointer image in over its target and takes it out again with three tweens of equal
 * length: fade, turn and scale. Both directions first call Stop(), then raise Busy and hand
 * FUE::Settle the flag, the duration and what is to happen at the end. The idle animations on the
 * image are paused during a transition, and only the ending of PointTo restarts them.
 */
#include <cstdio>

#include "engine/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "tutorial/legacy/FUEOverlay.h"
#include "tutorial/legacy/FUEPointerController.h"

namespace FUE_OLD {

namespace {
// A full turn about the screen's normal, added to the current angles.
constexpr Engine::Vector3 kTurn{0, 0, 360};
constexpr Engine::Vector3 kGrow{0, 0, 1};
}  // namespace

std::unique_ptr<Engine::Component> FUEPointer::Clone() const {
    // The image is the copy's own, set by whoever makes the copy.
    return std::make_unique<FUEPointer>();
}

void FUEPointer::PointTo(Engine::GameObject& target, float fadeDuration) {
    const Engine::Vector3 at = target.transform().position();
    char place[64];
    std::snprintf(place, sizeof place, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
    Engine::Debug::Log("FUE pointer to " + target.name() + " at " + place);
    FUE::FollowTarget(gameObject(), target);
    Stop();
    Busy = true;
    if (Engine::UI::Image* image = pointerImage.Get()) {
        Engine::Transform& t = image->transform();
        _tweens = {FUE::FadeIn(*image, fadeDuration),
                   Engine::Tweens::LocalRotate(t, kTurn, fadeDuration).SetRelative(),
                   Engine::Tweens::Scale(t, kGrow, fadeDuration).From(true)};
    }
    // The image is tested again inside the callback because it may have been destroyed while the
    // tweens ran.
    FUE::Settle(*this, Busy, fadeDuration, [this] {
        if (pointerImage)
            for (auto* idle : pointerImage->gameObject().GetComponents<Engine::TweenAnimation>())
                idle->Restart();
    });
}

void FUEPointer::StopPointing(float fadeDuration, std::function<void()> onCompleteCallback) {
    Stop();
    Busy = true;
    if (Engine::UI::Image* image = pointerImage.Get()) {
        Engine::Transform& t = image->transform();
        // Only z changes in the scale tween: a scale of (1, 1, 1) ends at (1, 1, 2).
        _tweens = {Engine::Tweens::Fade(*image, 0, fadeDuration),
                   Engine::Tweens::LocalRotate(t, kTurn, fadeDuration).SetRelative(),
                   Engine::Tweens::Scale(t, t.localScale() + kGrow, fadeDuration)};
    }
    FUE::Settle(*this, Busy, fadeDuration, std::move(onCompleteCallback));
}

// Tweens of an interrupted transition must not go on driving the image beside the new ones. The
// idle animations are paused rather than killed, so that PointTo can restart them.
void FUEPointer::Stop() {
    StopAllRoutines();
    for (Engine::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
    if (pointerImage)
        for (auto* idle : pointerImage->gameObject().GetComponents<Engine::TweenAnimation>()) idle->Pause();
}

}  // namespace FUE_OLD
