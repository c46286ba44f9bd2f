#include "analytics/backoffice/DragonTricks_Event.h"

#include <string>

#include "analytics/AnalyticsSink.h"
#include "analytics/LevelDataHelper.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void DragonTricks_Event::Send(int actionId) {
    const int levelId = LevelDataHelper::Get_LevelId_Main();
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("TricksDragonActionId", actionId).Put("LevelId", levelId);
    AnalyticsSink::Send(event);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> DragonTricks_Event >> | dragonTricksActionId = " +
                       std::to_string(actionId) + " | levelId = " + std::to_string(levelId) + " | ");
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
