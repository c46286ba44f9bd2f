#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/helpers/InstantiateExtension.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"

class UIBaseWindowAnimation;

// Base of every window. Shown means canvas group alpha 1 with raycasts blocked, hidden alpha 0 with raycasts
// passing; the window's object is never deactivated. Completion callbacks of open and close run only when
// the animation component plays its effect to the end; without one, open and close are immediate and the
// callbacks are dropped.
//
// A subclass that overrides one form of OpenWindow or CloseWindow brings the others back with
// `using UIBaseWindow::OpenWindow;` (and the same for CloseWindow).
class UIBaseWindow : public Engine::Component {
public:
    enum class WindowState { Open = 0, Closed = 1, CloseAnimation = 2, OpenAnimation = 3 };

    // Hides the window (state Closed) and binds the animation component. Subclasses call it first.
    virtual void Init();
    // Raised with true when a window opens (or a press holds the view) and with false when one closes: the
    // island camera stays still meanwhile.
    static Engine::Event<bool>& WindowsShown();

    // Raises WindowsShown, then plays the open effect.
    virtual void OpenWindow();
    // For windows that take open parameters; nothing in the base.
    virtual void OpenWindow(const std::any& paramsData);
    virtual void OpenWindow(std::function<void()> onComplete);
    // A plain callable picks the completion form rather than the parameters form.
    template <class F>
    requires(std::is_invocable_v<F&> &&
             !std::is_same_v<std::decay_t<F>, std::function<void()>>) void OpenWindow(F&& onComplete) {
        OpenWindow(std::function<void()>(std::forward<F>(onComplete)));
    }
    // Raises WindowsShown with false, then plays the close effect.
    virtual void CloseWindow(std::function<void()> onComplete);
    virtual void CloseWindow();
    // What the island's back key did with an open window: closed it, and the key goes on to the next one, or
    // took the key, which ends it there.
    enum class BackKey { Closed, Taken };
    // The island's back key on this window while it is open: the base closes it.
    virtual BackKey OnBackKey();
    // The back key's close of this window alone.
    virtual void TryCloseWindowByEscapeButton();
    virtual void HideWindowImmediately();
    // Open or opening.
    virtual bool IsWindowVisible() const;
    // The close asked for by the window's own close control; nothing in the base.
    virtual void CloseWindowByButton();

    // Alpha 1, raycasts blocked; the state is unchanged.
    void Show();
    // Alpha 0, raycasts passing, state Closed.
    void Hide();
    void SwitchState(WindowState state) { CurrentState = state; }
    void PlayOpenAnimation(std::function<void()> onComplete);
    void PlayCloseAnimation(std::function<void()> onComplete);
    bool IsWindowCompletelyOpen() const { return CurrentState == WindowState::Open; }
    bool IsWindowCompletelyClosed() const { return CurrentState == WindowState::Closed; }
    void PreventWindowEscape(bool value) { _preventWindowEscape = value; }

    // The window of the persistent manager's template `templateName` (the registered one, else a new one),
    // placed first under ContainerForPopups and added to the child list. Nothing without ContainerForPopups.
    void AddChildPopup(const std::string& templateName);
    // With setParent, as above for the template the window was made from (its object name); otherwise the
    // window is only added to the child list.
    void AddChildPopup(UIBaseWindow& window, bool setParent);

    // The window registered with the persistent manager under the template's object name; else a clone of
    // the template under `root`, added to the child list and registered by its identifier.
    template <class T>
    T* AddChildWindow(T& window, Engine::Transform& root, Sibling sibling, bool active) {
        if (T* registered = dynamic_cast<T*>(RegisteredWindow(window.gameObject().name()))) return registered;
        T* clone = InstantiateExtension::InstantiateClone(window, root, sibling, active);
        AdoptChildWindow(*clone);
        return clone;
    }
    // Under this window's own rect transform.
    template <class T>
    T* AddChildWindow(T& window, Sibling sibling, bool active) {
        return AddChildWindow(window, transform(), sibling, active);
    }
    // Under the first of AdditionalRoots named `rootId`; nothing (logged) when none is.
    template <class T>
    T* AddChildWindow(T& window, const std::string& rootId, Sibling sibling, bool active) {
        Engine::Transform* root = AdditionalRoot(rootId);
        return root ? AddChildWindow(window, *root, sibling, active) : nullptr;
    }

    // The first live child window that is a T, optionally with the object name `id`.
    template <class T>
    T* GetChildWindow() const {
        for (const auto& child : _childPopups)
            if (T* window = dynamic_cast<T*>(child.Get())) return window;
        return nullptr;
    }
    template <class T>
    T* GetChildWindow(const std::string& id) const {
        for (const auto& child : _childPopups)
            if (T* window = dynamic_cast<T*>(child.Get()); window && window->gameObject().name() == id)
                return window;
        return nullptr;
    }

    // The window's visibility.
    Engine::Ref<Engine::UI::CanvasGroup> group;
    // Open from construction until Init hides the window.
    WindowState CurrentState = WindowState::Open;
    // Plays the open and close effects; none means open and close are immediate.
    Engine::Ref<UIBaseWindowAnimation> windowAnimation;
    // The object name of instances made from the template, and the persistent manager's registry key.
    std::string nameID;
    Engine::Ref<Engine::GameObject> ContainerForChilds;
    // Parent of child popups.
    Engine::Ref<Engine::GameObject> ContainerForPopups;
    // Named places for child windows.
    std::vector<Engine::Ref<Engine::GameObject>> AdditionalRoots;

protected:
    bool _preventWindowEscape = false;
    std::vector<Engine::Ref<UIBaseWindow>> _childPopups;

private:
    static UIBaseWindow* RegisteredWindow(const std::string& nameId);
    void AdoptChildWindow(UIBaseWindow& window);
    Engine::Transform* AdditionalRoot(const std::string& rootId) const;
};
