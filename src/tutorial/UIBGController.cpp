/*
 * Shows and hides the dimmed background of a step and switches the touch blocker with its optional
 * action. Hiding starts an animation and turns the object off a second later, so showing must
 * first cancel that pending switch-off.
 */
#include "tutorial/UIBGController.h"

namespace FUE {

void UIBGController::ShowBG() {
    StopRoutine(_deactivation);
    _deactivation = {};
    // Read before the object is activated. A background still up keeps its animation state, while
    // one that is fading out has `Active` false already and is reset.
    const bool wasActive = Active && gameObject().activeSelf();
    gameObject().SetActive(true);
    if (!wasActive && _animationController) _animationController->Reset();
    Active = true;
}

void UIBGController::HideBG() {
    if (!Active) return;
    if (_animationController) _animationController->PlayAnimation(_hideBGAnimationKey);
    StopRoutine(_deactivation);
    _deactivation = StartRoutine(SwitchOff());
    Active = false;
}

Engine::Routine UIBGController::SwitchOff() {
    co_await Engine::WaitForSeconds(kSwitchOffSeconds);
    gameObject().SetActive(false);
}

void UIBGController::BlockInput(Core::Action clickAction) {
    if (_inputBlocker) _inputBlocker->SetActive(true);
    _clickOnBlockerAction = std::move(clickAction);
}

void UIBGController::UnlockInput() {
    if (_inputBlocker) _inputBlocker->SetActive(false);
    _clickOnBlockerAction = nullptr;
}

void UIBGController::AllowCenterInput(bool allow) {
    if (_centerInput) _centerInput->SetActive(!allow);
}

void UIBGController::ClickOnBlocker() {
    // The action may end the tutorial and unlock the blocker.
    const Core::Action action = _clickOnBlockerAction;
    if (action) action();
}

}  // namespace FUE
