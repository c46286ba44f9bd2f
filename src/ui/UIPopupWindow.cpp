#include "ui/UIPopupWindow.h"

#include <utility>

#include "engine/Object.h"

void UIPopupWindow::OpenPopup(std::function<void(PopupCallbackParameters)> callback) {
    _callback = std::move(callback);
    OpenWindow();
}

void UIPopupWindow::CloseWindow(const PopupCallbackParameters& result) {
    // A copy: the callback may open this popup again and replace _callback while it runs.
    if (const auto callback = _callback) {
        const Engine::Ref<UIPopupWindow> self(this);
        callback(result);
        if (!self) return;  // the opener destroyed the popup outright
    }
    CloseWindow();
}

void UIPopupWindow::CloseWindow() {
    _callback = nullptr;
    UIBaseWindow::CloseWindow();
}

void UIPopupWindow::TryCloseWindowByEscapeButton() {
    CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
}
