#include "ui/UICopyIDPopup.h"

#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/IOnlineServices.h"
#include "core/localization/Language.h"
#include "engine/Text.h"
#include "ui/UIGameController.h"

void UICopyIDPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    const IOnlineServices* online =
        Core::HasInstance() ? Core::Instance()->Service<IOnlineServices>() : nullptr;
    if (_description)
        _description->SetText(Engine::Text::Format(Language::Get("SettingsWindow.CopyMyID.Description", "UI"),
                                                   online ? online->ActualUserId() : std::string()));
    // The timer runs on the island's root, so that it outlives a busy window; off the island on the popup.
    const IIslandScene* island = Core::HasInstance() ? Core::Instance()->Service<IIslandScene>() : nullptr;
    Engine::Component* root = island ? island->Root() : nullptr;
    Engine::Component* host = root ? root : this;
    host->StartRoutine(CloseAfterDelay(Engine::Ref<UICopyIDPopup>(this), _timeToClose));
}

Engine::Routine UICopyIDPopup::CloseAfterDelay(Engine::Ref<UICopyIDPopup> self, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    WindowsShown().Raise(true);
    // The back key may have closed and destroyed the popup meanwhile.
    if (UICopyIDPopup* popup = self.Get(); popup && popup->IsWindowVisible()) popup->CloseWindow();
}

void UICopyIDPopup::CloseWindow() {
    _callback = nullptr;
    UIBaseWindow::CloseWindow([this] { DestroyWindow(); });
}

void UICopyIDPopup::DestroyWindow() {
    if (UIGameController* windows = UIGameController::Instance()) windows->DestroyWindow<UICopyIDPopup>();
}
