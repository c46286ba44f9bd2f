#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tutorial/legacy/TutorialData.h"
#include "tutorial/legacy/editor/StepElement.h"

namespace FUE_OLD::FUEEditor {

// One tutorial of the editor: its key, which may be renamed, and its steps, whose every change writes the
// tutorial's file of the tutorial folder whole. A row whose key another row shares is marked wrong and
// writes nothing until the keys differ.
class TutorialElement : public Engine::Component {
public:
    void Init(const std::string& tutorialKey, std::function<void(const std::string&)> nameWasChangedCallback);
    // Step rows for the records, in order, without writing.
    void LoadSteps(const std::vector<TutorialData::StepData>& stepsData);

    const std::string& TutorialKey() const { return _tutorialKey; }
    // A refused key is logged and ignored; otherwise the duplicate test runs and the tutorial is saved under
    // the new key (the file of the old one stays).
    void SetTutorialKey(const std::string& key);
    bool IsOkay() const { return _isOkay; }
    void SetIsOkay(bool okay);
    void MarkAsOkay() { SetIsOkay(true); }
    void MarkAsWrong() { SetIsOkay(false); }

    // Renaming: the key input opens on the label's key; its end of editing renames.
    void ClickOnKeyLabel();
    void UpdateTutorialKey();

    void AddStep();
    // A new step before step `index` (the count appends); the steps from there on move one up.
    void InsertStep(int index);
    void DeleteStep(StepElement& step);
    void DeleteTutorial() { DeleteSavedFile(); }
    void DeleteSavedFile();
    void Save();

    Engine::Ref<Engine::UI::InputField> _keyInput;
    Engine::Ref<Engine::UI::Text> _keyLabel;
    // Always the last child of the step list.
    Engine::Ref<Engine::GameObject> _addStepBtn;
    // The step row template's name; rows are made under _stepsContent.
    std::string _stepTemplate;
    Engine::Ref<Engine::GameObject> _stepsContent;
    Engine::Ref<Engine::UI::Image> _elementBG;
    Engine::Color _wrongColor{0.55f, 0.16f, 0.16f, 1};
    Engine::Color _okayColor{0.16f, 0.22f, 0.33f, 1};
    Engine::Ref<Engine::UI::ScrollRect> _stepsScrollView;
    std::string _tutorialKey;
    std::vector<Engine::Ref<StepElement>> _steps;
    bool _isOkay = true;
    std::function<void(const std::string&)> _nameWasChangedAction;

private:
    // A shown step row numbered `number`, at `siblingIndex` of the step list (-1: before the add button).
    StepElement* MakeStep(int number, int siblingIndex);
    Engine::Routine ScrollToBottom();
};

}  // namespace FUE_OLD::FUEEditor
