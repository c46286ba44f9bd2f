#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ui/UIPopupWindow.h"

// The coin bank popup and the offers' packs shown over it.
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

    // The pack object of that name over the bank, made empty on first use.
    Engine::GameObject* AddPack(const std::string& name);
    void RemovePack(const std::string& name);

private:
    std::function<void()> onClose_;
};
