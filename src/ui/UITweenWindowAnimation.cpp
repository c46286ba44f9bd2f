/*
 * Runs a window's open and close effects as tweens on target objects and moves the window's state
 * on when they end. DressWindow builds the parts, Init collects the tweens, and both kinds of
 * opening and closing go through PlayEffect, which restarts the tweens of one id, plays the sound
 * and starts a watcher. The watcher reads only the collected list, so Init has to run after the
 * tweens have been added and before the first effect.
 */
#include "ui/UITweenWindowAnimation.h"

#include <utility>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIBaseWindow.h"

Engine::TweenAnimation* UITweenWindowAnimation::AddFade(Engine::GameObject& object, const std::string& id,
                                                        float seconds) {
    auto* tween = object.AddComponent<Engine::TweenAnimation>();
    tween->id = id;
    tween->kind = Engine::TweenKind::Fade;
    tween->endFloat = id == OPEN_ANIMATION_NAME ? 1.0f : 0.0f;
    tween->duration = seconds;
    tween->ease = Engine::Ease::Linear;
    tween->autoplay = false;
    return tween;
}

void UITweenWindowAnimation::DressWindow(Engine::GameObject& object, UIBaseWindow& window, bool animated,
                                         float openSeconds, float closeSeconds) {
    window.group = object.AddComponent<Engine::UI::CanvasGroup>();
    // A window that is not animated still gets its canvas group, but its windowAnimation field is
    // left as it was.
    if (!animated) return;
    auto* animation = object.AddComponent<UITweenWindowAnimation>();
    animation->goTargets.emplace_back(&object);
    // Both fades sit on the same object and act on the same canvas group; the id alone tells them
    // apart when an effect is played.
    AddFade(object, OPEN_ANIMATION_NAME, openSeconds);
    AddFade(object, CLOSE_ANIMATION_NAME, closeSeconds);
    window.windowAnimation = animation;
}

void UITweenWindowAnimation::Init(UIBaseWindow* window) {
    UIBaseWindowAnimation::Init(window);
    for (const auto& target : goTargets)
        if (target)
            for (Engine::TweenAnimation* tween : target->GetComponents<Engine::TweenAnimation>())
                _tweenAnimations.emplace_back(tween);
}

void UITweenWindowAnimation::PlayOpenAnimation() {
    // An empty callback does not skip the watcher, which is still needed to bring the window to
    // its Open state.
    PlayOpenAnimation(nullptr);
}

void UITweenWindowAnimation::PlayOpenAnimation(std::function<void()> onWinOpened) {
    PlayEffect(true, std::move(onWinOpened));
}

void UITweenWindowAnimation::PlayCloseAnimation() {
    PlayCloseAnimation(nullptr);
}

void UITweenWindowAnimation::PlayCloseAnimation(std::function<void()> onWinClosed) {
    PlayEffect(false, std::move(onWinClosed));
}

bool UITweenWindowAnimation::IsAnimationPlaying() const {
    for (const auto& tween : _tweenAnimations)
        if (tween && tween->IsPlaying()) return true;
    return false;
}

void UITweenWindowAnimation::HideImmediately() {
    for (const auto& target : goTargets)
        if (target)
            for (Engine::TweenAnimation* tween : target->GetComponents<Engine::TweenAnimation>())
                if (tween->id == CLOSE_ANIMATION_NAME) tween->Complete(true);
}

void UITweenWindowAnimation::StopAnimation() {
    for (const auto& tween : _tweenAnimations)
        if (tween && tween->IsPlaying()) tween->Complete(false);
}

// The order matters: the tweens are restarted before the watcher starts, because its first check
// comes at once and would otherwise find nothing playing and settle the window before the effect
// had begun.
void UITweenWindowAnimation::PlayEffect(bool open, std::function<void()> callback) {
    const char* name = open ? OPEN_ANIMATION_NAME : CLOSE_ANIMATION_NAME;
    for (const auto& target : goTargets)
        if (target)
            for (Engine::TweenAnimation* tween : target->GetComponents<Engine::TweenAnimation>())
                if (tween->id == name) tween->Restart();
    if (open)
        PlayOpenAudio();
    else
        PlayCloseAudio();
    // The previous watcher goes first. Left running, it would wait for the new tweens too and then
    // call the callback of an effect that has been replaced.
    StopRoutine(_animCompleteRoutine);
    // A watcher that ended at once keeps no handle: its callback may have started the next one.
    const Engine::RoutineHandle watcher = StartRoutine(CheckAnimationComplete(std::move(callback)));
    if (watcher.IsRunning()) _animCompleteRoutine = watcher;
}

Engine::Routine UITweenWindowAnimation::CheckAnimationComplete(std::function<void()> callback) {
    while (IsAnimationPlaying()) co_await Engine::EndOfFrame();
    // The window is looked up only after the wait, since it may be gone by then; the callback runs
    // in either case.
    if (UIBaseWindow* window = _window.Get()) {
        // The window's current state decides what happens, not the effect that was played. A
        // window in neither animation state is left alone, and only the callback runs.
        if (window->CurrentState == UIBaseWindow::WindowState::OpenAnimation) {
            window->SwitchState(UIBaseWindow::WindowState::Open);
            StopAnimation();
        } else if (window->CurrentState == UIBaseWindow::WindowState::CloseAnimation) {
            window->SwitchState(UIBaseWindow::WindowState::Closed);
            // The state is already Closed when the window is hidden.
            window->HideWindowImmediately();
            StopAnimation();
        }
    }
    // Comes last, so that the callback finds the window already settled and may start the next
    // effect itself.
    if (callback) callback();
}
