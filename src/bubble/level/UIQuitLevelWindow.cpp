/*
 * Lets the player confirm or take back leaving a level. Both answers end in CloseWindow, and
 * isQuit tells it whether the session should go on or has already been ended by Quit. The HUD
 * destroys the window once the close has finished.
 */
#include "bubble/level/UIQuitLevelWindow.h"

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"

namespace {

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

}  // namespace

void UIQuitLevelWindow::OpenWindow() {
    // Reset at each opening; a value left from an earlier Quit would keep CloseWindow from
    // continuing the session.
    isQuit = false;
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    const bool endless = storage && storage->Progress()->dayBonus_IsEndlessHearts;
    // With endless hearts there is no loss to warn about. Without storage the line is shown.
    if (livesText) livesText->SetActive(!endless);
    UIBaseWindow::OpenWindow();
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PauseSession(false);
}

void UIQuitLevelWindow::Play() {
    CloseWindow();
    if (SessionAssistant* session = SessionAssistant::Instance()) session->ContinueSession();
    if (HUDController* hud = Hud()) {
        hud->ShowTopPanel(true);
        hud->ShowHeader(false);
    }
}

void UIQuitLevelWindow::Quit() {
    // Set before CloseWindow is called, which would otherwise continue the session that is ended
    // on the next line.
    isQuit = true;
    if (SessionAssistant* session = SessionAssistant::Instance()) session->EndSession();
    if (FieldController* field = FieldController::Instance()) field->ClearAll();
    // Without a heart to take the losing streak stays; the lost exit ends the winning streak all the same.
    if (GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr)
        game->TrySubstractHeart();
    SessionAssistant::QuitLostLevel();
    CloseWindow();
}

void UIQuitLevelWindow::CloseWindow() {
    // Any close without Quit counts as staying, so a close from elsewhere does not leave the level
    // paused.
    if (!isQuit)
        if (SessionAssistant* session = SessionAssistant::Instance()) session->ContinueSession();
    const Engine::Ref<UIQuitLevelWindow> self(this);
    UIBaseWindow::CloseWindow([self] {
        if (self) self->DestroyWindow();
    });
}

void UIQuitLevelWindow::DestroyWindow() {
    if (HUDController* hud = Hud()) hud->DestroyWindow<UIQuitLevelWindow>();
}
