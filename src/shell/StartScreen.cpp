/*
 * Lets the start-up code drive the start screen without holding it. The display calls go to the
 * StartLoading that UIMainController refers to at that moment; since that screen destroys itself
 * after closing, it is looked up on each call and its absence is tolerated. HandOver instead works
 * on the screen it is given, and either offers the reset or loads the island.
 */
#include "shell/StartScreen.h"

#include "shell/StartLoading.h"
#include "ui/PopupCallbackParameters.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIMainController.h"

namespace {

StartLoading* Screen() {
    // Asking HasInstance first lets progress reports arrive with no window manager present; they
    // are then dropped.
    return UIMainController::HasInstance() ? UIMainController::Instance()->startLoading.Get() : nullptr;
}

}  // namespace

void StartScreen::ShowLoadingHint() {
    if (UIMainController* ui = UIMainController::Instance(); ui && ui->startLoading)
        ui->startLoading->ShowLoadingHint();
}

void StartScreen::ShowProgress(float progress) {
    if (StartLoading* screen = Screen()) screen->SetSlider(progress);
}

void StartScreen::ShowConnecting(bool connecting) {
    if (StartLoading* screen = Screen()) screen->ShowConnecting(connecting);
}

void StartScreen::HandOver(StartLoading* screen, bool offerReset) {
    if (!screen) return;
    if (offerReset)
        screen->OnResetProgress();
    else
        screen->OnStartButtonClick();
}

// True means that the closing has begun, not that it is over: the checks and the fade run in a
// routine. False means there was no screen to close.
bool StartScreen::Close() {
    UIMainController* ui = UIMainController::Instance();
    if (!ui || !ui->startLoading) return false;
    ui->startLoading->Close();
    return true;
}

bool StartScreen::IsShown() const {
    const UIMainController* ui = UIMainController::Instance();
    const StartLoading* screen = ui ? ui->startLoading.Get() : nullptr;
    // The alpha decides, so this turns false when the fade ends, although the object exists a
    // little longer.
    return screen && screen->group && screen->group->alpha() > 0;
}

void StartScreen::OpenConnectionPopup(std::function<void(const PopupCallbackParameters&)> closed) {
    // Null, logged by the window manager, without the popup's template.
    if (auto* popup = UIMainController::Instance()->GetWindow<UILostConnectionPopup>())
        popup->OpenPopupCheckConnection(
            [closed = std::move(closed)](const PopupCallbackParameters& result) { closed(result); });
}
