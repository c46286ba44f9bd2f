#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace FUE_OLD::FUEEditor {

class StepElement;
class UIStepSettingsMenu;
class UITargetsMenu;

// The menu of one step row: its popup text and the popup's height, and the way to the step's settings and
// target paths. Each edit writes into the step, which saves its tutorial.
class UIStepMenu : public Engine::Component {
public:
    void Open(StepElement& stepElement);
    // Closes the settings and targets menus too.
    void Close();
    void OpenTargetsMenu();
    void OpenStepSettings();
    void UpdatePopupText();
    // The slider's value over its maximum.
    void UpdatePopupMargin();

    Engine::Ref<UITargetsMenu> _targetsMenu;
    Engine::Ref<UIStepSettingsMenu> _stepSettingsMenu;
    Engine::Ref<Engine::UI::InputField> _popupText;
    // 0 to 10: the margin times 10.
    Engine::Ref<Engine::UI::Slider> _popupMarginSlider;
    Engine::Ref<StepElement> _step;
};

}  // namespace FUE_OLD::FUEEditor
