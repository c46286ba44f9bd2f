#pragma once

#include <functional>
#include <utility>

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// Has the island window manager destroy its window of class T; nothing off the island.
template <class T>
void DestroyIslandWindow() {
    if (UIGameController* windows = UIGameController::Instance()) windows->template DestroyWindow<T>();
}

// A popup that a HUD button opens and that the island window manager destroys once it has closed: every
// close releases the HUD's opening guard and forgets the opener's callback; a completion given to the close
// runs first.
template <class Self>
class UIButtonOpenedPopup : public UIPopupWindow {
public:
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override { CloseWindow(std::function<void()>{}); }
    void CloseWindow(std::function<void()> onComplete) override {
        UIGameController::ReleaseOpeningGuard();
        _callback = nullptr;
        UIBaseWindow::CloseWindow([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            DestroyIslandWindow<Self>();
        });
    }
    // The close button: Denied to the opener, then the close.
    void CloseByButton() {
        UIPopupWindow::CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
    }
};
