#pragma once

#include <functional>

#include "ui/PopupCallbackParameters.h"
#include "ui/UIBaseWindow.h"

// A window that reports a result to the code that opened it. The result close hands the result to the
// opener's callback at once, before the close effect starts; a close without a result drops the callback
// unheard.
class UIPopupWindow : public UIBaseWindow {
public:
    using UIBaseWindow::CloseWindow;

    // Keeps the callback (replacing an earlier one) and opens the window.
    void OpenPopup(std::function<void(PopupCallbackParameters)> callback);
    // The result close.
    void CloseWindow(const PopupCallbackParameters& result);
    void CloseWindow() override;
    // Closes with Denied and no data.
    void TryCloseWindowByEscapeButton() override;

protected:
    std::function<void(PopupCallbackParameters)> _callback;
};
