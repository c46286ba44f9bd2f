/*
 * Puts the choice between two saves to the player and passes the answer to a callback. Ask
 * subscribes to both events of the popup before opening it; either one leads to Choose, which ends
 * both subscriptions and then calls back.
 */
#include "ui/UISavesConflictPrompt.h"

#include <utility>

#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UISavesResolver.h"

bool UISavesConflictPrompt::Ask(const SavesContainer& local, const SavesContainer& server,
                                std::function<void(ResolveResult)> choose) {
    UISavesResolver* popup = UIMainController::Instance()->GetWindow<UISavesResolver>();
    // On false the callback has not been stored and will not be called.
    if (!popup) return false;  // logged by the window manager
    _choose = std::move(choose);
    _onLocal = popup->OnApplyLocalSaves.Subscribe([this] { Choose(ResolveResult::KeepLocalSaves); });
    _onServer = popup->OnApplyServerSaves.Subscribe([this] { Choose(ResolveResult::GetServerSaves); });
    popup->OpenWindow(local, server);
    return true;
}

void UISavesConflictPrompt::Choose(ResolveResult result) {
    if (UISavesResolver* popup = UIMainController::Instance()->GetWindow<UISavesResolver>()) {
        popup->OnApplyLocalSaves.Unsubscribe(_onLocal);
        popup->OnApplyServerSaves.Unsubscribe(_onServer);
    }
    // Emptied before the call, so the callback may start a new Ask and a second Choose finds
    // nothing to run.
    if (auto choose = std::exchange(_choose, {})) choose(result);
}

void UISavesConflictPrompt::ShowInstalledSave() {
    if (UIGameController::HasInstance()) UIGameController::Instance()->UpdateCurrencysCount();
}
