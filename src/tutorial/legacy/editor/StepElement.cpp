/*
 * Holds the record of one step and reports edits of it to the tutorial row that owns the step. An
 * edit changes the record first and then runs the callback given to Init, so the row's save
 * already sees the new value. Load replaces the record without that callback, and has to come
 * after Init, which resets the record to the defaults.
 */
#include "tutorial/legacy/editor/StepElement.h"

#include "engine/Log.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"
#include "tutorial/legacy/editor/TutorialElement.h"
#include "tutorial/legacy/editor/UIStepMenu.h"

namespace FUE_OLD::FUEEditor {

void StepElement::Init(int stepNumber, std::function<void()> stepWasChangedCallback,
                       TutorialElement& tutorial) {
    _stepWasChangedAction = std::move(stepWasChangedCallback);
    _tutorial = &tutorial;
    _data = {};
    _data.stepType = FUE::FUEParams::FUEStepType::UI;
    _data.endCondition = FUE::FUEParams::FUEStepEndConditionType::ClickOnTarget;
    _data.pointerScale = 1;
    _data.marginFromBottom = 0.5f;
    SetStepNumber(stepNumber);
}

void StepElement::Load(const TutorialData::StepData& data) {
    _data = data;
}

void StepElement::SetStepNumber(int number) {
    _stepNumber = number;
    if (_stepNumberLabel) _stepNumberLabel->SetText(std::to_string(number));
    BindInsertButton();
}

void StepElement::AddTargetPath() {
    _data.targetPaths.emplace_back();
    Changed();
}

void StepElement::DeleteTarget(int index) {
    if (!HasPath(index)) return;
    // HasPath has checked the index, which erase needs: it must point at an existing element.
    _data.targetPaths.erase(_data.targetPaths.begin() + index);
    Changed();
}

void StepElement::UpdateTargetPath(int index, std::string targetPath) {
    if (!HasPath(index)) return;
    _data.targetPaths[static_cast<std::size_t>(index)] = std::move(targetPath);
    Changed();
}

void StepElement::OpenStepMenu() {
    if (!_stepMenu)
        if (const auto* editor = gameObject().GetComponentInParent<FUEEditorManager>())
            _stepMenu = editor->gameObject().GetComponentInChildren<UIStepMenu>(true);
    if (_stepMenu)
        _stepMenu->Open(*this);
    else
        Engine::Debug::LogError("[FUE_OLD] Step " + std::to_string(_stepNumber) + " has no step menu");
}

void StepElement::Changed() {
    if (_stepWasChangedAction) _stepWasChangedAction();
}

void StepElement::BindInsertButton() {
    if (!_insertBtn) return;
    // Renumbering comes through here again; without the clearing, handlers would pile up and one
    // click would insert several steps.
    _insertBtn->onClick().Clear();
    _insertBtn->onClick().Subscribe([self = Engine::Ref<StepElement>(this)] {
        // The number is read at the click, so it is the step's current one.
        if (self && self->_tutorial) self->_tutorial->InsertStep(self->_stepNumber);
    });
}

bool StepElement::HasPath(int index) const {
    // With two paths, 0 and 1 pass, while -1 and 2 are logged and refused.
    if (index >= 0 && static_cast<std::size_t>(index) < _data.targetPaths.size()) return true;
    Engine::Debug::LogError("[FUE_OLD] Step " + std::to_string(_stepNumber) + " has no target path " +
                            std::to_string(index));
    return false;
}

}  // namespace FUE_OLD::FUEEditor
