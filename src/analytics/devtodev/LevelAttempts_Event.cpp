#include "analytics/devtodev/LevelAttempts_Event.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void LevelAttempts_Event::Send(const LevelAttemptsContainer& c) {
    AnalyticsEvent event{AnalyticsSink::DEV_TO_DEV, EVENT_NAME, {}};
    event.Put("BundleVer", c.BundleVer)
        .Put("LevelVer", c.LevelVer)
        .Put("LevelVerDate", c.LevelVerDate)
        .Put("ABGroup", NullableText(c.AB_Group))
        .Put("TypeId", c.TypeId)
        .Put("LevelId", c.LevelId)
        .Put("Goal1", c.Goal_1)
        .Put("StepsLim", c.StepsLim)
        .Put("Completed", c.Completed)
        .Put("AddSteps", c.AddSteps);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
