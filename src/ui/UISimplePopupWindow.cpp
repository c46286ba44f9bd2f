/*
 * Fills in a one-button popup's title and caption before passing the callback to the inherited
 * opening, and turns the button's click into a close that reports Accepted with an empty payload.
 */
#include "ui/UISimplePopupWindow.h"

#include <utility>

void UISimplePopupWindow::OpenPopup(std::function<void(PopupCallbackParameters)> callback,
                                    const std::string& titleText, const std::string& buttonText) {
    ShowTexts(titleText, buttonText);
    OpenPopup(std::move(callback));
}

void UISimplePopupWindow::OnAcceptButtonClick() {
    CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
}

void UISimplePopupWindow::ShowTexts(const std::string& titleText, const std::string& buttonText) {
    // Either label may be unset; its text is then skipped and the popup still opens.
    if (titleTextElement) titleTextElement->SetText(titleText);
    if (buttonTextElement) buttonTextElement->SetText(buttonText);
}
