#include "analytics/backoffice/Share_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Share_Event::Send(const ShareContainer& c) {
    BackOfficeEvent(EVENT_NAME, "Share_Event")
        .Text("Type", "type", c.Type)
        .Text("ScreenSource", "screenSource", c.ScreenSource)
        .Text("TrigBy", "trigBy", c.TrigBy)
        .Send();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
