#include "analytics/devtodev/InAppPurchaseNative_Event.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void InAppPurchaseNative_Event::Send(const InAppPurchaseNativeContainer& c) {
    AnalyticsEvent event{AnalyticsSink::DEV_TO_DEV, EVENT_NAME, {}};
    event.Put("Id", c.Id)
        .Put("Type", c.Type)
        .Put("Amount", c.Amount)
        .Put("Price", c.Price)
        .Put("Currency", c.Currency);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
