#pragma once

#include "engine/Component.h"

// Base of every window; for now opening and closing only switch the state, without animation.
class UIBaseWindow : public Engine::Component {
public:
    enum class WindowState { Open = 0, Closed = 1, CloseAnimation = 2, OpenAnimation = 3 };

    virtual void OpenWindow() { state = WindowState::Open; }
    virtual void CloseWindow() { state = WindowState::Closed; }
    bool IsOpen() const { return state == WindowState::Open; }

    WindowState state = WindowState::Closed;
};
