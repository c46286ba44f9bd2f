/*
 * Runs one tutorial row: its key, its ordered steps and its file. Changing the key or the steps
 * ends in Save, which writes the whole tutorial from the steps' records; the steps reach it too,
 * through the callback from MakeStep. A step's number equals its index in the list, so inserting
 * and deleting renumber the steps that follow. The manager's key check decides whether the row is
 * okay, and Save refuses to write while it is not.
 */
#include "tutorial/legacy/editor/TutorialElement.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "tutorial/legacy/editor/EditorWidgets.h"

namespace FUE_OLD::FUEEditor {

namespace {

// The step kinds go into the file by name, as the editor writes them.
template <class E>
void WriteName(Engine::Json& step, const char* key, E member) {
    step[key] = std::string(FUE::FUEParams::NameOf(member));
}

}  // namespace

void TutorialElement::Init(const std::string& tutorialKey,
                           std::function<void(const std::string&)> nameWasChangedCallback) {
    MarkAsOkay();
    // Set before the key, so that the first key already goes through the manager's duplicate
    // check.
    _nameWasChangedAction = std::move(nameWasChangedCallback);
    _steps.clear();
    SetTutorialKey(tutorialKey);
    if (_keyLabel) _keyLabel->SetText(tutorialKey);
}

void TutorialElement::LoadSteps(const std::vector<TutorialData::StepData>& stepsData) {
    for (const TutorialData::StepData& data : stepsData) {
        StepElement* step = MakeStep(static_cast<int>(_steps.size()), -1);
        if (!step) return;
        // Has to follow MakeStep, whose Init would overwrite the record with defaults.
        step->Load(data);
        _steps.emplace_back(step);
    }
}

void TutorialElement::SetTutorialKey(const std::string& key) {
    if (!TutorialFolder::IsValidKey(key)) return;
    _tutorialKey = key;
    // The callback comes before the save because it updates the okay mark that Save reads. The
    // other way round, a row renamed to a taken key would be written under it before the clash was
    // noticed.
    if (_nameWasChangedAction) _nameWasChangedAction(key);
    Save();
}

void TutorialElement::SetIsOkay(bool okay) {
    _isOkay = okay;
    if (_elementBG) _elementBG->SetColor(okay ? _okayColor : _wrongColor);
}

void TutorialElement::ClickOnKeyLabel() {
    if (!_keyInput) return;
    _keyInput->gameObject().SetActive(true);
    _keyInput->SetTextWithoutNotify(_keyLabel ? _keyLabel->text() : _tutorialKey);
    if (_keyLabel) _keyLabel->gameObject().SetActive(false);  // the input takes its place
    _keyInput->ActivateInputField();
}

void TutorialElement::UpdateTutorialKey() {
    // Once per opening: hiding the input ends its edit too.
    if (!_keyInput || !_keyInput->gameObject().activeSelf()) return;
    _keyInput->gameObject().SetActive(false);
    if (_keyLabel) _keyLabel->gameObject().SetActive(true);
    const std::string key = _keyInput->text();
    // The label is already back at this point, so a refused key leaves the old one on show.
    if (!TutorialFolder::IsValidKey(key)) return;
    if (_keyLabel) _keyLabel->SetText(key);
    SetTutorialKey(key);
}

void TutorialElement::AddStep() {
    StepElement* step = MakeStep(static_cast<int>(_steps.size()), -1);
    if (!step) return;
    _steps.emplace_back(step);
    StartRoutine(ScrollToBottom(), "ScrollToBottom");
    Save();
}

void TutorialElement::InsertStep(int index) {
    // An index equal to the number of steps is allowed and appends.
    if (index < 0 || static_cast<std::size_t>(index) > _steps.size()) {
        Engine::Debug::LogError("[FUE_OLD] Tutorial " + _tutorialKey + " has no step " +
                                std::to_string(index));
        return;
    }
    const auto at = _steps.begin() + index;
    // The new row takes the place of the step it pushes down; -1 stands for the end.
    const int siblingIndex = at == _steps.end() ? -1 : (*at)->transform().GetSiblingIndex();
    StepElement* step = MakeStep(index, siblingIndex);
    if (!step) return;
    // Reached only once the new row exists, so a failure leaves the numbers alone. Inserting at 1
    // into steps 0, 1, 2 turns the old 1 and 2 into 2 and 3.
    for (auto it = at; it != _steps.end(); ++it) (*it)->SetStepNumber((*it)->StepNumber() + 1);
    _steps.emplace(_steps.begin() + index, step);
    Save();
}

void TutorialElement::DeleteStep(StepElement& step) {
    const auto found = std::find(_steps.begin(), _steps.end(), &step);
    if (found == _steps.end()) return;
    for (auto it = found + 1; it != _steps.end(); ++it) (*it)->SetStepNumber((*it)->StepNumber() - 1);
    // Taken off the list before the save, so the file is written without it.
    _steps.erase(found);
    Engine::Destroy(step.gameObject());
    Save();
}

void TutorialElement::DeleteSavedFile() {
    if (TutorialFolder::Delete(_tutorialKey))
        Engine::Debug::Log("Tutorial with key " + _tutorialKey + " was deleted.");
}

void TutorialElement::Save() {
    if (!_isOkay) {
        Engine::Debug::LogError("There are more then one tutorial with key " + _tutorialKey + ". Fix it!");
        return;
    }
    // A row that is just being loaded passes here before its steps exist, and its file must not be
    // replaced by an empty one.
    if (_steps.empty()) return;
    TutorialData tutorial;
    tutorial.key = _tutorialKey;
    tutorial.saveImmediately = false;
    for (const Engine::Ref<StepElement>& step : _steps)
        if (step) tutorial.stepsData.push_back(step->Data());
    Engine::Json json = Engine::ToJson(tutorial);
    // The JSON array was made from this same vector, so index i means the same step in both.
    for (std::size_t i = 0; i < tutorial.stepsData.size(); ++i) {
        WriteName(json["stepsData"][i], "stepType", tutorial.stepsData[i].stepType);
        WriteName(json["stepsData"][i], "endCondition", tutorial.stepsData[i].endCondition);
    }
    TutorialFolder::Write(_tutorialKey, json.dump(4));
}

StepElement* TutorialElement::MakeStep(int number, int siblingIndex) {
    StepElement* step = Widgets::MakeRow<StepElement>(_stepTemplate, _stepsContent.Get(), "step row");
    if (!step) return nullptr;
    if (siblingIndex >= 0) step->transform().SetSiblingIndex(siblingIndex);
    step->Init(
        number,
        [self = Engine::Ref<TutorialElement>(this)] {
            if (self) self->Save();
        },
        *this);
    // An appended row lands behind the add button, which therefore moves back to the end. An
    // inserted row goes before an existing step and needs no such move.
    if (siblingIndex < 0 && _addStepBtn) _addStepBtn->transform().SetAsLastSibling();
    return step;
}

Engine::Routine TutorialElement::ScrollToBottom() {
    // Waits for the frame to end so that the new row can count towards the scroll height; position
    // 0 is the bottom.
    co_await Engine::EndOfFrame();
    if (_stepsScrollView) _stepsScrollView->SetVerticalNormalizedPosition(0);
}

}  // namespace FUE_OLD::FUEEditor
