/*
 * Registers the popup as an island window; the builder passed along adds its title, its
 * description and a close button that calls CloseWindow on the window it receives.
 */
#include "store/UIThanksForPurchasePopup.h"

#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"

void UIThanksForPurchasePopup::AddTemplate(PopupsDatabase& database) {
    database.AddIslandWindow<UIThanksForPurchasePopup>(
        [](Engine::GameObject& root, UIThanksForPurchasePopup& popup) {
            PopupTemplates::AddLocalizedLabel(root, "Title", "ThanksForPurchasePopup.Title");
            PopupTemplates::AddLocalizedLabel(root, "Description", "ThanksForPurchasePopup.Description");
            PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
        });
}
