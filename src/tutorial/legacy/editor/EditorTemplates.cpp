/*
 * Builds the object trees of the tutorial editor and of the console in code, on top of the shared
 * widgets. The editor's repeated parts, rows and steps, are registered as named templates whose
 * builders run on a new root, while the fixed parts are made straight on the panel. Each builder
 * adds the controlling component first, then stores the pieces it makes in that component's fields
 * and subscribes its methods to the buttons. The handlers hold a reference that they test on each
 * call, so a click that comes after the component is gone does nothing.
 */
#include "tutorial/legacy/editor/EditorTemplates.h"

#include <functional>
#include <string>

#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tutorial/legacy/editor/EditorWidgets.h"
#include "tutorial/legacy/editor/FUEConsole.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"
#include "tutorial/legacy/editor/MenuTemplates.h"
#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/TutorialElement.h"

namespace FUE_OLD::FUEEditor {

namespace {

using Engine::GameObject;
using namespace Widgets;

constexpr const char* kRowTemplate = "FUE_OLD/FUEEditor/TutorialElement";
constexpr const char* kStepTemplate = "FUE_OLD/FUEEditor/StepElement";
constexpr float kRowWidth = 1000;
// The header takes the top 100 and the step list starts 112 down and ends 12 above the bottom,
// which leaves it 620 - 112 - 12 = 496. Items of 80 with gaps of 12 need 12 + 92 each, so five fit
// in 472 and a sixth, at 564, makes the list scroll. The add button counts as one of them.
constexpr float kRowHeight = 620;
constexpr float kStepWidth = 940;
constexpr float kStepHeight = 80;

void RegisterStepTemplate() {
    Engine::Templates::Register(kStepTemplate, [](GameObject& root) {
        root.transform().SetSizeDelta({kStepWidth, kStepHeight});
        Panel(root, kStepColor, false);
        auto* step = root.AddComponent<StepElement>();
        Label(Part(root, "Caption", {0, 0}, {0.12f, 1}), "Text", "Step", kFont, kLight);
        step->_stepNumberLabel =
            &Label(Part(root, "Number", {0.12f, 0}, {0.2f, 1}), "Text", "0", kFont, kLight);
        Button(Part(root, "EditBtn", {0.21f, 0.1f}, {0.42f, 0.9f}), "Edit", kButtonColor,
               Call(*step, &StepElement::OpenStepMenu));
        step->_insertBtn = &Button(Part(root, "InsertBtn", {0.43f, 0.1f}, {0.71f, 0.9f}), "Insert before",
                                   kButtonColor, [] {});
        // Call cannot serve here, since the click goes to the step's tutorial with the step as its
        // argument. A step that has no tutorial ignores the click.
        Button(Part(root, "DeleteBtn", {0.72f, 0.1f}, {0.99f, 0.9f}), "Delete step", kDeleteColor,
               [self = Engine::Ref<StepElement>(step)] {
                   if (self && self->_tutorial) self->_tutorial->DeleteStep(*self);
               });
    });
}

void RegisterRowTemplate() {
    Engine::Templates::Register(kRowTemplate, [](GameObject& root) {
        root.transform().SetSizeDelta({kRowWidth, kRowHeight});
        // The component must exist before the background is made, as the panel's colour is read
        // from it.
        auto* row = root.AddComponent<TutorialElement>();
        row->_elementBG = &Panel(root, row->_okayColor, false);
        row->_stepTemplate = kStepTemplate;

        GameObject& header = Part(root, "Header", {0, 1}, {1, 1}, {12, -100}, {-12, -12});
        Label(Part(header, "Caption", {0, 0}, {0.12f, 1}), "Text", "Key", kFont, kLight);
        GameObject& key = Part(header, "KeyLabel", {0.12f, 0}, {0.62f, 1});
        row->_keyLabel = &Label(key, "Text", "", kFont, kLight);
        // The label takes no taps itself, so this faint image is what makes the key area tappable
        // for the button added next.
        Panel(key, {1, 1, 1, 0.08f}, true);
        key.AddComponent<Engine::UI::Button>()->onClick().Subscribe(
            Call(*row, &TutorialElement::ClickOnKeyLabel));
        // Lies over the same stretch of the header as the key label, so it starts hidden and the
        // two do not show together.
        GameObject& input = Part(header, "KeyInput", {0.12f, 0}, {0.62f, 1});
        row->_keyInput = &Field(input, "New key");
        // The event passes the entered text, which UpdateTutorialKey does not take, so a lambda
        // drops it.
        row->_keyInput->onEndEdit().Subscribe([self = Engine::Ref<TutorialElement>(row)](const std::string&) {
            if (self) self->UpdateTutorialKey();
        });
        input.SetActive(false);
        Button(Part(header, "DeleteBtn", {0.64f, 0}, {1, 1}), "Delete tutorial", kDeleteColor,
               [self = Engine::Ref<TutorialElement>(row)] {
                   // The editor is looked up among the parents at click time, because the template
                   // is shared and knows no editor when it is registered. A row outside an editor
                   // ignores the click.
                   FUEEditorManager* editor =
                       self ? self->gameObject().GetComponentInParent<FUEEditorManager>() : nullptr;
                   if (editor && self->_keyLabel) editor->DeleteTutorial(*self->_keyLabel);
               });

        GameObject& steps = Part(root, "Steps", {0, 0}, {1, 1}, {12, 12}, {-12, -112});
        Panel(steps, {0, 0, 0, 0.25f}, true);
        GameObject& content = ScrollView(steps, kStepWidth);
        // ScrollView has just added the scroll component to this object, so the lookup must come
        // after that call.
        row->_stepsScrollView = steps.GetComponent<Engine::UI::ScrollRect>();
        row->_stepsContent = &content;
        // The add button is a child of the same content as the steps, so the stacked list lays it
        // out among them by child order.
        GameObject& add = Item(content, "AddStepBtn", {kStepWidth, kStepHeight});
        Button(add, "Add step", kButtonColor, Call(*row, &TutorialElement::AddStep));
        row->_addStepBtn = &add;
    });
}

}  // namespace

FUEEditorManager& BuildFUEEditor(GameObject& panel) {
    // Templates outlive the panel that registered them, so the test keeps a second editor from
    // registering the names again.
    if (!Engine::Templates::Has(kStepTemplate)) RegisterStepTemplate();
    if (!Engine::Templates::Has(kRowTemplate)) RegisterRowTemplate();
    Engine::Transform& t = panel.transform();
    // Anchors at the parent's corners with a zero size delta make the panel fill its parent,
    // whatever size that has.
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
    Panel(panel, kPanelColor, true);
    auto* editor = panel.AddComponent<FUEEditorManager>();
    editor->_tutorialElementTemplate = kRowTemplate;

    Header(panel, "Tutorial editor", Call(*editor, &FUEEditorManager::CloseFUEEditor));

    // The strips are measured down from the panel's top with 20 between them: the title at 20 to
    // 110, this field at 130 to 220, the create panel at 240 to 330, and the list from 350. Making
    // one taller means moving those under it. The list keeps its place while the create panel is
    // hidden.
    GameObject& search = Part(panel, "Search", {0, 1}, {1, 1}, {24, -220}, {-24, -130});
    editor->_searchInput = &Field(search, "Search, or name a new tutorial");
    editor->_searchInput->onValueChanged().Subscribe(
        [self = Engine::Ref<FUEEditorManager>(editor)](const std::string&) {
            if (self) self->Search();
        });

    GameObject& create = Part(panel, "CreateNewTutorialPanel", {0, 1}, {1, 1}, {24, -330}, {-24, -240});
    Label(Part(create, "Caption", {0, 0}, {0.6f, 1}), "Text", "No tutorial has this key", kFont, kLight);
    Button(Part(create, "CreateBtn", {0.6f, 0}, {1, 1}), "Create tutorial", kButtonColor,
           Call(*editor, &FUEEditorManager::AddNewTutorial));
    create.SetActive(false);
    editor->_createNewTutorialPanel = &create;

    GameObject& list = Part(panel, "Tutorials", {0, 0}, {1, 1}, {24, 24}, {-24, -350});
    Panel(list, {0, 0, 0, 0.2f}, true);
    editor->_tutorialsContent = &ScrollView(list, kRowWidth);

    BuildUIStepMenu(panel);
    panel.SetActive(false);
    return *editor;
}

}  // namespace FUE_OLD::FUEEditor

