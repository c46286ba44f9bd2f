/*
 * Sends a share with its type, source screen and trigger. All three are optional texts, handed on
 * unchanged even when unset.
 */
#include "analytics/backoffice/Share_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Share_Event::Send(const ShareContainer& c) {
    BackOfficeEvent("Share_Event")
        .String("Type", "type", c.Type)
        .String("ScreenSource", "screenSource", c.ScreenSource)
        .String("TrigBy", "trigBy", c.TrigBy)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
