#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIPopupWindow.h"

// Tells the player that a newer build is out, on the persistent window manager: a hard update offers only
// the store page and quitting, a soft one the store page and skipping. Its close destroys it.
class UIUpdatePopup : public UIPopupWindow {
public:
    enum class UpdateType { SoftUpdate = 0, HardUpdate = 1 };
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Adds the popup's template ("UpdatePopup": title, description, update, skip and exit buttons).
    static void AddTemplate(PopupsDatabase& database);
    // Opens the persistent manager's popup in that form; the skip's result reaches the callback. Null
    // (logged by the manager) without the template.
    static UIUpdatePopup* Show(UpdateType type, std::function<void(PopupCallbackParameters)> callback);

    // Shows the buttons and the description of the form.
    void OpenWindow() override;
    // Opens the game's store page; the popup stays open.
    void UpdateButtonAction();
    // Quits the application.
    void ExitButtonAction();
    // Closes with Accepted.
    void SkipButtonAction();
    void CloseWindow() override;

    Engine::Ref<Engine::GameObject> skipButton;
    Engine::Ref<Engine::GameObject> exitButton;
    Engine::Ref<Engine::UI::Text> description;
    UpdateType updateType = UpdateType::SoftUpdate;
};
