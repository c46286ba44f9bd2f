/*
 * Opens the back-office channel under an app id chosen by the build's environment setting, then
 * logs the id used.
 */
#include "analytics/backoffice/BackOffice_AppOpen.h"

#include "analytics/sdk/BackOffice.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {
bool InProduction() {
    return BuiltInSettings::GetGeneralSettings().environment == GeneralSettings::Environment::Production;
}
}  // namespace

std::string BackOffice_AppOpen::Get_AppId() const {
    return InProduction() ? APP_ID_PROD : APP_ID_DEV;
}

void BackOffice_AppOpen::Send() {
    const std::string appId = Get_AppId();
    BackOfficeSDK::BackOffice::AppOpen(appId);
    // Logging is switched on only after the channel is opened, and in Production this method
    // leaves the library's log setting untouched.
    if (!InProduction()) BackOfficeSDK::BackOffice::SetLogEnable(true);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> AppOpen_Event >> | appId = " + appId);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
