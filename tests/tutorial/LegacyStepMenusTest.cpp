/*
 * Tests the menus in which the legacy editor changes a single tutorial step: the step menu, its
 * settings menu and the tree of menu commands. The fixture writes a one-step tutorial, opens the
 * editor and the step's menu on it, and hands out the menu under test. A test then sets sliders,
 * toggles, drop-downs and fields and reads the file again, so a check passes only if the edit has
 * reached the disk. Clicks are mostly raised straight on the buttons; the last test sends taps
 * through the screen to see which panel lies on top.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LegacyEditorFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "tutorial/legacy/TutorialData.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"
#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/UIMenuCommandsController.h"
#include "tutorial/legacy/editor/UIStepMenu.h"
#include "tutorial/legacy/editor/UIStepSettingsMenu.h"

using FUE::FUEParams;
using FUE_OLD::TutorialData;
using FUE_OLD::FUEEditor::FUEEditorManager;
using FUE_OLD::FUEEditor::StepElement;
using FUE_OLD::FUEEditor::UIMenuCommandsController;
using FUE_OLD::FUEEditor::UIStepMenu;
using FUE_OLD::FUEEditor::UIStepSettingsMenu;

namespace {

// The editor open on a one-step tutorial "menus" of the temporary tutorial folder, its step's menu open.
class LegacyStepMenusTest : public LegacyEditorFixture {
protected:
    // Takes the step as a JSON object, and fields left out of it get their defaults. The pointers
    // kept here belong to the canvas just made, so a test that opens a second step destroys the
    // first canvas beforehand and then uses the new pointers.
    UIStepMenu& OpenStep(const std::string& stepJson) {
        WriteFile("menus.json", R"({"key":"menus","saveImmediately":false,"stepsData":[)" + stepJson + "]}");
        editor = &OpenEditor();
        // The at calls throw on an empty list, so a tutorial that failed to load ends the test
        // here.
        step = editor->_tutorialsList.at(0)->_steps.at(0).Get();
        // Raising the event runs the handlers without asking whether the button can be reached on
        // screen, so no raycaster is needed.
        step->transform().Find("EditBtn")->gameObject().GetComponent<Engine::UI::Button>()->onClick().Raise();
        menu = step->_stepMenu.Get();
        return *menu;
    }
    UIStepSettingsMenu& OpenSettings(const std::string& stepJson) {
        OpenStep(stepJson).OpenStepSettings();
        return *menu->_stepSettingsMenu;
    }
    TutorialData::StepData SavedStep() {
        const std::optional<TutorialData> saved = Saved("menus");
        // A fatal assertion needs a function returning void, so this one only records the failure.
        // The default step returned below then lets the caller go on without reading past an empty
        // list.
        EXPECT_TRUE(saved && saved->stepsData.size() == 1u);
        return saved && !saved->stepsData.empty() ? saved->stepsData[0] : TutorialData::StepData{};
    }
    // The names of the settings menu's controls that are shown.
    static std::set<std::string> Shown(const UIStepSettingsMenu& settings) {
        std::set<std::string> shown;
        const auto add = [&shown](const Engine::Component* control, const char* name) {
            // Asks about the whole chain of parents, not the control's own flag. A control that is
            // switched on inside a hidden list counts as not shown, which is why a command step
            // yields just "commands".
            if (control && control->gameObject().activeInHierarchy()) shown.insert(name);
        };
        add(settings._hideWorldToggle.Get(), "hideWorld");
        add(settings._showArrowToggle.Get(), "arrow");
        add(settings._showHandToggle.Get(), "hand");
        add(settings._lightupToggle.Get(), "lightup");
        add(settings._pulseToggle.Get(), "pulse");
        add(settings._cameraOnTargetToggle.Get(), "camera");
        add(settings._visualTutorialToggle.Get(), "visual");
        add(settings._endConditionDropdown.Get(), "endCondition");
        add(settings._waitTimeInput.Get(), "waitTime");
        add(settings._commandController.Get(), "commands");
        return shown;
    }
    static Engine::UI::Button* TreeButton(const UIMenuCommandsController& tree, const std::string& caption) {
        // Finds a button by its exact caption among those the tree holds now. Slots can be empty,
        // and null comes back when no caption matches, so callers assert the result.
        for (const Engine::Ref<Engine::GameObject>& button : tree._menuBtns)
            if (button && button->GetComponentInChildren<Engine::UI::Text>()->text() == caption)
                return button->GetComponent<Engine::UI::Button>();
        return nullptr;
    }
    static std::vector<std::string> TreeCaptions(const UIMenuCommandsController& tree) {
        std::vector<std::string> captions;
        for (const Engine::Ref<Engine::GameObject>& button : tree._menuBtns)
            if (button) captions.push_back(button->GetComponentInChildren<Engine::UI::Text>()->text());
        return captions;
    }

    FUEEditorManager* editor = nullptr;
    StepElement* step = nullptr;
    UIStepMenu* menu = nullptr;
};

}  // namespace

TEST_F(LegacyStepMenusTest, TheStepMenuShowsThePopupAndWritesEachEdit) {
    UIStepMenu& stepMenu = OpenStep(R"({"popupTextKey":"FUE.Intro","marginFromBottom":0.5})");
    ASSERT_TRUE(stepMenu.gameObject().activeInHierarchy());
    EXPECT_EQ(stepMenu._popupText->text(), "FUE.Intro");
    // The slider counts in tenths of the margin: 0.5 in the file stands at 5, the end of the
    // slider at 10 is saved as 1, and 3 is saved as 0.3.
    EXPECT_FLOAT_EQ(stepMenu._popupMarginSlider->value(), 5);
    EXPECT_FLOAT_EQ(stepMenu._popupMarginSlider->maxValue(), 10);

    stepMenu._popupMarginSlider->SetValue(stepMenu._popupMarginSlider->maxValue());
    EXPECT_FLOAT_EQ(SavedStep().marginFromBottom, 1);
    stepMenu._popupMarginSlider->SetValue(3);
    EXPECT_FLOAT_EQ(SavedStep().marginFromBottom, 0.3f);

    // The edit is made as a user makes it, by entering the field, changing it and leaving it. The
    // file is looked at once the field has been left.
    stepMenu._popupText->ActivateInputField();
    stepMenu._popupText->SetText("FUE.Other");
    stepMenu._popupText->DeactivateInputField();
    EXPECT_EQ(SavedStep().popupTextKey, "FUE.Other");
    stepMenu.Close();
    EXPECT_FALSE(stepMenu.gameObject().activeSelf());
}

TEST_F(LegacyStepMenusTest, EachStepTypeShowsItsControls) {
    struct Case {
        const char* type;
        const char* end;
        std::set<std::string> shown;
    };
    // Between them the cases cover the four step types. The expected names are sets, so their
    // order here does not matter.
    const Case cases[] = {
        {"UI", "ClickOnTarget", {"hideWorld", "arrow", "hand", "lightup", "pulse", "endCondition"}},
        {"MetaScene", "Press", {"hideWorld", "arrow", "hand", "camera", "endCondition"}},
        {"BubbleScene",
         "ClickAnywhere",
         {"hideWorld", "arrow", "hand", "visual", "endCondition", "lightup", "pulse"}},
        // The wait time shows with the end condition that uses it.
        {"MetaScene", "Wait", {"hideWorld", "arrow", "hand", "camera", "endCondition", "waitTime"}},
        {"UICommand", "Wait", {"commands"}},
    };
    for (const Case& c : cases) {
        UIStepSettingsMenu& settings = OpenSettings(std::string(R"({"stepType":")") + c.type +
                                                    R"(","endCondition":")" + c.end + R"(","waitTime":2.5})");
        EXPECT_EQ(Shown(settings), c.shown) << c.type << " " << c.end;
        // A command step hides the list of ordinary settings as a whole and shows the command tree
        // in its place.
        EXPECT_EQ(settings._settingsList->activeSelf(), std::string(c.type) != "UICommand") << c.type;
        // The drop-downs give an index, so the index is turned back into the member's name through
        // the options list and compared with the name in the file.
        EXPECT_EQ(settings._stepTypeOptions[settings._stepTypeDropdown->value()], c.type);
        EXPECT_EQ(settings._endConditionOptions[settings._endConditionDropdown->value()], c.end);
        // The wait time is filled in even where its field is hidden, so it is right when the end
        // condition changes to Wait.
        EXPECT_EQ(settings._waitTimeInput->text(), "2.5");
        // The whole canvas goes at once, so the next case starts with a new editor. Until
        // OpenSettings runs again, the fixture's editor, step and menu point at destroyed objects.
        Engine::DestroyImmediate(&editor->transform().root().gameObject());
    }
}

TEST_F(LegacyStepMenusTest, TheListsHoldTheEnumerationsAndAWrongIndexIsLogged) {
    UIStepSettingsMenu& settings = OpenSettings("{}");
    // The member names in value order, shown as words.
    EXPECT_EQ(settings._stepTypeOptions,
              (std::vector<std::string>{"UI", "UICommand", "MetaScene", "BubbleScene"}));
    EXPECT_EQ(settings._stepTypeDropdown->options(),
              (std::vector<std::string>{"UI", "UI command", "Meta scene", "Bubble scene"}));
    EXPECT_EQ(settings._endConditionOptions, (std::vector<std::string>{"ClickOnTarget", "ClickAnywhere",
                                                                       "Wait", "Press", "Click", "Other"}));
    EXPECT_EQ(
        settings._endConditionDropdown->options(),
        (std::vector<std::string>{"Click on target", "Click anywhere", "Wait", "Press", "Click", "Other"}));
    settings.Close();
    settings.Open(*step);  // filled once
    EXPECT_EQ(settings._stepTypeDropdown->options().size(), 4u);
    settings.ClearAllSettings();
    // The types have the indices 0 to 3, so 4 is the first one out of range. It must be logged and
    // leave the controls as cleared, with none shown.
    settings.OpenSettingsByTypeIndex(4);
    EXPECT_TRUE(log->Contains("Selected wrong step type!"));
    EXPECT_EQ(Shown(settings), std::set<std::string>{});
}

TEST_F(LegacyStepMenusTest, ChoicesAndFieldsWriteTheStep) {
    UIStepSettingsMenu& settings = OpenSettings(R"({"stepType":"UI","endCondition":"ClickOnTarget"})");
    // Index 2 is Wait in the list of end conditions. Choosing it saves the step and brings up the
    // field for the time.
    settings._endConditionDropdown->SetValue(2);
    EXPECT_EQ(SavedStep().endCondition, FUEParams::FUEStepEndConditionType::Wait);
    EXPECT_TRUE(settings._waitTimeInput->gameObject().activeSelf());
    settings._waitTimeInput->SetText("3.25");
    // Called directly, in place of the event by which the field reports its text.
    settings.UpdateWaitTime();
    EXPECT_FLOAT_EQ(SavedStep().waitTime, 3.25f);
    // Each of these must leave the saved 3.25 alone. "2s" starts with a number and "nan" is one to
    // many parsers, so accepting whatever a parser can make of the text would not be enough.
    for (const char* wrong : {"soon", "", "2s", "nan"}) {
        settings._waitTimeInput->SetText(wrong);
        settings.UpdateWaitTime();
        EXPECT_FLOAT_EQ(SavedStep().waitTime, 3.25f) << wrong;
    }
    // Index 3 is Press, which has no use for a time, so the field goes away again.
    settings._endConditionDropdown->SetValue(3);
    EXPECT_FALSE(settings._waitTimeInput->gameObject().activeSelf());

    // Index 2 is MetaScene here. The controls have to be swapped at once: the camera toggle comes
    // and the lightup toggle goes.
    settings._stepTypeDropdown->SetValue(2);
    EXPECT_EQ(SavedStep().stepType, FUEParams::FUEStepType::MetaScene);
    EXPECT_TRUE(settings._cameraOnTargetToggle->gameObject().activeSelf());
    EXPECT_FALSE(settings._lightupToggle->gameObject().activeSelf());
    settings._cameraOnTargetToggle->SetIsOn(true);
    settings._hideWorldToggle->SetIsOn(true);
    EXPECT_TRUE(SavedStep().cameraOnTarget);
    EXPECT_TRUE(SavedStep().hideWorld);

    settings._pointerScaleSlider->SetValue(1.26f);
    EXPECT_FLOAT_EQ(SavedStep().pointerScale, 1.26f);
    // The label rounds to one decimal, so 1.26 reads as 1.3 while the file keeps the exact value.
    EXPECT_EQ(settings._pointerScaleLabel->text(), "1.3");
}

TEST_F(LegacyStepMenusTest, ArrowAndHandExcludeEachOtherAndBringThePointerScale) {
    UIStepSettingsMenu& settings = OpenSettings(R"({"stepType":"UI","showHand":true,"pointerScale":1.5})");
    // The slider's parent is the whole row, so this tells whether the scale setting as such is on
    // offer.
    Engine::GameObject& scaleRow = settings._pointerScaleSlider->transform().parent()->gameObject();
    EXPECT_TRUE(scaleRow.activeSelf());
    EXPECT_EQ(settings._pointerScaleLabel->text(), "1.5");

    settings._showArrowToggle->SetIsOn(true);
    // Turning the arrow on turns the hand off. The row must outlast that, since one of the two
    // pointers is still on, and both changes must reach the file.
    EXPECT_FALSE(settings._showHandToggle->isOn());
    EXPECT_TRUE(scaleRow.activeSelf());
    EXPECT_TRUE(SavedStep().showArrow);
    EXPECT_FALSE(SavedStep().showHand);

    settings._showArrowToggle->SetIsOn(false);
    // With neither pointer on there is nothing to scale, so the row goes.
    EXPECT_FALSE(scaleRow.activeSelf());
    EXPECT_FALSE(SavedStep().showArrow);

    // The same exchange once more after both were off, this time with the hand turned on in the
    // menu and not by the file.
    settings._showHandToggle->SetIsOn(true);
    EXPECT_TRUE(scaleRow.activeSelf());
    settings._showArrowToggle->SetIsOn(true);
    EXPECT_FALSE(settings._showHandToggle->isOn());
    EXPECT_FALSE(SavedStep().showHand);
}

TEST_F(LegacyStepMenusTest, TheMenuSlidesInAndOut) {
    UIStepSettingsMenu& settings = OpenSettings("{}");
    const float closed = settings._closedXPos;
    // The canvas is 1080 units wide, so a closed position beyond 1000 puts the menu out at the
    // side, while open is 0.
    EXPECT_GT(closed, 1000);
    EXPECT_FLOAT_EQ(settings._openXPos, 0);
    // 30 frames make half a second, enough for the slide to end.
    TestSupport::Step(1.0f / 60.0f, 30);
    EXPECT_FLOAT_EQ(settings.transform().anchoredPosition().x, 0);
    settings.Close();
    TestSupport::Step(1.0f / 60.0f, 30);
    EXPECT_FLOAT_EQ(settings.transform().anchoredPosition().x, closed);

    // Closing the step menu closes its menus, which would edit the step under the next step's menu.
    settings.Open(*step);
    TestSupport::Step(1.0f / 60.0f, 30);
    // Only the step menu is told to close. The settings menu has to slide out because of it.
    menu->Close();
    TestSupport::Step(1.0f / 60.0f, 30);
    EXPECT_FLOAT_EQ(settings.transform().anchoredPosition().x, closed);
    EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_F(LegacyStepMenusTest, ACommandStepBrowsesTheMenuTree) {
    UIStepSettingsMenu& settings = OpenSettings(R"({"stepType":"UI"})");
    // The type is changed in the open menu and not in the file, so the tree has to replace the
    // settings on the spot.
    settings._stepTypeDropdown->SetValue(1);
    EXPECT_EQ(SavedStep().stepType, FUEParams::FUEStepType::UICommand);
    EXPECT_FALSE(settings._settingsList->activeSelf());
    UIMenuCommandsController& tree = *settings._commandController;
    ASSERT_TRUE(tree.gameObject().activeInHierarchy());
    // The label is "Open - " followed by the command. The root has an empty name, so nothing
    // follows, and it offers no "..." because there is no level above it.
    EXPECT_EQ(tree._currentMenuCommandLabel->text(), "Open - ");
    EXPECT_EQ(TreeCaptions(tree), (std::vector<std::string>{"Journal"}));

    // Each row gives the caption to press, the command it selects and the captions offered next.
    // "..." goes up one level: from Sailing it leads back to Enhancement, and from there to
    // Journal. Sailing has no children, so "..." is all it offers.
    const struct {
        const char* press;
        const char* command;
        std::vector<std::string> buttons;
    } walk[] = {
        {"Journal", "Journal", {"...", "Tasks", "Enhancement", "Souvenirs", "Shop"}},
        {"Enhancement", "Enhancement", {"...", "Sailing", "Market", "Dragon", "Guardians"}},
        {"Sailing", "Sailing", {"..."}},
        {"...", "Enhancement", {"...", "Sailing", "Market", "Dragon", "Guardians"}},
        {"...", "Journal", {"...", "Tasks", "Enhancement", "Souvenirs", "Shop"}},
    };
    for (const auto& at : walk) {
        // Looked up again in each pass, as a press replaces the buttons and an old pointer would
        // be stale.
        Engine::UI::Button* button = TreeButton(tree, at.press);
        ASSERT_TRUE(button) << at.press;
        button->onClick().Raise();
        EXPECT_EQ(SavedStep().openMenuCommand, at.command) << at.press;  // written at each press
        EXPECT_EQ(tree._currentMenuCommandLabel->text(), std::string("Open - ") + at.command);
        TestSupport::Step();  // the buttons replaced are gone once the frame ends
        EXPECT_EQ(TreeCaptions(tree), at.buttons) << at.press;
        // Counts the objects as well as the captions, so old buttons left lying under the new ones
        // would be noticed.
        EXPECT_EQ(tree._menuBtnsContent->transform().childCount(), static_cast<int>(at.buttons.size()));
    }

    // Opened again, the tree starts at the step's command; the type's controls close it.
    settings.Open(*step);
    EXPECT_EQ(tree._currentMenuCommandLabel->text(), "Open - Journal");
    // Index 0 is UI, an ordinary type, so the settings list returns and the tree closes.
    settings._stepTypeDropdown->SetValue(0);
    EXPECT_FALSE(tree.gameObject().activeSelf());
    EXPECT_TRUE(settings._settingsList->activeSelf());
}

TEST_F(LegacyStepMenusTest, TheTreeIsFoundDepthFirstAndAnUnknownCommandOpensTheRoot) {
    // Drakkar lies two levels below Journal, inside Shop, so the search has to go down through the
    // branches to open at it.
    OpenSettings(R"({"stepType":"UICommand","openMenuCommand":"Drakkar"})");
    UIMenuCommandsController& tree = *menu->_stepSettingsMenu->_commandController;
    EXPECT_EQ(tree._currentMenuCommandLabel->text(), "Open - Drakkar");
    ASSERT_TRUE(tree._root);
    UIMenuCommandsController::MenuElement* shop = tree._root->FindInChildren("Shop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->parent->name, "Journal");
    ASSERT_EQ(shop->children.size(), 2u);
    EXPECT_EQ(shop->children[1]->name, "Drakkar");
    // The search compares the name of a single element. A path of names joined by a slash is no
    // name in the tree and gives null.
    EXPECT_EQ(tree._root->FindInChildren("Shop/Drakkar"), nullptr);

    Engine::DestroyImmediate(&editor->transform().root().gameObject());
    OpenSettings(R"({"stepType":"UICommand","openMenuCommand":"Harbour"})");
    UIMenuCommandsController& fresh = *menu->_stepSettingsMenu->_commandController;
    // An unknown command is logged by its name and the tree falls back to the root. The file shows
    // an empty command afterwards although nothing was pressed: opening the settings is enough to
    // replace the unknown name.
    EXPECT_TRUE(log->Contains("Cannot find menu element with name [Harbour]."));
    EXPECT_EQ(fresh._currentMenuCommandLabel->text(), "Open - ");
    EXPECT_EQ(SavedStep().openMenuCommand, "");
}

// The panels as a finger reaches them: each lies over the one it opened from, and the open list of a
// drop-down over the rows below it.
TEST_F(LegacyStepMenusTest, TheMenusAnswerTaps) {
    // The same size as the canvas's reference resolution, so a canvas unit is one pixel and the
    // taps land where the layout puts the controls.
    Engine::Screen::SetResolution(1080, 1920);
    WriteFile("menus.json", R"({"key":"menus","stepsData":[{"stepType":"UI"}]})");
    FUEEditorManager& panel = OpenEditor();
    // Press and the injected taps depend on what lies on top at a point, so this canvas needs a
    // raycaster, unlike in the other tests.
    panel.transform().root().gameObject().AddComponent<Engine::UI::GraphicRaycaster>();
    TestSupport::Step();
    StepElement& first = *panel._tutorialsList.at(0)->_steps.at(0);
    const auto button = [](const Engine::Component& in, const char* name) {
        return in.transform().Find(name)->gameObject().GetComponent<Engine::UI::Button>();
    };
    // Finger down and up at the centre of the control as it is drawn now, then two frames for the
    // input to be handled.
    const auto tap = [](const Engine::Component& at) {
        const Engine::Vector2 centre = Engine::UI::RectTransformUtility::ScreenRect(at.transform()).center();
        Engine::Input::InjectPointerDown(centre);
        Engine::Input::InjectPointerUp(centre);
        TestSupport::Step(1.0f / 60.0f, 2);
    };

    ASSERT_TRUE(button(first, "EditBtn")->Press());
    ASSERT_TRUE(first._stepMenu);
    UIStepMenu& stepMenu = *first._stepMenu;
    ASSERT_TRUE(button(stepMenu, "SettingsBtn")->Press());
    // The settings menu slides in, so its controls are not at their final places until this has
    // passed.
    TestSupport::Step(1.0f / 60.0f, 30);
    UIStepSettingsMenu& settings = *stepMenu._stepSettingsMenu;
    tap(*settings._endConditionDropdown);
    const std::vector<Engine::GameObject*> items = settings._endConditionDropdown->ListItems();
    // Six end conditions, so the index 2 used below is in range.
    ASSERT_EQ(items.size(), 6u);
    // The list lies over the hide-world row; its third option ends the step by waiting.
    ASSERT_TRUE(items[2]->GetComponent<Engine::UI::Button>()->Press());
    EXPECT_EQ(SavedStep().endCondition, FUEParams::FUEStepEndConditionType::Wait);
    // Had the press gone through the list to the row beneath it, this toggle would have been
    // switched on.
    EXPECT_FALSE(SavedStep().hideWorld);
    TestSupport::Step();
    // The list is closed by now, so the tap reaches the toggle. The result is read from the file,
    // not from the control.
    tap(*settings._showHandToggle);
    EXPECT_TRUE(SavedStep().showHand);

    ASSERT_TRUE(button(settings, "CloseBtn")->Press());
    TestSupport::Step(1.0f / 60.0f, 30);
    ASSERT_TRUE(button(stepMenu, "CloseBtn")->Press());
    EXPECT_FALSE(stepMenu.gameObject().activeSelf());
    // With both panels closed, nothing lies over the step's row any more, and its edit button can
    // be pressed again.
    EXPECT_TRUE(button(first, "EditBtn")->Press());
}
