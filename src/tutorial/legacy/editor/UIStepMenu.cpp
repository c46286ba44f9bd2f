/*
 * Edits one step's popup text and margin and opens two further menus on the same step. Open sets
 * the step that the other methods work on; without one they do nothing.
 */
#include "tutorial/legacy/editor/UIStepMenu.h"

#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/UIStepSettingsMenu.h"
#include "tutorial/legacy/editor/UITargetsMenu.h"

namespace FUE_OLD::FUEEditor {

void UIStepMenu::Open(StepElement& stepElement) {
    _step = &stepElement;
    if (_popupText) _popupText->SetTextWithoutNotify(stepElement.PopupText());
    // A margin of 0.35 puts the slider at 3.5; with a maximum of 10, UpdatePopupMargin divides it
    // back to 0.35.
    if (_popupMarginSlider) _popupMarginSlider->SetValueWithoutNotify(stepElement.PopupMargin() * 10);
    gameObject().SetActive(true);
}

void UIStepMenu::Close() {
    // Its menus close with it: left open, they would edit this step under the next step's menu.
    if (_stepSettingsMenu) _stepSettingsMenu->Close();
    if (_targetsMenu) _targetsMenu->Close();
    gameObject().SetActive(false);
}

void UIStepMenu::OpenTargetsMenu() {
    if (_step && _targetsMenu) _targetsMenu->Open(*_step);
}

void UIStepMenu::OpenStepSettings() {
    if (_step && _stepSettingsMenu) _stepSettingsMenu->Open(*_step);
}

void UIStepMenu::UpdatePopupText() {
    if (_step && _popupText) _step->SetPopupText(_popupText->text());
}

void UIStepMenu::UpdatePopupMargin() {
    // A maximum of zero would make the division below meaningless.
    if (!_step || !_popupMarginSlider || _popupMarginSlider->maxValue() <= 0) return;
    _step->SetPopupMargin(_popupMarginSlider->value() / _popupMarginSlider->maxValue());
}

}  // namespace FUE_OLD::FUEEditor
