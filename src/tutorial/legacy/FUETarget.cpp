/*
 * Runs one lit copy of a target: fades its images, pulses it on request, matches its size to the
 * target as drawn and passes taps on. Lightup stores the target that OnClick and FollowSize use;
 * until then FollowSize does nothing. Lightup and Lightdown both stop earlier tweens and raise
 * Busy before adding their own, then leave the ending to FUE::Settle.
 */
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tutorial/OverlayPieces.h"
#include "tutorial/legacy/FUEOverlay.h"
#include "tutorial/legacy/FUETargetController.h"

namespace FUE_OLD {

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 1;
}  // namespace

void FUETarget::Awake() {
    // The copy took the target's own tweens over; they would move it away from the target.
    for (auto* tween : gameObject().GetComponents<Engine::TweenAnimation>()) Engine::Destroy(tween);
}

void FUETarget::Lightup(float fadeDuration, bool pulse, Engine::GameObject& target,
                        std::function<void()> onClickCallback) {
    _originalTarget = &target;
    if (onClickCallback) {
        auto* button = gameObject().GetComponentInChildren<Engine::UI::Button>(true);
        // A button already on the copy, even on an inactive child, is reused with its listeners
        // cleared, so that a tap goes through OnClick alone.
        if (button)
            button->onClick().Clear();
        else
            button = gameObject().AddComponent<Engine::UI::Button>();
        button->onClick().Subscribe([self = Engine::Ref<FUETarget>(this)] {
            if (self) self->OnClick();
        });
        _onClickCallback = std::move(onClickCallback);
    } else if (auto* button = GetComponent<Engine::UI::Button>()) {
        Engine::Destroy(button);
    }
    if (auto* label = GetComponent<Engine::UI::Text>()) label->SetColor(Engine::Color::white());
    Stop();
    Busy = true;
    transform().SetLocalScale({1, 1, 1});
    for (Engine::UI::Image* image : gameObject().GetComponentsInChildren<Engine::UI::Image>(true))
        _tweens.push_back(FUE::FadeIn(*image, fadeDuration));
    FUE::Settle(*this, Busy, fadeDuration, [this, pulse] {
        if (!pulse) return;
        // Lightup reset the scale to 1, so the pulse normally swings between 1 and 1.2, one second
        // each way, until Stop() kills it.
        const float x = transform().localScale().x;
        _tweens.push_back(Engine::Tweens::Scale(transform(), x * kPulseScale, kPulseSeconds)
                              .SetLoops(-1, Engine::LoopType::Yoyo));
    });
}

void FUETarget::Lightdown(float fadeDuration, std::function<void()> onCompleteCallback) {
    Stop();
    Busy = true;
    for (Engine::UI::Image* image : gameObject().GetComponentsInChildren<Engine::UI::Image>(true))
        _tweens.push_back(Engine::Tweens::Fade(*image, 0, fadeDuration));
    FUE::Settle(*this, Busy, fadeDuration, std::move(onCompleteCallback));
}

void FUETarget::OnClick() {
    // The callback may end the step and take this copy down.
    const std::function<void()> callback = std::move(_onClickCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. A second
    // tap then finds no callback and only reaches the target.
    _onClickCallback = nullptr;
    if (callback) callback();
    if (Engine::GameObject* target = _originalTarget.Get()) FUE::PassTapTo(*target);
}

void FUETarget::LateUpdate() {
    FollowSize();
}

void FUETarget::FollowSize() {
    const Engine::GameObject* target = _originalTarget.Get();
    if (!target || !target->transform().IsRect()) return;
    Engine::Transform& rect = transform();
    // Converts screen pixels into the parent's units: a target drawn at 300 x 120 under a parent
    // with 2 pixels per unit gives 150 x 60. Without a parent, pixels count as units; a zero
    // factor gives size 0 instead of a division by zero. The size delta equals the full size only
    // while the copy's anchors coincide, as FUETargetController sets them.
    const Engine::Vector2 perUnit = rect.parent()
                                        ? Engine::UI::RectTransformUtility::PixelsPerUnit(*rect.parent())
                                        : Engine::Vector2{1, 1};
    const Engine::Vector2 size = Engine::UI::RectTransformUtility::ScreenRect(target->transform()).size();
    rect.SetSizeDelta({perUnit.x != 0 ? size.x / perUnit.x : 0, perUnit.y != 0 ? size.y / perUnit.y : 0});
}

void FUETarget::Stop() {
    StopAllRoutines();
    for (Engine::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
}

}  // namespace FUE_OLD
