/*
 * Builds the popup's labels and buttons, and leads from its Continue button on to play.
 */
#include "journal/UINotEnoughRunesPopup.h"

#include "ui/PopupTemplates.h"

void UINotEnoughRunesPopup::BuildTemplate(Engine::GameObject& root, UINotEnoughRunesPopup& popup) {
    PopupTemplates::AddLocalizedLabel(root, "Title", "NotEnoughRunesPopup.Title");
    PopupTemplates::AddLocalizedLabel(root, "Description", "NotEnoughRunesPopup.Description");
    PopupTemplates::AddLabelledButton(
        root, popup, "Continue", "NotEnoughRunesPopup.Continue",
        [](UIBaseWindow& window) { static_cast<UINotEnoughRunesPopup&>(window).ClickOnContinueButton(); });
    PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
}

void UINotEnoughRunesPopup::ClickOnContinueButton() {
    // The action waits for the close to finish and captures nothing, so it does not depend on the
    // popup still existing; the HUD is fetched only then.
    CloseWindow([] {
        if (UIGameController* hud = UIGameController::Instance()) hud->OnStartBubblesButtonClick();
    });
}
