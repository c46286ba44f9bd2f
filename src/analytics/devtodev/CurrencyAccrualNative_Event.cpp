#include "analytics/devtodev/CurrencyAccrualNative_Event.h"

#include "engine/Log.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void CurrencyAccrualNative_Event::Send(int amount, const std::string& currencyName, AccrualType) {
    if (amount <= 0) return;
    Engine::Debug::Log("[x] ANALYTICS (DevToDev) >> CurrencyAccrualNative_Event >> | amount = " +
                       std::to_string(amount) + " | currencyType = " + currencyName);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
