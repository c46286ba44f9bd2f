#include "analytics/backoffice/RateApp_Event.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void RateApp_Event::Send(const RateAppContainer& c) {
    BackOfficeEvent(EVENT_NAME, "RateApp_Event")
        .Text("ScreenId", "screenId", c.ScreenId)
        .Text("TrigeredBy", "triggeredBy", c.TrigeredBy)
        .Int("LevelId", "levelId", LevelDataHelper::Get_LevelId_Main())
        .Send();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
