#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIBaseWindow.h"

// Bound to a window's background controls: closes the window, but only while it is completely open.
class UIBackgroundOutsideClose : public Engine::Component {
public:
    void ClickForClose() {
        if (IsWindowOpen()) _window->CloseWindow();
    }
    void ClickForCloseByButton() {
        if (IsWindowOpen()) _window->CloseWindowByButton();
    }

    Engine::Ref<UIBaseWindow> _window;

private:
    bool IsWindowOpen() const { return _window && _window->CurrentState == UIBaseWindow::WindowState::Open; }
};
