#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

// Accrual kinds of the game-analytics service.
enum class AccrualType { Earned = 0, Purchased = 1 };

// A currency accrual.
class CurrencyAccrualNative_Event {
public:
    // Nothing happens for an amount of 0 or less.
    void Send(int amount, const std::string& currencyName, AccrualType accrualType);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
