#include "analytics/backoffice/BackOffice_AppOpen.h"

#include "analytics/AnalyticsSink.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

std::optional<std::string> BackOffice_AppOpen::Get_AppId() const {
    using Environment = GeneralSettings::Environment;
    switch (BuiltInSettings::GetGeneralSettings().environment) {
        case Environment::Production:
            return APP_ID_PROD;
        case Environment::Development:
            return APP_ID_DEV;
        case Environment::Office:
            break;
    }
    Engine::Debug::LogError("[ERROR] Unknown environment type: <Office>");
    return std::nullopt;
}

void BackOffice_AppOpen::Send() {
    const std::optional<std::string> appId = Get_AppId();
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("appId", NullableText(appId));
    AnalyticsSink::Send(event);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> AppOpen_Event >> | appId = " + appId.value_or(""));
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
