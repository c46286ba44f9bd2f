#include "economy/UICoinsRewardPopup.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"

void UICoinsRewardPopup::CloseWindow() {
    StorageController* storage = Core::Instance()->StorageController();
    storage->Progress()->LastAppVersion = BuiltInSettings::GetGeneralSettings().version;
    storage->SaveAll();
    UIPopupWindow::CloseWindow();
}
