#include "analytics/backoffice/Ad_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Ad_Event::Send(const AdContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("End", c.End);
    if (c.End != 0) event.Put("RewardType", NullableText(c.RewardType));
    event.Put("Reward", c.Reward).Put("SourceTypeId", c.SourceTypeId);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Ad_Event >> | end = " + std::to_string(c.End) +
                       " | sourceTypeId = " + c.SourceTypeId);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
