/*
 * Shows a step's settings in controls and writes each edit back into the step. Opening loads the
 * values, then shows the controls that the step's type uses; each update method reads its control
 * and calls the matching setter of the step. Dropdown positions double as enum values throughout,
 * so the option lists must keep value order. The step set by Open stays set after Close.
 */
#include "tutorial/legacy/editor/UIStepSettingsMenu.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/editor/EditorWidgets.h"
#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/UIMenuCommandsController.h"

namespace FUE_OLD::FUEEditor {

namespace {

using FUE::FUEParams;
using StepType = FUEParams::FUEStepType;
using EndCondition = FUEParams::FUEStepEndConditionType;

// Counts up from 0 until a value has no member, so the enum's values must run from 0 without gaps:
// a gap would end the list early. This is what makes a position in the list equal to the member's
// value.
template <class E>
std::vector<std::string> OptionsOf() {
    std::vector<std::string> names;
    for (unsigned long long value = 0;; ++value) {
        const std::optional<E> member = FUEParams::FromValue<E>(value);
        if (!member) return names;
        names.emplace_back(FUEParams::NameOf(*member));
    }
}

void ShowObject(Engine::Component* control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

// A member name as the words it joins: "ClickOnTarget" reads "Click on target", "UICommand" "UI command".
std::string Words(const std::string& name) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A capital starts a word after a non-capital, or when it ends a run of capitals and a
        // non-capital follows. In "ClickOnUI" the U follows "n" and starts a word, and it keeps
        // its case because "I" is a capital too; the last "I" has a capital before it and nothing
        // after it, so it joins the U: "Click on UI".
        const bool wordStart =
            i > 0 && upper(c) && (!upper(name[i - 1]) || (i + 1 < name.size() && !upper(name[i + 1])));
        if (wordStart) words += ' ';
        // Later words are lower case, but for an abbreviation.
        const bool abbreviation = i + 1 < name.size() && upper(name[i + 1]);
        words += wordStart && !abbreviation ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return words;
}

std::vector<std::string> Words(const std::vector<std::string>& names) {
    std::vector<std::string> words;
    for (const std::string& name : names) words.push_back(Words(name));
    return words;
}

std::string Formatted(const char* format, float value) {
    // snprintf cuts a longer text to 31 characters and still ends it with a null.
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

void Load(Engine::Ref<Engine::UI::Toggle>& toggle, bool isOn) {
    if (toggle) toggle->SetIsOnWithoutNotify(isOn);
}

// A missing toggle counts as off.
bool IsOn(const Engine::Ref<Engine::UI::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

}  // namespace

// Runs its body once, before the first slide: a later reading of the position could catch the menu
// open or on its way and take that for the closed place.
void UIStepSettingsMenu::Initialize() {
    if (_inititalized) return;
    _inititalized = true;
    _closedXPos = transform().anchoredPosition().x;
    _openXPos = 0;
    _stepTypeOptions = OptionsOf<StepType>();
    _endConditionOptions = OptionsOf<EndCondition>();
    if (_stepTypeDropdown) {
        _stepTypeDropdown->ClearOptions();
        _stepTypeDropdown->AddOptions(Words(_stepTypeOptions));
    }
    if (_endConditionDropdown) {
        _endConditionDropdown->ClearOptions();
        _endConditionDropdown->AddOptions(Words(_endConditionOptions));
    }
}

void UIStepSettingsMenu::Open(StepElement& step) {
    Initialize();
    // Set before loading, since ShowSettingsOfType reads the end condition from _step and hands
    // _step to the command tree.
    _step = &step;
    Widgets::Slide(*this, _openXPos, _fadeDuration);
    LoadDataFromStep(step);
}

void UIStepSettingsMenu::Close() {
    // Close may come before the first Open. Without this, _closedXPos would still be 0, the open
    // position, and the menu would slide into view.
    Initialize();
    Widgets::Slide(*this, _closedXPos, _fadeDuration);
}

void UIStepSettingsMenu::LoadDataFromStep(StepElement& step) {
    Load(_hideWorldToggle, step.HideWorld());
    Load(_showArrowToggle, step.ShowArrow());
    Load(_showHandToggle, step.ShowHand());
    Load(_lightupToggle, step.LightupTarget());
    Load(_pulseToggle, step.PulseTarget());
    Load(_cameraOnTargetToggle, step.CameraOnTarget());
    Load(_visualTutorialToggle, step.VisualTutorial());
    if (_pointerScaleSlider) _pointerScaleSlider->SetValueWithoutNotify(step.PointerScale());
    if (_pointerScaleLabel) _pointerScaleLabel->SetText(Formatted("%.1f", step.PointerScale()));
    ShowPointerScaleRow(step.ShowArrow() || step.ShowHand());
    if (_endConditionDropdown)
        _endConditionDropdown->SetValueWithoutNotify(static_cast<int>(step.EndCondition()));
    // %g drops needless zeros, so 3 reads "3" and 2.5 reads "2.5". It keeps six significant
    // digits; a large value turns to exponent form, which UpdateWaitTime can read too.
    if (_waitTimeInput) _waitTimeInput->SetTextWithoutNotify(Formatted("%g", step.WaitTime()));
    if (_stepTypeDropdown) _stepTypeDropdown->SetValueWithoutNotify(static_cast<int>(step.StepType()));
    ShowSettingsOfType(static_cast<int>(step.StepType()));
}

void UIStepSettingsMenu::ShowSettingsOfType(int index) {
    ClearAllSettings();
    OpenSettingsByTypeIndex(index);
    // The wait time belongs with the end condition it serves.
    const bool waits = _step && _step->EndCondition() == EndCondition::Wait;
    // The dropdown's own active flag is tested because a type may not use the end condition: at
    // index 1 it stays hidden, and so must the wait time, even if the step still holds Wait.
    ShowObject(_waitTimeInput.Get(),
               waits && _endConditionDropdown && _endConditionDropdown->gameObject().activeSelf());
}

void UIStepSettingsMenu::ClearAllSettings() {
    for (Engine::Ref<Engine::UI::Toggle>* toggle :
         {&_hideWorldToggle, &_showArrowToggle, &_showHandToggle, &_lightupToggle, &_pulseToggle,
          &_cameraOnTargetToggle, &_visualTutorialToggle})
        ShowObject(toggle->Get(), false);
    ShowObject(_endConditionDropdown.Get(), false);
    ShowObject(_waitTimeInput.Get(), false);
}

// Only switches controls on, so ClearAllSettings has to run first, as in ShowSettingsOfType;
// otherwise controls of the former type would remain.
void UIStepSettingsMenu::OpenSettingsByTypeIndex(int index) {
    // Both are reset for every type: the tree closes and the list returns, and index 1 then
    // reverses the two.
    if (_commandController) _commandController->Close();
    if (_settingsList) _settingsList->SetActive(true);
    Engine::Component* const hideWorld = _hideWorldToggle.Get();
    Engine::Component* const arrow = _showArrowToggle.Get();
    Engine::Component* const hand = _showHandToggle.Get();
    Engine::Component* const endCondition = _endConditionDropdown.Get();
    std::vector<Engine::Component*> shown;
    // The cases are step-type values, so a new member needs a case here, or choosing it logs the
    // error and shows no controls.
    switch (index) {
        case 0:
            shown = {hideWorld, arrow, hand, _lightupToggle.Get(), _pulseToggle.Get(), endCondition};
            break;
        case 1:
            if (_settingsList) _settingsList->SetActive(false);
            // Opening the tree also writes the name of the element it shows into the step.
            if (_commandController && _step) _commandController->Open(*_step);
            break;
        case 2:
            shown = {hideWorld, arrow, hand, _cameraOnTargetToggle.Get(), endCondition};
            break;
        case 3:
            shown = {hideWorld,
                     arrow,
                     hand,
                     _visualTutorialToggle.Get(),
                     endCondition,
                     _lightupToggle.Get(),
                     _pulseToggle.Get()};
            break;
        default:
            Engine::Debug::LogError("Selected wrong step type!");
            break;
    }
    for (Engine::Component* control : shown) ShowObject(control, true);
}

void UIStepSettingsMenu::UpdateStepType() {
    if (!_stepTypeDropdown) return;
    const int index = _stepTypeDropdown->value();
    const std::optional<StepType> type =
        FUEParams::FromValue<StepType>(static_cast<unsigned long long>(index));
    // An index without a member is not written, though the shown controls still follow the index.
    if (_step && type) _step->SetStepType(*type);
    ShowSettingsOfType(index);
}

void UIStepSettingsMenu::UpdateEndCondition() {
    if (!_endConditionDropdown) return;
    const int index = _endConditionDropdown->value();
    const std::optional<EndCondition> condition =
        FUEParams::FromValue<EndCondition>(static_cast<unsigned long long>(index));
    if (_step && condition) _step->SetEndCondition(*condition);
    // Tests the dropdown's index and not the step, so the field follows the choice even when no
    // step is set.
    ShowObject(_waitTimeInput.Get(), index == static_cast<int>(EndCondition::Wait));
}

void UIStepSettingsMenu::UpdateWaitTime() {
    if (!_step || !_waitTimeInput) return;
    const std::string& text = _waitTimeInput->text();
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one finite number. "2.5" is stored; "2.5s" stops before the end, an
    // empty text gives an error, and "inf" parses but is not finite. Refused text leaves the
    // step's wait time as it was.
    if (error == std::errc{} && stop == end && std::isfinite(value)) _step->SetWaitTime(value);
}

void UIStepSettingsMenu::UpdateShowArrow() {
    UpdatePointer(_showArrowToggle, _showHandToggle, &StepElement::SetShowArrow);
}

void UIStepSettingsMenu::UpdateShowHand() {
    UpdatePointer(_showHandToggle, _showArrowToggle, &StepElement::SetShowHand);
}

void UIStepSettingsMenu::UpdatePointer(const Engine::Ref<Engine::UI::Toggle>& changed,
                                       const Engine::Ref<Engine::UI::Toggle>& other,
                                       void (StepElement::*set)(bool)) {
    if (!_step || !changed) return;
    const bool on = changed->isOn();
    (_step.Get()->*set)(on);
    // The other pointer's flag is not written here; that is left to its own handler, run by
    // SetIsOn. With the hand on, switching the arrow on stores the arrow and turns the hand's
    // toggle off; the hand's handler then stores false and, being off, does not switch the arrow
    // back.
    if (on && other) other->SetIsOn(false);
    ShowPointerScaleRow(on || IsOn(other));
}

// Depends on the arrow and hand toggles, not on the step's type. A slider without a parent is left
// as it is.
void UIStepSettingsMenu::ShowPointerScaleRow(bool shown) {
    if (!_pointerScaleSlider) return;
    if (Engine::Transform* row = _pointerScaleSlider->transform().parent())
        row->gameObject().SetActive(shown);
}

void UIStepSettingsMenu::UpdatePointerScale() {
    if (!_step || !_pointerScaleSlider) return;
    _step->SetPointerScale(_pointerScaleSlider->value());
    // The label rounds, the step does not: 1.26 is stored in full and reads "1.3".
    if (_pointerScaleLabel) _pointerScaleLabel->SetText(Formatted("%.1f", _pointerScaleSlider->value()));
}

void UIStepSettingsMenu::UpdateHideWorld() {
    if (_step) _step->SetHideWorld(IsOn(_hideWorldToggle));
}

void UIStepSettingsMenu::UpdateLightup() {
    if (_step) _step->SetLightupTarget(IsOn(_lightupToggle));
}

void UIStepSettingsMenu::UpdatePulse() {
    if (_step) _step->SetPulseTarget(IsOn(_pulseToggle));
}

void UIStepSettingsMenu::UpdateCameraOnTarget() {
    if (_step) _step->SetCameraOnTarget(IsOn(_cameraOnTargetToggle));
}

void UIStepSettingsMenu::UpdateVisualTutorial() {
    if (_step) _step->SetVisualTutorial(IsOn(_visualTutorialToggle));
}

}  // namespace FUE_OLD::FUEEditor
