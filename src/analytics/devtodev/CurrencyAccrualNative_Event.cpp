/*
 * Passes a currency gain to the game-analytics SDK and then logs it.
 */
#include "analytics/devtodev/CurrencyAccrualNative_Event.h"

#include "engine/Log.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void CurrencyAccrualNative_Event::Send(int amount, const std::string& currencyName, AccrualType accrualType) {
    if (amount <= 0) return;
    // The service gets the accrual kind as its enum number, 1 for Purchased, so the enum's values
    // must stay fixed. The log line leaves the kind out.
    Platform::GameAnalyticsSdk().CurrencyAccrual(amount, currencyName, static_cast<int>(accrualType));
    Engine::Debug::Log("[x] ANALYTICS (DevToDev) >> CurrencyAccrualNative_Event >> | amount = " +
                       std::to_string(amount) + " | currencyType = " + currencyName);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
