#pragma once

#include "ui/IslandWindows.h"
#include "ui/UIBaseWindow.h"

// Tells the player that a gift of lives waits because the hearts are full; the back key closes it as its
// button does. Destroyed once closed.
class UIFuulSetOfLivesWarning : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIFuulSetOfLivesWarning";

    using UIBaseWindow::CloseWindow;
    void CloseWindow() override {
        UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UIFuulSetOfLivesWarning>(); });
    }
    void CloseByButton() { CloseWindow(); }
};
