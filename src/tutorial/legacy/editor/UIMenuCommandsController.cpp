/*
 * Turns slash-separated menu entries into a tree and lets the user walk it through a list of
 * buttons. Opening looks up the step's stored name in the tree; showing an element then rebuilds
 * the buttons and writes that element's name into the step. The tree is built once, on the first
 * opening, and its elements stay where they are, so buttons may hold plain pointers to them.
 */
#include "tutorial/legacy/editor/UIMenuCommandsController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/editor/EditorWidgets.h"
#include "tutorial/legacy/editor/StepElement.h"

namespace FUE_OLD::FUEEditor {

UIMenuCommandsController::MenuElement* UIMenuCommandsController::MenuElement::FindInChildren(
    const std::string& menuName) {
    for (const std::unique_ptr<MenuElement>& child : children) {
        if (child->name == menuName) return child.get();
        if (MenuElement* found = child->FindInChildren(menuName)) return found;
    }
    return nullptr;
}

void UIMenuCommandsController::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _root = std::make_unique<MenuElement>();
    // "A/B" and "A/C" share one element "A" with two children, because a name already present at a
    // level is reused.
    for (const std::string_view entry : FUE::FUEParams::MENU_ELEMENTS) {
        MenuElement* at = _root.get();
        std::size_t from = 0;
        while (from <= entry.size()) {
            // Without a further slash, find gives npos, which min cuts to the entry's size. For
            // "A/B" the names are taken at 0 and 2; from then becomes 4, past the size of 3, and
            // the loop ends.
            const std::size_t slash = std::min(entry.find('/', from), entry.size());
            const std::string name(entry.substr(from, slash - from));
            from = slash + 1;
            MenuElement* next = nullptr;
            for (const std::unique_ptr<MenuElement>& child : at->children)
                if (child->name == name) next = child.get();
            if (!next) {
                auto element = std::make_unique<MenuElement>();
                element->name = name;
                element->parent = at;
                next = at->children.emplace_back(std::move(element)).get();
            }
            at = next;
        }
    }
}

void UIMenuCommandsController::Open(StepElement& step) {
    Initialize();
    _step = &step;
    MenuElement* shown = _root.get();
    if (const std::string& command = step.OpenMenuCommand(); !command.empty()) {
        if (MenuElement* found = _root->FindInChildren(command))
            shown = found;
        else
            Engine::Debug::LogError("Cannot find menu element with name [" + command + "].");
    }
    OpenMenuElement(*shown);
    gameObject().SetActive(true);
}

void UIMenuCommandsController::Close() {
    gameObject().SetActive(false);
}

void UIMenuCommandsController::OpenMenuElement(MenuElement& element) {
    Clear();
    if (_currentMenuCommandLabel) _currentMenuCommandLabel->SetText("Open - " + element.name);
    // The root alone has no parent, so it gets no way up.
    if (element.parent) AddButton("...", *element.parent);
    for (const std::unique_ptr<MenuElement>& child : element.children) AddButton(child->name, *child);
    // The root's name is empty, so showing it stores an empty command, which Open takes to the
    // root again.
    if (_step) _step->SetOpenMenuCommand(element.name);
}

void UIMenuCommandsController::Clear() {
    Widgets::RemoveRows(_menuBtns);
}

void UIMenuCommandsController::AddButton(const std::string& caption, MenuElement& opens) {
    auto* button =
        Widgets::MakeRow<Engine::UI::Button>(_menuElementBtnTemplate, _menuBtnsContent.Get(), "menu button");
    if (!button) return;
    if (auto* label = button->gameObject().GetComponentInChildren<Engine::UI::Text>(true))
        label->SetText(caption);
    // The handler points at the tree element and not at the button, since OpenMenuElement clears
    // the buttons, the clicked one included.
    button->onClick().Subscribe([self = Engine::Ref<UIMenuCommandsController>(this), element = &opens] {
        if (self) self->OpenMenuElement(*element);
    });
    _menuBtns.emplace_back(&button->gameObject());
}

}  // namespace FUE_OLD::FUEEditor
