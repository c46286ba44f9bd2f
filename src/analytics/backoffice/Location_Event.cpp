/*
 * Sends what happened to a location, with the level kind and id the caller supplies. The action is
 * expected to be one of the LocationActionIDs texts, but it is not checked.
 */
#include "analytics/backoffice/Location_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Location_Event::Send(const LocationContainer& c) {
    BackOfficeEvent("Location_Event")
        .String("LocationId", "locationId", c.LocationId)
        .String("ActionId", "actionId", c.ActionId)
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
