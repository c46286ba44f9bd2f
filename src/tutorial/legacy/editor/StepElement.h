#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/TutorialData.h"

namespace FUE_OLD::FUEEditor {

class TutorialElement;
class UIStepMenu;

// One step of a tutorial row. Each property set writes the tutorial's file again through the row's save;
// loading a step record does not.
class StepElement : public Engine::Component {
public:
    // A new step: its number, the change callback, the row, and the defaults of a fresh step.
    void Init(int stepNumber, std::function<void()> stepWasChangedCallback, TutorialElement& tutorial);
    void Load(const TutorialData::StepData& data);
    // The step as a record of the tutorial file.
    const TutorialData::StepData& Data() const { return _data; }

    int StepNumber() const { return _stepNumber; }
    // Shown on the label; the insert button inserts before this number.
    void SetStepNumber(int number);

    FUE::FUEParams::FUEStepType StepType() const { return _data.stepType; }
    void SetStepType(FUE::FUEParams::FUEStepType value) { Change(_data.stepType, value); }
    const std::string& PopupText() const { return _data.popupTextKey; }
    void SetPopupText(std::string value) { Change(_data.popupTextKey, std::move(value)); }
    float PopupMargin() const { return _data.marginFromBottom; }
    void SetPopupMargin(float value) { Change(_data.marginFromBottom, value); }
    const std::vector<std::string>& TargetPaths() const { return _data.targetPaths; }
    void SetTargetPaths(std::vector<std::string> value) { Change(_data.targetPaths, std::move(value)); }
    FUE::FUEParams::FUEStepEndConditionType EndCondition() const { return _data.endCondition; }
    void SetEndCondition(FUE::FUEParams::FUEStepEndConditionType value) { Change(_data.endCondition, value); }
    bool ShowArrow() const { return _data.showArrow; }
    void SetShowArrow(bool value) { Change(_data.showArrow, value); }
    bool ShowHand() const { return _data.showHand; }
    void SetShowHand(bool value) { Change(_data.showHand, value); }
    float PointerScale() const { return _data.pointerScale; }
    void SetPointerScale(float value) { Change(_data.pointerScale, value); }
    bool HideWorld() const { return _data.hideWorld; }
    void SetHideWorld(bool value) { Change(_data.hideWorld, value); }
    bool LightupTarget() const { return _data.targetLightup; }
    void SetLightupTarget(bool value) { Change(_data.targetLightup, value); }
    bool PulseTarget() const { return _data.targetPulse; }
    void SetPulseTarget(bool value) { Change(_data.targetPulse, value); }
    bool CameraOnTarget() const { return _data.cameraOnTarget; }
    void SetCameraOnTarget(bool value) { Change(_data.cameraOnTarget, value); }
    bool VisualTutorial() const { return _data.visualTutorial; }
    void SetVisualTutorial(bool value) { Change(_data.visualTutorial, value); }
    float WaitTime() const { return _data.waitTime; }
    void SetWaitTime(float value) { Change(_data.waitTime, value); }
    const std::string& OpenMenuCommand() const { return _data.openMenuCommand; }
    void SetOpenMenuCommand(std::string value) { Change(_data.openMenuCommand, std::move(value)); }

    // One more, empty, target path.
    void AddTargetPath();
    // An index outside the paths is logged and changes nothing.
    void DeleteTarget(int index);
    void UpdateTargetPath(int index, std::string targetPath);
    // Opens the editor panel's step menu on this step.
    void OpenStepMenu();

    Engine::Ref<Engine::UI::Text> _stepNumberLabel;
    Engine::Ref<Engine::UI::Button> _insertBtn;
    // The editor panel's, found when first opened.
    Engine::Ref<UIStepMenu> _stepMenu;
    int _stepNumber = 0;
    Engine::Ref<TutorialElement> _tutorial;
    std::function<void()> _stepWasChangedAction;

private:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        Changed();
    }
    void Changed();
    void BindInsertButton();
    bool HasPath(int index) const;

    TutorialData::StepData _data;
};

}  // namespace FUE_OLD::FUEEditor
