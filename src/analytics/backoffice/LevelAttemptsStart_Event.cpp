#include "analytics/backoffice/LevelAttemptsStart_Event.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void LevelAttemptsStart_Event::Send(const LevelAttemptsStartContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("BundleVer", c.BundleVer)
        .Put("LevelVer", c.LevelVer)
        .Put("LevelVerDate", c.LevelVerDate)
        .Put("ABGroup", NullableText(c.ABGroup))
        .Put("IsTutorial", c.IsTutorial)
        .Put("TypeId", c.TypeId)
        .Put("LevelId", c.LevelId)
        .Put("Goal_1", c.Goal_1)
        .Put("Goal_2", c.Goal_2)
        .Put("Goal_3", c.Goal_3)
        .Put("Goal_4", c.Goal_4)
        .Put("StepsLim", c.StepsLim)
        .Put("BoostsBeforeLvl_1", c.BoostsBeforeLvl_1)
        .Put("BoostsBeforeLvl_2", c.BoostsBeforeLvl_2)
        .Put("BoostsBeforeLvl_3", c.BoostsBeforeLvl_3);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
