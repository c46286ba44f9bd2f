#pragma once

#include "ui/IslandWindows.h"

// Asks the player to allow reminders; destroyed once closed.
class UIPushEnablePopup : public UIButtonOpenedPopup<UIPushEnablePopup> {
public:
    static constexpr const char* kWindowName = "UIPushEnablePopup";

    // Title, question, the yes button and the close button.
    static void BuildTemplate(Engine::GameObject& root, UIPushEnablePopup& popup);

    // Reports the consent, allows reminders, remembers the question was answered, saves; closes Accepted.
    void OnButtonClick_YesIWant();
    // Reports the refusal and disallows reminders; closes Denied.
    void OnButtonClick_Close();
};
