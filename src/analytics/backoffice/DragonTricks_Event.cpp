/*
 * Reports an action on the dragon's tricks together with the main level number.
 */
#include "analytics/backoffice/DragonTricks_Event.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The action arrives as a plain int and is sent unchecked, so callers convert from
// DragonTricksActionId themselves.
void DragonTricks_Event::Send(int actionId) {
    BackOfficeEvent("DragonTricks_Event")
        .Int("TricksDragonActionId", "dragonTricksActionId", actionId)
        .Int("LevelId", "levelId", LevelDataHelper::Get_LevelId_Main())
        .Send(EVENT_NAME, " | ");
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