FUEConsole& BuildFUEConsole(Engine::GameObject& root) {
    using namespace FUE_OLD::FUEEditor;
    using namespace FUE_OLD::FUEEditor::Widgets;
    auto* canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetSortingOrder(FUEConsole::kSortingOrder);
    root.AddComponent<Engine::UI::GraphicRaycaster>();
    auto* console = root.AddComponent<FUEConsole>();

    // A bar along the bottom edge, 330 - 20 = 310 high. The field ends 190 below its top, which is
    // 120 above its bottom, and the buttons reach up to 110, so 10 is left between them.
    Engine::GameObject& panel = Part(root, "Console", {0, 0}, {1, 0}, {20, 20}, {-20, 330});
    Panel(panel, kPanelColor, true);
    Label(Part(panel, "Title", {0, 1}, {1, 1}, {0, -90}, {0, -10}), "Text", "Legacy tutorials", kTitleFont,
          kLight);
    console->_consoleInput =
        &Field(Part(panel, "KeyInput", {0, 1}, {1, 1}, {20, -190}, {-20, -100}), "Tutorial key");
    // One button: its object name, caption, console method, and the fractions of the panel's width
    // it spans.
    struct Action {
        const char* name;
        const char* caption;
        void (FUEConsole::*action)();
        float from, to;
    };
    // Start and Stop share one place, as the console's SetButtons shows one and hides the other.
    const Action actions[] = {{"StartBtn", "Start", &FUEConsole::StartTutorial, 0, 0.25f},
                              {"StopBtn", "Stop", &FUEConsole::StopTutorial, 0, 0.25f},
                              {"SkipBtn", "Skip", &FUEConsole::SkipTutorial, 0.26f, 0.5f},
                              {"EditorBtn", "Editor", &FUEConsole::OpenFUEEditor, 0.51f, 0.75f},
                              {"CloseBtn", "Close", &FUEConsole::Close, 0.76f, 1}};
    for (const Action& action : actions) {
        Engine::GameObject& button =
            Part(panel, action.name, {action.from, 0}, {action.to, 0}, {20, 20}, {-20, 110});
        Button(button, action.caption, kButtonColor, Call(*console, action.action));
    }
    // The names asked for must match the table above, since what Find returns is dereferenced
    // straight away.
    const auto button = [&panel](const char* name) { return &panel.transform().Find(name)->gameObject(); };
    console->_startBtn = button("StartBtn");
    console->_stopBtn = button("StopBtn");
    console->_skipBtn = button("SkipBtn");
    return *console;
}
