/*
 * Turns a price's currency text into its money kind, comparing a lower-cased copy, so "Coins" and
 * "COINS" both give GameMoney.
 */
#include "economy/CurrencyType.h"

#include "core/helpers/StringExtensions.h"

namespace CurrencyTypeExtensions {

CurrencyType GetCurrencyType(std::string_view text) {
    const std::string lower = StringExtensions::ToLowerAscii(text);
    if (lower == "coins") return CurrencyType::GameMoney;
    if (lower == "group") return CurrencyType::Group;
    return CurrencyType::RealMoney;
}

}  // namespace CurrencyTypeExtensions
