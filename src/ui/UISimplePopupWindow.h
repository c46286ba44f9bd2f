#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

// A popup with a title and one button, which reports Accepted.
class UISimplePopupWindow : public UIPopupWindow {
public:
    using UIPopupWindow::OpenPopup;

    // Shows the texts and opens the popup with the callback.
    void OpenPopup(std::function<void(PopupCallbackParameters)> callback, const std::string& titleText,
                   const std::string& buttonText);
    void OnAcceptButtonClick();

    Engine::Ref<Engine::UI::Text> titleTextElement;
    Engine::Ref<Engine::UI::Text> buttonTextElement;

protected:
    void ShowTexts(const std::string& titleText, const std::string& buttonText);
};
