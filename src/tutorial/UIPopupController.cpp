/*
 * Opens, refreshes and closes the popups of tutorial steps, keeping one of them active at a time.
 * The controller chooses the popup by key and closes the other when the kind changes; the popup
 * then fills itself and glides to its margin frame by frame. Closing leaves the object on for a
 * second so that its animation can play.
 */
#include "tutorial/UIPopupController.h"

namespace FUE {

void FUEPopup::OnEnable() {
    _popupRect = &transform();
}

void FUEPopup::OpenPopup(const std::string& textKey, float marginFromBottom, bool confirmBtn) {
    // Cancels the switch-off of an earlier close. Otherwise closing at 0 s, opening at 0.5 s and
    // closing at 0.8 s would turn the popup off at 1 s, early in its second closing animation.
    StopAllRoutines();
    _targetBottomMargin = marginFromBottom;
    if (_text) _text->SetText(_localization ? _localization->GetLocalization(textKey) : textKey);
    if (_animController) {
        if (IsOpen)
            _animController->PlayAnimation(_refreshAnimationKey);
        else
            _animController->Reset();
    }
    if (_confirmBtn) _confirmBtn->SetActive(confirmBtn);
    gameObject().SetActive(true);
    IsOpen = true;
}

void FUEPopup::ClosePopup() {
    if (_animController) _animController->PlayAnimation(_closePopupAnimationKey);
    IsOpen = false;
    if (gameObject().activeInHierarchy()) StartRoutine(SwitchOff());
}

Engine::Routine FUEPopup::SwitchOff() {
    co_await Engine::WaitForSeconds(kSwitchOffSeconds);
    if (!IsOpen) gameObject().SetActive(false);
}

void FUEPopup::Update() {
    // The share is 0.216, so on the way from 0.5 to 1 the first frame reaches 0.608.
    _currentBottomMargin += (_targetBottomMargin - _currentBottomMargin) * kGlide;
    if (!_popupRect) return;
    Engine::Vector2 min = _popupRect->anchorMin();
    Engine::Vector2 max = _popupRect->anchorMax();
    min.y = max.y = _currentBottomMargin;
    _popupRect->SetAnchorMin(min);
    _popupRect->SetAnchorMax(max);
}

void FUEVisualPopup::OpenPopup(const std::string& textKey, float marginFromBottom, bool confirmBtn) {
    if (_visualTutorialLoader) _visualTutorialLoader->RemoveActiveVisualTutorial();
    FUEPopup::OpenPopup(textKey, marginFromBottom, confirmBtn);
    if (_visualTutorialLoader && _root)
        _visualTutorialLoader->LoadVisualTutorial(textKey, _root->transform());
}

void FUEVisualPopup::ClosePopup() {
    if (_visualTutorialLoader) _visualTutorialLoader->RemoveActiveVisualTutorial();
    FUEPopup::ClosePopup();
}

void UIPopupController::ShowPopup(const std::string& popupKey, float marginFromBottom, bool confirmBtn) {
    if (popupKey.empty()) return;
    const bool visual = _visualTutorialLoader && _visualTutorialLoader->HasVisualTutorial(popupKey);
    FUEPopup* chosen = visual ? static_cast<FUEPopup*>(_visualPopup.Get()) : _textPopup.Get();
    // The same popup is left open, so OpenPopup plays its refresh animation instead of starting
    // anew.
    if (_activePopup && _activePopup.Get() != chosen) HidePopup();
    _activePopup = chosen;
    if (chosen) chosen->OpenPopup(popupKey, marginFromBottom, confirmBtn);
}

void UIPopupController::HidePopup() {
    if (_activePopup) _activePopup->ClosePopup();
    _activePopup = nullptr;
}

}  // namespace FUE
