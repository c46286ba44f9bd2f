/*
 * Builds the targets menu: a scrolling list that holds the add button and takes the path rows,
 * with the preview area below it. The row is registered as a template under a name, which the menu
 * keeps for making rows later. A row holds no link to its menu; its delete button searches the
 * parents for it at the click. The preview's component sits on the menu's own object.
 */
#include <string>

#include "engine/Templates.h"
#include "tutorial/legacy/editor/EditorWidgets.h"
#include "tutorial/legacy/editor/MenuTemplates.h"
#include "tutorial/legacy/editor/TargetViewPanelController.h"
#include "tutorial/legacy/editor/UITargetElement.h"
#include "tutorial/legacy/editor/UITargetsMenu.h"

namespace FUE_OLD::FUEEditor {

namespace {

using Engine::GameObject;
using namespace Widgets;

constexpr const char* kTargetTemplate = "FUE_OLD/FUEEditor/UITargetElement";
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 200;
constexpr float kButtonHeight = 80;

void RegisterTargetTemplate() {
    Engine::Templates::Register(kTargetTemplate, [](GameObject& root) {
        root.transform().SetSizeDelta({kRowWidth, kRowHeight});
        Panel(root, kStepColor, false);
        auto* row = root.AddComponent<UITargetElement>();
        // In a row 200 high the path field keeps 12 from the top and ends at 96, and the status
        // and buttons span 12 to 96 from the bottom, so 8 units remain between the two bands.
        row->_targetPathInput =
            &Field(Part(root, "PathInput", {0, 1}, {1, 1}, {12, -96}, {-12, -12}), "Target path");
        row->_targetPathInput->onEndEdit().Subscribe(
            [self = Engine::Ref<UITargetElement>(row)](const std::string&) {
                if (self) self->TargetPathUpdate();
            });
        // Colour and text both start as "not found", so they agree until the path has been
        // checked.
        row->_targetStatusImage = &Panel(Part(root, "StatusImage", {0, 0}, {0, 0}, {20, 24}, {80, 84}),
                                         row->_targetNotFoundColor, false);
        row->_targetStatusLabel = &Label(Part(root, "Status", {0, 0}, {0.52f, 0}, {84, 12}, {0, 96}), "Text",
                                         "Target not found", kFont, kLight);
        Button(Part(root, "ViewBtn", {0.52f, 0}, {0.75f, 0}, {0, 12}, {-8, 96}), "View", kButtonColor,
               Call(*row, &UITargetElement::ViewTarget));
        // Does nothing when the row is gone or stands under no targets menu.
        Button(Part(root, "DeleteBtn", {0.75f, 0}, {1, 0}, {0, 12}, {-12, 96}), "Delete", kDeleteColor,
               [self = Engine::Ref<UITargetElement>(row)] {
                   UITargetsMenu* menu =
                       self ? self->gameObject().GetComponentInParent<UITargetsMenu>() : nullptr;
                   if (menu) menu->DeleteTarget(*self);
               });
    });
}

}  // namespace

UITargetsMenu& BuildUITargetsMenu(GameObject& parent) {
    if (!Engine::Templates::Has(kTargetTemplate)) RegisterTargetTemplate();
    auto* menu = &SlidingMenu<UITargetsMenu>(parent, "TargetsMenu", "Target paths");
    menu->_targetElementTemplate = kTargetTemplate;
    GameObject& root = menu->gameObject();

    // The list and the preview meet at 62% of the height. In a parent 1000 high the list spans 632
    // to 870 and the preview 200 to 608, so changing one share means changing the other.
    GameObject& list = Part(root, "Targets", {0, 0.62f}, {1, 1}, {24, 12}, {-24, -130});
    Panel(list, {0, 0, 0, 0.2f}, true);
    GameObject& content = ScrollView(list, kRowWidth);
    menu->_targetsContent = &content;
    // The button is an item of the scrolled content, so it moves with the rows.
    GameObject& add = Item(content, "AddTargetBtn", {kRowWidth, kButtonHeight});
    Button(add, "Add target", kButtonColor, Call(*menu, &UITargetsMenu::AddTarget));
    menu->_addTargetBtn = &add;

    // Added to the menu's root and not to the area, which is switched off while there is no
    // preview.
    auto* preview = root.AddComponent<TargetViewPanelController>();
    // Clear of the console along the bottom of the screen.
    GameObject& area = Part(root, "Preview", {0, 0.2f}, {1, 0.62f}, {24, 0}, {-24, -12});
    Panel(area, {0, 0, 0, 0.35f}, true);
    Label(Part(area, "Caption", {0, 1}, {0.55f, 1}, {8, -100}, {0, -12}), "Text", "Preview", kFont, kLight);
    Button(Part(area, "CloseBtn", {0.55f, 1}, {1, 1}, {0, -100}, {-12, -12}), "Close preview", kButtonColor,
           Call(*preview, &TargetViewPanelController::ClosePreviewPanel));
    area.SetActive(false);
    preview->_targetViewRoot = &area;
    return *menu;
}

}  // namespace FUE_OLD::FUEEditor
