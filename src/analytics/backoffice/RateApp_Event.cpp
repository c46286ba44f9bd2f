#include "analytics/backoffice/RateApp_Event.h"

#include "analytics/AnalyticsSink.h"
#include "analytics/LevelDataHelper.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void RateApp_Event::Send(const RateAppContainer& container) {
    const int levelId = LevelDataHelper::Get_LevelId_Main();
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("ScreenId", container.ScreenId).Put("TrigeredBy", container.TrigeredBy).Put("LevelId", levelId);
    AnalyticsSink::Send(event);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> RateApp_Event >> | ScreenId = " + container.ScreenId +
                       " | TrigeredBy = " + container.TrigeredBy + " | LevelId = " + std::to_string(levelId));
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
