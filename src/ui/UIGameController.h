#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The island's window manager. For now windows are the manager's child objects, made on first request, and
// the back key's close finds nothing to close.
class UIGameController : public Engine::Component {
public:
    // The island's manager; none outside the island.
    static UIGameController* Instance() {
        if (!instance_) instance_ = Engine::FindObjectOfType<UIGameController>();
        return instance_.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    // The window of class T, made on first request.
    template <class T>
    T* GetWindow() {
        if (T* window = gameObject().GetComponentInChildren<T>(true)) return window;
        return Engine::GameObject::Create(T::kWindowName, &transform())->template AddComponent<T>();
    }

    // The back key's close of the island's windows; true when something was closed.
    bool CloseAllOpenedWindow() { return false; }

private:
    static inline Engine::Ref<UIGameController> instance_;
};
