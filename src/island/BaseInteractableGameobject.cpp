/*
 * Tells taps from holds with two times: the last accepted pointer down, checked on a click, and
 * the press start, from which a coroutine measures the hold. The down event is copied so the
 * coroutine can report it in later frames, and letting go or leaving the object stops that
 * coroutine. InteractableObject3D switches interaction through its collider.
 */
#include "island/BaseInteractableGameobject.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace {

float Now() {
    return static_cast<float>(Engine::Time::time());
}

}  // namespace

bool BaseInteractableGameobject::IsMultiTouch() {
    return Engine::Input::touchCount() > 1;
}

void BaseInteractableGameobject::OnPointerDown(Engine::PointerEventData& e) {
    // A down with a second finger on the screen keeps the earlier time, so a click is still
    // measured from the earlier down.
    if (IsMultiTouch()) return;
    _lastPointerDownTime = Now();
    if (handlePressEvent) StartPress(e);
}

void BaseInteractableGameobject::StartPress(Engine::PointerEventData& e) {
    _pressPointerData = e;
    _pressStartTime = Now();
    // The earlier routine is stopped first, so two of them never report presses side by side.
    StopRoutine(_pressCoroutine);
    _pressCoroutine = StartRoutine(PressRoutine(), "PressRoutine");
    _pressStarted = true;
}

Engine::Routine BaseInteractableGameobject::PressRoutine() {
    while (true) {
        co_await Engine::NextFrame();
        OnPointerPress(_pressPointerData);
        if (Now() - _pressStartTime < maxPressDuration) continue;
        OnPointerPress(_pressPointerData);
        OnBreakPress(_pressPointerData);
        co_return;
    }
}

void BaseInteractableGameobject::OnPointerPress(Engine::PointerEventData& e) {
    if (IsMultiTouch()) return;
    OnPress(e, Now() - _pressStartTime);
}

void BaseInteractableGameobject::OnPointerUp(Engine::PointerEventData&) {
    if (handlePressEvent) BreakPress();
}

void BaseInteractableGameobject::OnPointerExit(Engine::PointerEventData&) {
    if (handlePressEvent) BreakPress();
}

void BaseInteractableGameobject::BreakPress() {
    if (!_pressStarted) return;
    StopRoutine(_pressCoroutine);
    OnBreakPress(_pressPointerData);
}

void BaseInteractableGameobject::OnPointerClick(Engine::PointerEventData& e) {
    // With the default 0.5 s, a click 0.4 s after the down counts and one at exactly 0.5 s does
    // not.
    if (!e.dragging && Now() - _lastPointerDownTime < maxClickDuration) OnClick(e);
}

void InteractableObject3D::Awake() {
    _cachedCollider = GetComponent<Engine::BoxCollider>();
    if (_cachedCollider) _cachedCollider->SetIsTrigger(true);
}

void InteractableObject3D::EnableInteract() {
    if (_cachedCollider) _cachedCollider->SetEnabled(true);
}

void InteractableObject3D::DisableInteract() {
    if (_cachedCollider) _cachedCollider->SetEnabled(false);
}
