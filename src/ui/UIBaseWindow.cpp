/*
 * Drives a window through its four states and keeps its list of child windows. The open and close
 * calls raise the shared WindowsShown event, then go to PlayOpenAnimation or PlayCloseAnimation,
 * which look at CurrentState to decide whether to start, reverse or ignore the effect. Init has to
 * run before the first opening.
 */
#include "ui/UIBaseWindow.h"

#include "engine/Log.h"
#include "ui/UIBaseWindowAnimation.h"
#include "ui/UIMainController.h"

void UIBaseWindow::Init() {
    // Moves the state from its initial Open to Closed; otherwise the first animated opening would
    // land in the Open case and play nothing.
    HideWindowImmediately();
    if (windowAnimation) windowAnimation->Init(this);
}

void UIBaseWindow::OpenWindow() {
    // Raised on each call and before the state changes, so listeners still see the old
    // CurrentState, and opening an open window raises true again.
    WindowsShown().Raise(true);
    PlayOpenAnimation(nullptr);
}

void UIBaseWindow::OpenWindow(const std::any&) {}

void UIBaseWindow::OpenWindow(std::function<void()> onComplete) {
    WindowsShown().Raise(true);
    PlayOpenAnimation(std::move(onComplete));
}

void UIBaseWindow::CloseWindow(std::function<void()> onComplete) {
    WindowsShown().Raise(false);
    PlayCloseAnimation(std::move(onComplete));
}

void UIBaseWindow::CloseWindow() {
    WindowsShown().Raise(false);
    PlayCloseAnimation(nullptr);
}

UIBaseWindow::BackKey UIBaseWindow::OnBackKey() {
    // Virtual call, so a subclass's own CloseWindow decides what closing means.
    CloseWindow();
    return BackKey::Closed;
}

void UIBaseWindow::TryCloseWindowByEscapeButton() {
    CloseWindow();
}

void UIBaseWindow::HideWindowImmediately() {
    Hide();
}

bool UIBaseWindow::IsWindowVisible() const {
    // A window that is fading out already counts as not visible.
    return CurrentState == WindowState::Open || CurrentState == WindowState::OpenAnimation;
}

void UIBaseWindow::CloseWindowByButton() {}

void UIBaseWindow::Show() {
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
}

void UIBaseWindow::Hide() {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    CurrentState = WindowState::Closed;
}

void UIBaseWindow::PlayOpenAnimation(std::function<void()> onComplete) {
    // Leaves CurrentState alone, which the switch below needs in order to know what the window was
    // doing.
    Show();
    UIBaseWindowAnimation* animation = windowAnimation.Get();
    if (!animation) {
        CurrentState = WindowState::Open;
        return;
    }
    switch (CurrentState) {
        case WindowState::CloseAnimation:
            // Set before the animation is called, so a repeated open made from inside it falls
            // into the ignoring case.
            CurrentState = WindowState::OpenAnimation;
            animation->StopAnimation();
            animation->PlayOpenAnimation(std::move(onComplete));
            break;
        case WindowState::Closed:
            CurrentState = WindowState::OpenAnimation;
            animation->PlayOpenAnimation(std::move(onComplete));
            break;
        case WindowState::Open:
        // Already open or on the way: the effect is not restarted and this call's callback is not
        // kept.
        case WindowState::OpenAnimation:
            break;
    }
}

void UIBaseWindow::PlayCloseAnimation(std::function<void()> onComplete) {
    UIBaseWindowAnimation* animation = windowAnimation.Get();
    if (!animation) {
        Hide();
        return;
    }
    switch (CurrentState) {
        case WindowState::Open:
            CurrentState = WindowState::CloseAnimation;
            animation->PlayCloseAnimation(std::move(onComplete));
            break;
        case WindowState::Closed:
            // Applies the hidden look again, which also covers a Show made while the state stayed
            // Closed.
            Hide();
            break;
        case WindowState::CloseAnimation:
            break;
        case WindowState::OpenAnimation:
            Engine::Debug::Log("Close while opening!!!");
            CurrentState = WindowState::CloseAnimation;
            animation->StopAnimation();
            animation->PlayCloseAnimation(std::move(onComplete));
            break;
    }
}

void UIBaseWindow::AddChildPopup(const std::string& templateName) {
    Engine::GameObject* container = ContainerForPopups.Get();
    // Checked before loading, so no window is created that would have no parent.
    if (!container) return;
    UIBaseWindow* window = UIMainController::Instance()->LoadWindowByPrefab(templateName, false, -1);
    if (!window) return;
    window->transform().SetParent(&container->transform(), false);
    window->transform().SetAsFirstSibling();
    _childPopups.emplace_back(window);
}

void UIBaseWindow::AddChildPopup(UIBaseWindow& window, bool setParent) {
    if (setParent)
        AddChildPopup(window.gameObject().name());
    else
        _childPopups.emplace_back(&window);
}

Engine::Event<bool>& UIBaseWindow::WindowsShown() {
    // One event for all windows, built on first use and so independent of static initialization
    // order.
    static Engine::Event<bool> event;
    return event;
}

UIBaseWindow* UIBaseWindow::RegisteredWindow(const std::string& nameId) {
    return UIMainController::Instance()->GetWindow(nameId);
}

void UIBaseWindow::AdoptChildWindow(UIBaseWindow& window) {
    _childPopups.emplace_back(&window);
    UIMainController::Instance()->AddWindow(window);
}

Engine::Transform* UIBaseWindow::AdditionalRoot(const std::string& rootId) const {
    // Empty entries are skipped and the first match wins.
    for (const auto& root : AdditionalRoots)
        if (root && root->name() == rootId) return &root->transform();
    Engine::Debug::LogError("Window " + gameObject().name() + " has no root " + rootId);
    return nullptr;
}
