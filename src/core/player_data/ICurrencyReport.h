#pragma once

#include <string>

// Where the player's currencies are reported, provided by analytics.
class ICurrencyReport {
public:
    virtual ~ICurrencyReport() = default;

    // The player earned `amount` of the currency.
    virtual void Earned(int amount, const std::string& currencyName) = 0;
};
