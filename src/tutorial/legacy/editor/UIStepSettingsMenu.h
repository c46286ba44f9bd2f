#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace FUE_OLD::FUEEditor {

class StepElement;
class UIMenuCommandsController;

// A step's type, end condition and flags, with the controls that the step's type uses. A menu-command step
// hands over to the command tree. The menu slides in from the side.
class UIStepSettingsMenu : public Engine::Component {
public:
    void Open(StepElement& step);
    void Close();
    // The controls take the step's values without writing them back.
    void LoadDataFromStep(StepElement& step);
    void UpdateStepType();
    void UpdateEndCondition();
    void UpdateWaitTime();
    // Arrow and hand exclude each other; the pointer-scale row is shown while either is on.
    void UpdateShowArrow();
    void UpdateShowHand();
    void UpdatePointerScale();
    void UpdateHideWorld();
    void UpdateLightup();
    void UpdatePulse();
    void UpdateCameraOnTarget();
    void UpdateVisualTutorial();
    // Hides every control that depends on the step's type.
    void ClearAllSettings();
    // Shows the controls of the type at that position of the step-type list.
    void OpenSettingsByTypeIndex(int index);

    Engine::Ref<Engine::UI::Dropdown> _stepTypeDropdown;
    Engine::Ref<Engine::UI::Dropdown> _endConditionDropdown;
    Engine::Ref<Engine::GameObject> _settingsList;
    Engine::Ref<UIMenuCommandsController> _commandController;
    Engine::Ref<Engine::UI::Toggle> _hideWorldToggle;
    Engine::Ref<Engine::UI::Toggle> _showArrowToggle;
    Engine::Ref<Engine::UI::Toggle> _showHandToggle;
    Engine::Ref<Engine::UI::Toggle> _lightupToggle;
    Engine::Ref<Engine::UI::Toggle> _pulseToggle;
    Engine::Ref<Engine::UI::Toggle> _cameraOnTargetToggle;
    Engine::Ref<Engine::UI::Toggle> _visualTutorialToggle;
    // Its parent is the row shown while the arrow or the hand is on.
    Engine::Ref<Engine::UI::Slider> _pointerScaleSlider;
    Engine::Ref<Engine::UI::Text> _pointerScaleLabel;
    Engine::Ref<Engine::UI::InputField> _waitTimeInput;
    float _fadeDuration = 0.25f;
    float _closedXPos = 0;
    float _openXPos = 0;
    Engine::Ref<StepElement> _step;
    // The member names, in value order; the lists show them as words.
    std::vector<std::string> _stepTypeOptions;
    std::vector<std::string> _endConditionOptions;
    bool _inititalized = false;

private:
    void Initialize();
    // The type's controls, and the wait-time field too when the step ends by waiting.
    void ShowSettingsOfType(int index);
    // The pointer whose toggle changed is written; when on, the other pointer is switched off.
    void UpdatePointer(const Engine::Ref<Engine::UI::Toggle>& changed,
                       const Engine::Ref<Engine::UI::Toggle>& other, void (StepElement::*set)(bool));
    void ShowPointerScaleRow(bool shown);
};

}  // namespace FUE_OLD::FUEEditor
