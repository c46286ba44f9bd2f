#include "ui/UiModule.h"

#include "ui/PopupsDatabase.h"
#include "ui/UICopyIDPopup.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIQuitGamePopup.h"
#include "ui/UIRateUsPopup.h"
#include "ui/UISavesResolver.h"
#include "ui/UISettingsWindow.h"
#include "ui/UIUserInputWindow.h"

void UiModule::RegisterWindows(PopupsDatabase& windows) {
    UILostConnectionPopup::AddTemplate(windows);
    UIUserInputWindow::AddTemplate(windows);
    UIQuitGamePopup::AddTemplate(windows);
    UIRateUsPopup::AddTemplate(windows);
    UISavesResolver::AddTemplate(windows);
    UISettingsWindow::AddTemplate(windows);
    UICopyIDPopup::AddTemplate(windows);
}
