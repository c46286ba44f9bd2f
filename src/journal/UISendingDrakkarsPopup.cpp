/*
 * Fills the templates of two popups and carries out their main buttons, both of which lead to the
 * journal's sailing subtab. The button callbacks receive a plain UIBaseWindow and cast it back to
 * the popup the template was built for. The invitation closes first and opens the journal
 * afterwards; the meeting popup closes and calls the subtab's own handler without opening the
 * journal itself.
 */
#include "journal/UISendingDrakkarsPopup.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

void UISendingDrakkarsPopup::BuildTemplate(Engine::GameObject& root, UISendingDrakkarsPopup& popup) {
    PopupTemplates::AddLocalizedLabel(root, "Title", "SendingDrakkarsPopup.Title");
    PopupTemplates::AddLocalizedLabel(root, "Description", "SendingDrakkarsPopup.Description");
    PopupTemplates::AddLabelledButton(
        root, popup, "ToVoyages", "SendingDrakkarsPopup.Open",
        [](UIBaseWindow& window) { static_cast<UISendingDrakkarsPopup&>(window).ClickOnButton(); });
    PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
        static_cast<UISendingDrakkarsPopup&>(window).CloseByButton();
    });
}

void UISendingDrakkarsPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    if (UIGameController* hud = UIGameController::Instance())
        questJournalWindow = hud->GetWindow<UIQuestJournalWindow>();
}

void UISendingDrakkarsPopup::ClickOnButton() {
    // The popup is destroyed once closed, so the callback holds a Ref and tests it before use
    // instead of relying on "this".
    CloseWindow([popup = Engine::Ref<UISendingDrakkarsPopup>(this)] {
        if (popup) popup->OpenQuestJournal();
    });
}

void UISendingDrakkarsPopup::OpenQuestJournal() {
    UIQuestJournalWindow* journal = questJournalWindow.Get();
    // Empty when the HUD or the journal was not found on opening; the click then only closes the
    // popup.
    if (!journal) return;
    journal->OpenWindow();
    journal->SwitchTab(journal->EnchancementTab());
    if (journal->enchancemenJournal)
        journal->enchancemenJournal->SwitchSubTab(journal->enchancemenJournal->SailingSubtab());
}

void UIMeetSailingPopup::BuildTemplate(Engine::GameObject& root, UIMeetSailingPopup& popup) {
    PopupTemplates::AddLocalizedLabel(root, "Title", "MeetSailingPopup.Title");
    PopupTemplates::AddLocalizedLabel(root, "Description", "MeetSailingPopup.Description");
    PopupTemplates::AddLabelledButton(
        root, popup, "Meet", "JournalEnhancement.Sailing.Meet",
        [](UIBaseWindow& window) { static_cast<UIMeetSailingPopup&>(window).OnButtonClick_Meet(); });
    PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
        static_cast<UIMeetSailingPopup&>(window).OnButtonClick_Close();
    });
}

void UIMeetSailingPopup::OnButtonClick_Meet() {
    CloseWindow();
    UIGameController* hud = UIGameController::Instance();
    auto* journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
    // Null if the HUD, the journal or its enchancemenJournal is missing. The meeting is then
    // skipped, but the flag below is still cleared.
    if (UIEnchancement_Sailing* sailing =
            journal && journal->enchancemenJournal ? journal->enchancemenJournal->SailingSubtab() : nullptr)
        sailing->OnButtonClick_Meet();
    // Cleared last, so the subtab's handler still runs with the flag's former value.
    Core::Instance()->StorageController()->Progress()->isDrakkarSpeedUpped = false;
}
