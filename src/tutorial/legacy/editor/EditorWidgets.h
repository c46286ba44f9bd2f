#pragma once

#include <functional>
#include <string>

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
Engine::UI::InputField& Field(Engine::GameObject& object, const std::string& placeholder);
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

// The action on the component, while it lives.
template <class T>
std::function<void()> Call(T& target, void (T::*action)()) {
    return [self = Engine::Ref<T>(&target), action] {
        if (self) (self.Get()->*action)();
    };
}

}  // namespace FUE_OLD::FUEEditor::Widgets
