#include "analytics/backoffice/ProductMovement_Event.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void ProductMovement_Event::Send(const ProductMovementContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("ProductType", c.ProductType)
        .Put("ProductAmount", c.ProductAmount)
        .Put("ProductBalance", c.ProductBalance)
        .Put("Action", c.Action)
        .Put("TriggerId", c.TriggerId)
        .Put("TriggerSourceId", c.TriggerSourceId)
        .Put("UserCost", c.UserCost);
    if (!c.IsSkipedLevelId) event.Put("LevelId", c.LevelId);
    event.Put("BundleVer", c.BundleVer).Put("IsDepositorClient", c.IsDepositorClient);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
