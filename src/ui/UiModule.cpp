#include "ui/UiModule.h"

#include <memory>

#include "core/modules/ServiceRegistry.h"
#include "ui/PopupsDatabase.h"
#include "ui/UICopyIDPopup.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIQuitGamePopup.h"
#include "ui/UIRateUsPopup.h"
#include "ui/UISavesConflictPrompt.h"
#include "ui/UISavesResolver.h"
#include "ui/UISettingsWindow.h"
#include "ui/UIUserInputWindow.h"

void UiModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<ISavesConflictPrompt>(
        {}, [](ServiceRegistry&) { return std::make_unique<UISavesConflictPrompt>(); });
}

void UiModule::RegisterWindows(PopupsDatabase& windows) {
    UILostConnectionPopup::AddTemplate(windows);
    UIUserInputWindow::AddTemplate(windows);
    UIQuitGamePopup::AddTemplate(windows);
    UIRateUsPopup::AddTemplate(windows);
    UISavesResolver::AddTemplate(windows);
    UISettingsWindow::AddTemplate(windows);
    UICopyIDPopup::AddTemplate(windows);
}
