#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// The pieces the editor's templates are built of, in its colours and sizes.
namespace FUE_OLD::FUEEditor::Widgets {

inline constexpr int kFont = 36;
inline constexpr int kTitleFont = 48;
inline constexpr float kGap = 12;
inline const Engine::Color kPanelColor{0.07f, 0.09f, 0.13f, 1};
inline const Engine::Color kFieldColor{0.92f, 0.93f, 0.95f, 1};
inline const Engine::Color kButtonColor{0.24f, 0.45f, 0.70f, 1};
inline const Engine::Color kDeleteColor{0.62f, 0.22f, 0.20f, 1};
inline const Engine::Color kStepColor{0.23f, 0.29f, 0.40f, 1};
inline const Engine::Color kLight{1, 1, 1, 1};
inline const Engine::Color kDark{0.08f, 0.08f, 0.10f, 1};

// A child placed between the fractions of its parent's rect, its corners moved by the offsets.
Engine::GameObject& Part(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax, Engine::Vector2 offsetMin = {0, 0},
                         Engine::Vector2 offsetMax = {0, 0});
// A child of a fixed size, for a stacked list.
Engine::GameObject& Item(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size);
Engine::UI::Image& Panel(Engine::GameObject& object, Engine::Color color, bool takesTaps);
Engine::UI::Text& Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                        int fontSize, Engine::Color color,
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleLeft);
Engine::UI::Button& Button(Engine::GameObject& object, const std::string& caption, Engine::Color color,
                           std::function<void()> onClick);
// A light panel filling the object; with a caption, the caption at its left and the returned part, where
// its value shows, at its right.
Engine::GameObject& CaptionedValue(Engine::GameObject& object, const std::string& caption);
// A text field filling the object; with a caption, the text at the right of it.
Engine::UI::InputField& Field(Engine::GameObject& object, const std::string& placeholder,
                              const std::string& caption = "");
// A vertical scroll view filling the object, and the content it scrolls: its active children stacked down
// from its top, kGap apart at their own sizes, the content grown to hold them.
Engine::GameObject& ScrollView(Engine::GameObject& object, float contentWidth);

// A shown row from the template, last under the content; none (logged, the object gone) when the template
// makes no T. `what` names the row in the log.
template <class T>
T* MakeRow(const std::string& templateName, Engine::GameObject* content, const std::string& what) {
    Engine::GameObject* object = content ? Engine::Instantiate(templateName, &content->transform()) : nullptr;
    T* row = object ? object->GetComponent<T>() : nullptr;
    if (!row) {
        Engine::Debug::LogError("[FUE_OLD] The " + what + " template " + templateName + " makes no " + what);
        if (object) Engine::Destroy(*object);
        return nullptr;
    }
    object->SetActive(true);
    return row;
}

// Takes the rows (objects or components) out of their list's layout at once and destroys them at the end
// of the frame, as one of them may be running its click; the list is emptied.
template <class T>
void RemoveRows(std::vector<Engine::Ref<T>>& rows) {
    for (const Engine::Ref<T>& row : rows) {
        if (!row) continue;
        Engine::GameObject& object = row->transform().gameObject();
        object.SetActive(false);
        Engine::Destroy(object);
    }
    rows.clear();
}

// A title along the top of a panel, with a close button at its right.
void Header(Engine::GameObject& panel, const std::string& title, std::function<void()> close);

// The action on the component, while it lives.
template <class T>
std::function<void()> Call(T& target, void (T::*action)()) {
    return [self = Engine::Ref<T>(&target), action] {
        if (self) (self.Get()->*action)();
    };
}

// Past the right edge of the editor panel: the sliding menus rest there while closed.
inline constexpr float kClosedX = 1100;

// Slides the menu's rect to the x over the duration, ending any slide it was in.
void Slide(Engine::Component& menu, float x, float duration);

// A menu over the whole parent with its title and a close button, resting past the parent's right edge
// until it slides in.
template <class Menu>
Menu& SlidingMenu(Engine::GameObject& parent, const std::string& name, const std::string& title) {
    Engine::GameObject& object = Part(parent, name, {0, 0}, {1, 1}, {kClosedX, 0}, {kClosedX, 0});
    Panel(object, kPanelColor, true);
    auto* menu = object.AddComponent<Menu>();
    Header(object, title, Call(*menu, &Menu::Close));
    return *menu;
}

}  // namespace FUE_OLD::FUEEditor::Widgets
