#include "ui/UICopyIDPopup.h"

#include "core/Core.h"
#include "core/localization/Language.h"
#include "engine/Text.h"
#include "island/CameraController.h"
#include "island/Locations.h"
#include "online/GameServer.h"
#include "ui/UIGameController.h"

void UICopyIDPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    _gameServer = Core::HasInstance() ? Core::Instance()->GameServer() : nullptr;
    if (_description)
        _description->SetText(Engine::Text::Format(Language::Get("SettingsWindow.CopyMyID.Description", "UI"),
                                                   _gameServer ? _gameServer->GetActualId() : std::string()));
    // The timer runs on the island's root, so that it outlives a busy window; off the island on the popup.
    Engine::Component* host =
        Locations::Instance() ? static_cast<Engine::Component*>(Locations::Instance()) : this;
    host->StartRoutine(CloseAfterDelay(Engine::Ref<UICopyIDPopup>(this), _timeToClose));
}

Engine::Routine UICopyIDPopup::CloseAfterDelay(Engine::Ref<UICopyIDPopup> self, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (CameraController* camera = CameraController::Instance()) camera->SetIsFreezed(true);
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
