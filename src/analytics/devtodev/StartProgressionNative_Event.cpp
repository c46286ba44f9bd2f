#include "analytics/devtodev/StartProgressionNative_Event.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void StartProgressionNative_Event::Send(const std::string& levelId) {
    AnalyticsEvent event{AnalyticsSink::DEV_TO_DEV, EVENT_NAME, {}};
    event.Put("LevelId", levelId);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
