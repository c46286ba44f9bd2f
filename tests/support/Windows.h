#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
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

}  // namespace TestSupport
