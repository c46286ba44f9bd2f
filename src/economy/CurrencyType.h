#pragma once

#include <string_view>

// The money kind of a price.
enum class CurrencyType { RealMoney = 0, GameMoney = 1, Group = 2 };

namespace CurrencyTypeExtensions {
// "$", "coins" or "group" in any letter case; any other text is real money.
CurrencyType GetCurrencyType(std::string_view text);
}  // namespace CurrencyTypeExtensions
