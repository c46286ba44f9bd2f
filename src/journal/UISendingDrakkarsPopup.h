#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/IslandWindows.h"

class UIQuestJournalWindow;

// The invitation to send the drakkars sailing: its button leads to the journal's sailing subtab. Destroyed
// once closed.
class UISendingDrakkarsPopup : public UIButtonOpenedPopup<UISendingDrakkarsPopup> {
public:
    static constexpr const char* kWindowName = "UISendingDrakkarsPopup";

    // The title, the line, the button to the voyages and "Close".
    static void BuildTemplate(Engine::GameObject& root, UISendingDrakkarsPopup& popup);

    using UIBaseWindow::OpenWindow;
    // Takes the journal too.
    void OpenWindow() override;
    // Closes, then opens the journal on the sailing subtab.
    void ClickOnButton();
    void OpenQuestJournal();

    Engine::Ref<UIQuestJournalWindow> questJournalWindow;
};

// Offers to meet the drakkar that is back; destroyed once closed.
class UIMeetSailingPopup : public UIButtonOpenedPopup<UIMeetSailingPopup> {
public:
    static constexpr const char* kWindowName = "UIMeetSailingPopup";

    // The title, the line, "Meet the drakkar" and "Close".
    static void BuildTemplate(Engine::GameObject& root, UIMeetSailingPopup& popup);

    // Closes and meets the drakkar as the sailing subtab does.
    void OnButtonClick_Meet();
    void OnButtonClick_Close() { CloseWindow(); }
};
