#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "tutorial/FueArrowController.h"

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

    // The window of class T, made on first request (hidden and Closed).
    template <class T>
    T* GetWindow() {
        if (T* window = gameObject().GetComponentInChildren<T>(true)) return window;
        Engine::GameObject* object = Engine::GameObject::Create(T::kWindowName, &transform());
        T* window = object->template AddComponent<T>();
        window->group = object->template AddComponent<Engine::UI::CanvasGroup>();
        window->Init();
        return window;
    }

    // Destroys the window of class T; nothing when there is none.
    template <class T>
    void DestroyWindow() {
        if (T* window = gameObject().GetComponentInChildren<T>(true)) Engine::Destroy(&window->gameObject());
    }

    // The back key's close of the island's windows; true when something was closed.
    bool CloseAllOpenedWindow() { return false; }

    // Redraws every balance of the currency header; the header is not built yet.
    void UpdateCurrencysCount() {}
    // Shows the island HUD; the HUD is not built yet.
    void ShowHUD() {}
    // The early-game arrows.
    FueArrowController& GetFueArrowController() { return fueArrowController_; }

private:
    static inline Engine::Ref<UIGameController> instance_;
    FueArrowController fueArrowController_;
};
