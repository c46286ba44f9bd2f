#include "analytics/backoffice/CrossPromoIcon_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

void CrossPromoIcon_Event::Send(const CrossPromoIconContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("LevelId", c.LevelId).Put("GameShowed", c.GameShowed).Put("Opened", c.Opened);
    Engine::Debug::Log(
        "[x] ANALYTICS (BackOffice) >> CrossPromoIcon_Event >> | levelId = " + std::to_string(c.LevelId) +
        " | gameShowed = " + c.GameShowed + " | opened = " + std::to_string(c.Opened));
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
