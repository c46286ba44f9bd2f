#pragma once

#include <functional>

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The small window shown while the bank's connection test runs.
class UIBankLoadingWindow : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIBankLoadingWindow";

    using UIPopupWindow::CloseWindow;
    // Releases the HUD buttons' guard, has the window's manager destroy it when it says how, and closes.
    void CloseWindow() override {
        if (destroyAtClose) destroyAtClose();
        UIButtonOpenedWindow<UIPopupWindow>::CloseWindow();
    }

    // The level HUD's window is destroyed at its close (at the end of the frame) and made anew when asked
    // for again; the island keeps its own.
    std::function<void()> destroyAtClose;
};
