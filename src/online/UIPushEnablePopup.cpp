/*
 * Asks for permission to send reminders and carries out the answer. Either button reports the
 * answer to analytics, switches the notifications through the game controller, then closes with a
 * result for whoever opened the popup.
 */
#include "online/UIPushEnablePopup.h"

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "ui/PopupTemplates.h"

namespace {

void SendAnswer(bool accepted) {
    // Without analytics or its back office the answer goes unreported and the popup carries on.
    if (auto* analytics = Core::Instance()->AnalyticsController())
        if (auto* backOffice = analytics->BackOffice()) backOffice->PushPopup()->Send(accepted);
}

}  // namespace

void UIPushEnablePopup::BuildTemplate(Engine::GameObject& root, UIPushEnablePopup& popup) {
    PopupTemplates::AddLocalizedLabel(root, "Title", "PushEnablePopup.Title", "UI");
    PopupTemplates::AddLocalizedLabel(root, "Description", "PushEnablePopup.Description", "UI");
    PopupTemplates::AddLabelledButton(
        root, popup, "YesIWant", "PushEnablePopup.Yes",
        [](UIBaseWindow& window) { static_cast<UIPushEnablePopup&>(window).OnButtonClick_YesIWant(); }, "UI");
    PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
        static_cast<UIPushEnablePopup&>(window).OnButtonClick_Close();
    });
}

void UIPushEnablePopup::OnButtonClick_YesIWant() {
    SendAnswer(true);
    Core* core = Core::Instance();
    core->GameController()->EnablePushNotifications();
    core->StorageController()->Progress()->EverPushTooltipEnable = true;
    // Saved before closing, so the flag is already stored when the opener gets its result.
    core->StorageController()->SaveAll();
    UIPopupWindow::CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
}

// Unlike the yes button, this leaves EverPushTooltipEnable as it is, so a refusal is not
// remembered in that flag.
void UIPushEnablePopup::OnButtonClick_Close() {
    SendAnswer(false);
    Core::Instance()->GameController()->DisablePushNotifications();
    UIPopupWindow::CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
}
