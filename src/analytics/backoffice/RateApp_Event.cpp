/*
 * Reports that the player was sent to rate the game, from which screen and by whom. The main level
 * id is added at sending. The key is spelled "TrigeredBy", the log name "triggeredBy".
 */
#include "analytics/backoffice/RateApp_Event.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void RateApp_Event::Send(const RateAppContainer& c) {
    BackOfficeEvent("RateApp_Event")
        .String("ScreenId", "screenId", c.ScreenId)
        .String("TrigeredBy", "triggeredBy", c.TrigeredBy)
        .Int("LevelId", "levelId", LevelDataHelper::Get_LevelId_Main())
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
