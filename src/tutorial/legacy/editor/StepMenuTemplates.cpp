/*
 * Builds the step menu and its settings menu in code, and wires their controls to the components
 * that handle them. BuildUIStepMenu makes the page, then the settings menu with the command tree
 * inside it, then the targets menu. A component is added before its controls, because their
 * callbacks are bound to it, and the controls are then stored in its fields. The handlers get no
 * value from the event, so a component that needs one has to read it from the stored control.
 */
#include <functional>
#include <string>

#include "engine/Templates.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tutorial/legacy/editor/EditorWidgets.h"
#include "tutorial/legacy/editor/MenuTemplates.h"
#include "tutorial/legacy/editor/UIMenuCommandsController.h"
#include "tutorial/legacy/editor/UIStepMenu.h"
#include "tutorial/legacy/editor/UIStepSettingsMenu.h"
#include "tutorial/legacy/editor/UITargetsMenu.h"

namespace FUE_OLD::FUEEditor {

namespace {

using Engine::GameObject;
using namespace Widgets;

constexpr const char* kMenuButtonTemplate = "FUE_OLD/FUEEditor/MenuElementBtn";
constexpr float kContentWidth = 1000;
constexpr float kRowHeight = 90;
const Engine::Color kControlColor{0.18f, 0.22f, 0.30f, 1};

Engine::UI::Toggle& Switch(GameObject& list, const std::string& name, const std::string& caption,
                           std::function<void()> onChange) {
    GameObject& object = Item(list, name, {kContentWidth, kRowHeight});
    Panel(object, kControlColor, true);
    Label(object, "Label", caption, kFont, kLight);
    auto* toggle = object.AddComponent<Engine::UI::Toggle>();
    // The new state is dropped here, as the update methods take no argument.
    toggle->onValueChanged().Subscribe([onChange = std::move(onChange)](bool) { onChange(); });
    return *toggle;
}

Engine::UI::Slider& MakeSlider(GameObject& object, float min, float max, bool wholeNumbers,
                               std::function<void()> onChange) {
    Panel(object, {0, 0, 0, 0}, true);
    auto* slider = object.AddComponent<Engine::UI::Slider>();
    // Range and stepping are set before the subscription, so a value change they might cause does
    // not reach the handler.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(wholeNumbers);
    slider->onValueChanged().Subscribe([onChange = std::move(onChange)](float) { onChange(); });
    return *slider;
}

Engine::UI::Dropdown& MakeDropdown(GameObject& object, const std::string& caption,
                                   std::function<void()> onChange) {
    GameObject& value = CaptionedValue(object, caption);
    auto* dropdown = object.AddComponent<Engine::UI::Dropdown>();
    dropdown->SetCaptionText(&Label(value, "Label", "", kFont, kDark));
    dropdown->SetItemFontSize(kFont);
    // Ten units less than a row: 90 - 10 = 80.
    dropdown->SetItemHeight(kRowHeight - 10);
    dropdown->onValueChanged().Subscribe([onChange = std::move(onChange)](int) { onChange(); });
    return *dropdown;
}

void RegisterMenuButtonTemplate() {
    Engine::Templates::Register(kMenuButtonTemplate, [](GameObject& root) {
        root.transform().SetSizeDelta({kContentWidth, kRowHeight});
        // The template itself carries neither a caption nor an action.
        Button(root, "", kButtonColor, [] {});
    });
}

UIMenuCommandsController& BuildCommandTree(GameObject& area) {
    // Templates are registered by name, so a second menu reuses the first one's registration.
    if (!Engine::Templates::Has(kMenuButtonTemplate)) RegisterMenuButtonTemplate();
    GameObject& tree = Part(area, "MenuCommands", {0, 0}, {1, 1});
    auto* commands = tree.AddComponent<UIMenuCommandsController>();
    commands->_menuElementBtnTemplate = kMenuButtonTemplate;
    // The current command takes a strip of kRowHeight along the top; the button list fills the
    // rest and starts kGap below that strip.
    commands->_currentMenuCommandLabel =
        &Label(Part(tree, "Command", {0, 1}, {1, 1}, {0, -kRowHeight}, {0, 0}), "Text", "", kFont, kLight);
    GameObject& list = Part(tree, "Buttons", {0, 0}, {1, 1}, {0, 0}, {0, -kRowHeight - kGap});
    commands->_menuBtnsContent = &ScrollView(list, kContentWidth);
    // Hidden at first, because it covers the same area as the settings list.
    tree.SetActive(false);
    return *commands;
}

UIStepSettingsMenu& BuildSettingsMenu(GameObject& stepMenu) {
    auto* settings = &SlidingMenu<UIStepSettingsMenu>(stepMenu, "StepSettingsMenu", "Step settings");
    GameObject& menu = settings->gameObject();

    // The offsets count down from the menu's top edge: the dropdown spans 130 to 220, and the area
    // below starts at 240, which leaves a gap of 20.
    settings->_stepTypeDropdown =
        &MakeDropdown(Part(menu, "StepType", {0, 1}, {1, 1}, {24, -220}, {-24, -130}), "Step type",
                      Call(*settings, &UIStepSettingsMenu::UpdateStepType));

    // Shared by the settings list and the command tree, which both stretch over all of it. They
    // would overlap if both were active.
    GameObject& area = Part(menu, "Settings", {0, 0}, {1, 1}, {24, 24}, {-24, -240});
    GameObject& list = ScrollView(Part(area, "SettingsList", {0, 0}, {1, 1}), kContentWidth);
    // ScrollView returns the content object that takes the rows. The field gets that object's
    // parent, so switching it on or off takes the whole content along.
    settings->_settingsList = &list.transform().parent()->gameObject();
    settings->_endConditionDropdown =
        &MakeDropdown(Item(list, "EndCondition", {kContentWidth, kRowHeight}), "End condition",
                      Call(*settings, &UIStepSettingsMenu::UpdateEndCondition));
    settings->_waitTimeInput =
        &Field(Item(list, "WaitTime", {kContentWidth, kRowHeight}), "Seconds", "Wait time (s)");
    // Bound to the end of the edit, so a half-typed number is not passed on while the user is
    // still typing.
    settings->_waitTimeInput->onEndEdit().Subscribe(
        [update = Call(*settings, &UIStepSettingsMenu::UpdateWaitTime)](const std::string&) { update(); });
    settings->_hideWorldToggle =
        &Switch(list, "HideWorld", "Hide world", Call(*settings, &UIStepSettingsMenu::UpdateHideWorld));
    settings->_showArrowToggle =
        &Switch(list, "ShowArrow", "Show arrow", Call(*settings, &UIStepSettingsMenu::UpdateShowArrow));
    settings->_showHandToggle =
        &Switch(list, "ShowHand", "Show hand", Call(*settings, &UIStepSettingsMenu::UpdateShowHand));
    // The row is split by anchors: 30% caption, 15% value and 55% slider, which is 300, 150 and
    // 550 of the 1000 units. The three shares have to be changed together.
    GameObject& scale = Item(list, "PointerScale", {kContentWidth, kRowHeight});
    Label(Part(scale, "Caption", {0, 0}, {0.3f, 1}), "Text", "Pointer scale", kFont, kLight);
    settings->_pointerScaleLabel =
        &Label(Part(scale, "Value", {0.3f, 0}, {0.45f, 1}), "Text", "1.0", kFont, kLight);
    // Fractions are allowed between 0.5 and 2, a range that includes the scale of 1 that a fresh
    // step gets.
    settings->_pointerScaleSlider =
        &MakeSlider(Part(scale, "Slider", {0.45f, 0.1f}, {1, 0.9f}), 0.5f, 2, false,
                    Call(*settings, &UIStepSettingsMenu::UpdatePointerScale));
    settings->_lightupToggle =
        &Switch(list, "Lightup", "Light up target", Call(*settings, &UIStepSettingsMenu::UpdateLightup));
    settings->_pulseToggle =
        &Switch(list, "Pulse", "Pulse target", Call(*settings, &UIStepSettingsMenu::UpdatePulse));
    settings->_cameraOnTargetToggle = &Switch(list, "CameraOnTarget", "Camera on target",
                                              Call(*settings, &UIStepSettingsMenu::UpdateCameraOnTarget));
    settings->_visualTutorialToggle = &Switch(list, "VisualTutorial", "Visual tutorial",
                                              Call(*settings, &UIStepSettingsMenu::UpdateVisualTutorial));
    // Built into the area rather than the list, so the tree can stay visible while the list is
    // switched off.
    settings->_commandController = &BuildCommandTree(area);
    return *settings;
}

}  // namespace

UIStepMenu& BuildUIStepMenu(GameObject& panel) {
    GameObject& object = Part(panel, "StepMenu", {0, 0}, {1, 1});
    Panel(object, kPanelColor, true);
    auto* menu = object.AddComponent<UIStepMenu>();
    Header(object, "Step", Call(*menu, &UIStepMenu::Close));

    // The controls are stacked by fixed distances from the top edge: caption 130 to 210, text
    // field 220 to 310, second caption 330 to 410, slider 420 to 500, buttons 540 to 640. Adding
    // or resizing one means moving those below it by hand.
    Label(Part(object, "PopupCaption", {0, 1}, {1, 1}, {24, -210}, {-24, -130}), "Text", "Popup text key",
          kFont, kLight);
    menu->_popupText = &Field(Part(object, "PopupText", {0, 1}, {1, 1}, {24, -310}, {-24, -220}), "Text key");
    menu->_popupText->onEndEdit().Subscribe(
        [update = Call(*menu, &UIStepMenu::UpdatePopupText)](const std::string&) { update(); });
    Label(Part(object, "MarginCaption", {0, 1}, {1, 1}, {24, -410}, {-24, -330}), "Text",
          "Popup height above the bottom", kFont, kLight);
    // Whole numbers from 0 to 10 give eleven positions.
    menu->_popupMarginSlider =
        &MakeSlider(Part(object, "PopupMargin", {0, 1}, {1, 1}, {48, -500}, {-48, -420}), 0, 10, true,
                    Call(*menu, &UIStepMenu::UpdatePopupMargin));
    // The two buttons meet at the middle of the page, and each keeps 12 units away from it, so the
    // gap between them is 24.
    Button(Part(object, "SettingsBtn", {0, 1}, {0.5f, 1}, {24, -640}, {-12, -540}), "Settings", kButtonColor,
           Call(*menu, &UIStepMenu::OpenStepSettings));
    Button(Part(object, "TargetsBtn", {0.5f, 1}, {1, 1}, {12, -640}, {-24, -540}), "Targets", kButtonColor,
           Call(*menu, &UIStepMenu::OpenTargetsMenu));

    // The two submenus are made after the page's own controls, so they are later siblings and lie
    // over those controls when slid in.
    menu->_stepSettingsMenu = &BuildSettingsMenu(object);
    menu->_targetsMenu = &BuildUITargetsMenu(object);
    // Both submenus are children of this object and are hidden along with it.
    object.SetActive(false);
    return *menu;
}

}  // namespace FUE_OLD::FUEEditor
