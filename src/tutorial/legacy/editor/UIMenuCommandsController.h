#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace FUE_OLD::FUEEditor {

class StepElement;

// The tree of menu commands of a menu-command step. The element shown is the step's command: browsing
// writes it into the step, which saves its tutorial.
class UIMenuCommandsController : public Engine::Component {
public:
    struct MenuElement {
        std::string name;
        MenuElement* parent = nullptr;
        std::vector<std::unique_ptr<MenuElement>> children;

        // The first element of that name below this one, depth first: each child, then its descendants,
        // before the next child.
        MenuElement* FindInChildren(const std::string& menuName);
    };

    // Shows the tree at the step's command, or at its root when the command is empty or unknown.
    void Open(StepElement& step);
    void Close();
    // Buttons for the element's parent ("...") and children; the element becomes the step's command.
    void OpenMenuElement(MenuElement& element);
    void Clear();
    void Back() {}
    void SelectElement(MenuElement&) {}

    // The button template's name; buttons are made under _menuBtnsContent.
    std::string _menuElementBtnTemplate;
    Engine::Ref<Engine::GameObject> _menuBtnsContent;
    Engine::Ref<Engine::UI::Text> _currentMenuCommandLabel;
    std::unique_ptr<MenuElement> _root;
    Engine::Ref<StepElement> _step;
    std::vector<Engine::Ref<Engine::GameObject>> _menuBtns;
    bool _initialized = false;

private:
    void Initialize();
    void AddButton(const std::string& caption, MenuElement& opens);
};

}  // namespace FUE_OLD::FUEEditor
