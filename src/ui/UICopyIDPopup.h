#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIPopupWindow.h"

// Confirms that the player's game-server id was copied, and closes itself after _timeToClose seconds.
class UICopyIDPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UICopyIDPopup";

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    static void AddTemplate(PopupsDatabase& database);

    void OpenWindow() override;
    // Closes without reporting to the opener, then has the island window manager destroy the popup.
    void CloseWindow() override;
    void DestroyWindow();

    Engine::Ref<Engine::UI::Text> _description;
    float _timeToClose = 2;

private:
    Engine::Routine CloseAfterDelay(Engine::Ref<UICopyIDPopup> self, float seconds);
};
