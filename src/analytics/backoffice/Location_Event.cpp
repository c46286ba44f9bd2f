#include "analytics/backoffice/Location_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Location_Event::Send(const LocationContainer& c) {
    BackOfficeEvent(EVENT_NAME, "Location_Event")
        .Text("LocationId", "locationId", c.LocationId)
        .Text("ActionId", "actionId", c.ActionId)
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .Send();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
