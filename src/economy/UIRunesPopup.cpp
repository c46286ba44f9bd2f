#include "economy/UIRunesPopup.h"

#include "ui/PopupTemplates.h"

void UIRunesPopup::BuildTemplate(Engine::GameObject& root, UIRunesPopup& popup) {
    PopupTemplates::AddLocalizedLabel(root, "Title", "RunesPopup.Title");
    for (const char* step : {"RunesPopup.Step1", "RunesPopup.Step2", "RunesPopup.Step3"})
        PopupTemplates::AddLocalizedLabel(root, "Step", step);
    PopupTemplates::AddLabelledButton(
        root, popup, "Continue", "RunesPopup.Continue",
        [](UIBaseWindow& window) { static_cast<UIRunesPopup&>(window).ClickOnContinueButton(); });
    PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
}

void UIRunesPopup::ClickOnContinueButton() {
    CloseWindow([] {
        if (UIGameController* hud = UIGameController::Instance()) hud->OnStartBubblesButtonClick();
    });
}
