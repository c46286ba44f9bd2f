#pragma once

#include <functional>
#include <utility>

#include "ui/UIPopupWindow.h"

// The coin bank popup; its packs and offers are still to come.
class UIPackBankPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIPackBankPopup";

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Opens the bank; onClose runs once, when the bank next closes, and is forgotten.
    void OpenWindow(std::function<void()> onClose) override {
        onClose_ = std::move(onClose);
        UIPopupWindow::OpenWindow();
    }
    void CloseWindow() override {
        UIPopupWindow::CloseWindow();
        if (auto onClose = std::exchange(onClose_, nullptr)) onClose();
    }

private:
    std::function<void()> onClose_;
};
