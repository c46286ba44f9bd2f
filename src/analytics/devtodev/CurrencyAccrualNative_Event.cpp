#include "analytics/devtodev/CurrencyAccrualNative_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void CurrencyAccrualNative_Event::Send(int amount, const std::string& currencyName, AccrualType accrualType) {
    if (amount <= 0) return;
    AnalyticsEvent event{AnalyticsSink::DEV_TO_DEV, EVENT_NAME, {}};
    event.Put("Amount", amount)
        .Put("Currency", currencyName)
        .Put("AccrualType", static_cast<int>(accrualType));
    AnalyticsSink::Send(event);
    Engine::Debug::Log("[x] ANALYTICS (DevToDev) >> CurrencyAccrualNative_Event >> | amount = " +
                       std::to_string(amount) + " | currencyType = " + currencyName);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
