#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIBaseWindow.h"
#include "ui/UITweenWindowAnimation.h"

namespace TestSupport {

// Adds a tween "open" or "close" to the object: a linear fade of its canvas group over `seconds`, started
// only on request.
inline Engine::TweenAnimation* AddWindowTween(Engine::GameObject& object, const std::string& id,
                                              float seconds) {
    return UITweenWindowAnimation::AddFade(object, id, seconds);
}

// Gives a window on `object` its canvas group and, when `animated`, a tween animation targeting the object
// with "open" and "close" fades of the given lengths. The window is not initialised.
inline void DressWindow(Engine::GameObject& object, UIBaseWindow& window, bool animated,
                        float openSeconds = 0.5f, float closeSeconds = 0.5f) {
    UITweenWindowAnimation::DressWindow(object, window, animated, openSeconds, closeSeconds);
}

// A new object with a dressed window of class T, initialised (hidden and Closed).
template <class T>
T* MakeWindow(const std::string& name, bool animated, float openSeconds = 0.5f, float closeSeconds = 0.5f) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    T* window = object->AddComponent<T>();
    DressWindow(*object, *window, animated, openSeconds, closeSeconds);
    window->Init();
    return window;
}

// Presses the first active button named `name` below `root` as a tap does; false when there is none.
inline bool Press(Engine::GameObject& root, std::string_view name) {
    for (auto* button : root.GetComponentsInChildren<Engine::UI::Button>())
        if (button->gameObject().name() == name) {
            button->onClick().Raise();
            return true;
        }
    return false;
}

}  // namespace TestSupport
