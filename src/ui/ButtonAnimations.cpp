/*
 * Plays a short scale animation on a button and, in the island scene with no window open, raises
 * the windows-shown event with true on press and false on release. Press and click both start the
 * animation, and _isRunning keeps them from overlapping.
 */
#include "ui/ButtonAnimations.h"

#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIGameController.h"

void ButtonAnimations::OnEnable() {
    _buttonImage = GetComponent<Engine::UI::Image>();
    _button = GetComponent<Engine::UI::Button>();
    if (_button) _button->onClick().Subscribe([this] { Animate(); });
}

void ButtonAnimations::OnDisable() {
    // OnEnable subscribes each time, so without clearing, every re-enabling would add one more
    // handler.
    if (_button) _button->onClick().Clear();
}

void ButtonAnimations::OnPointerDown(Engine::PointerEventData&) {
    Animate();
    if (MayHoldCamera()) UIBaseWindow::WindowsShown().Raise(true);
}

void ButtonAnimations::OnPointerUp(Engine::PointerEventData&) {
    if (MayHoldCamera()) UIBaseWindow::WindowsShown().Raise(false);
}

bool ButtonAnimations::MayHoldCamera() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene || scene->name() != SceneNames::kIsland) return false;
    // With no controller instance, no window counts as open.
    UIGameController* windows = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    return !windows || !windows->IsHaveOpenedWindows();
}

void ButtonAnimations::Animate() {
    // The sequence takes 0.35 seconds; a click that ends a shorter press falls within it and is
    // ignored.
    if (!_button || _isRunning) return;
    _isRunning = true;
    Engine::Transform& target = _button->transform();
    Engine::Tweens::CreateSequence()
        .AppendInterval(0.1f)
        .Append(Engine::Tweens::Scale(target, SCALE_DEFAULT, 0.05f))
        .Append(Engine::Tweens::Scale(target, SCALE_FIRST, 0.1f))
        .Append(Engine::Tweens::Scale(target, SCALE_SECOND, 0.05f))
        .Append(Engine::Tweens::Scale(target, SCALE_DEFAULT, 0.05f))
        .SetTarget(this)
        .OnComplete([self = Engine::Ref<ButtonAnimations>(this)] {
            if (self) self->_isRunning = false;
        });
}
