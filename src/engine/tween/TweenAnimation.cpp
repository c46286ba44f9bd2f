/*
 * Turns a component's authored fields into one live tween and forwards the component's controls to
 * it. Start and the controls go through GetTween, so the first of them builds the tween and later
 * ones reuse the same handle. Completion comes back through a callback that raises the component's
 * event, and destruction kills the tween.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// The handle, the built flag and the event stay at their defaults, so a copy builds its own tween
// and takes over none of the original's subscribers.
TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : Component(other),
      id(other.id),
      kind(other.kind),
      duration(other.duration),
      delay(other.delay),
      ease(other.ease),
      loops(other.loops),
      loopType(other.loopType),
      endValue(other.endValue),
      endFloat(other.endFloat),
      relative(other.relative),
      from(other.from),
      ignoreTimeScale(other.ignoreTimeScale),
      autoplay(other.autoplay) {}

std::unique_ptr<Component> TweenAnimation::Clone() const {
    return std::unique_ptr<Component>(new TweenAnimation(*this));
}

Tween TweenAnimation::GetTween() {
    if (!built_) tween_ = Build();
    return tween_;
}

void TweenAnimation::Restart() {
    GetTween().Restart();
}
void TweenAnimation::Play() {
    GetTween().Play();
}
void TweenAnimation::Pause() {
    GetTween().Pause();
}
void TweenAnimation::Complete(bool withCallbacks) {
    GetTween().Complete(withCallbacks);
}

void TweenAnimation::Start() {
    GetTween();
}

void TweenAnimation::OnDestroy() {
    // Uses the handle directly, since GetTween could build a tween just to kill it.
    tween_.Kill();
}

Tween TweenAnimation::Build() {
    // Set before the outcome is known, so a definition that fails is not tried, nor its error
    // logged, again on later calls.
    built_ = true;
    Transform& t = transform();
    Tween tween;
    switch (kind) {
        case TweenKind::Move:
            tween = Tweens::Move(t, endValue, duration);
            break;
        case TweenKind::LocalMove:
            tween = Tweens::LocalMove(t, endValue, duration);
            break;
        case TweenKind::AnchorPos:
            tween = Tweens::AnchorPos(t, {endValue.x, endValue.y}, duration);
            break;
        case TweenKind::Scale:
            tween = Tweens::Scale(t, endValue, duration);
            break;
        case TweenKind::Rotate:
            tween = Tweens::Rotate(t, endValue, duration);
            break;
        case TweenKind::LocalRotate:
            tween = Tweens::LocalRotate(t, endValue, duration);
            break;
        case TweenKind::Fade:
            tween = BuildFade();
            break;
    }
    if (!tween) return tween;
    tween.SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetAutoKill(false)
        .SetId(id)
        .OnComplete([self = Ref<TweenAnimation>(this)] {
            // The callback belongs to the tween, so it holds a Ref and tests it before use.
            if (self) self->onComplete_.Raise();
        });
    // From moves the value at once, so without autoplay the paused tween already shows its
    // starting value.
    if (from)
        tween.From(relative);
    else
        tween.SetRelative(relative);
    if (!autoplay) tween.Pause();
    return tween;
}

Tween TweenAnimation::BuildFade() {
    if (auto* group = GetComponent<UI::CanvasGroup>()) return Tweens::Fade(*group, endFloat, duration);
    if (auto* graphic = GetComponent<UI::Graphic>()) return Tweens::Fade(*graphic, endFloat, duration);
    Debug::LogError("TweenAnimation '" + id + "' on " + name() + ": no canvas group, image or text to fade");
    return {};
}

}  // namespace Engine
