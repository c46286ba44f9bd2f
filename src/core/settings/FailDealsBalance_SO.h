#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/BalanceCheck.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// One deal of the out-of-moves window: the goods it adds and its price in coins.
struct DealForFail {
    int PackageIndex = 0;
    int LightMagicalBubble = 0;
    // Above 0: one NorvanesPower booster goes into the gun (the number is only shown).
    int NorvanesPower = 0;
    int price = 0;
    int moves = 0;

    ENGINE_JSON_FIELDS(PackageIndex, LightMagicalBubble, NorvanesPower, price, moves)
};

// Balance asset "FailDeals_Balance": the paid deals of one attempt, entry i the i-th offer (entry 0 never
// offered, the last one repeated).
class FailDealsBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "FailDealsBalance_SO";

    std::vector<DealForFail> failDeals;

    ENGINE_JSON_FIELDS(failDeals)

    // The first unsound member; empty when the asset is sound.
    std::string Check() const {
        BalanceCheck check;
        for (std::size_t i = 0; i < failDeals.size(); ++i) {
            const std::string entry = "failDeals[" + std::to_string(i) + "]";
            const DealForFail& deal = failDeals[i];
            check.Amounts({{entry + ".LightMagicalBubble", deal.LightMagicalBubble},
                           {entry + ".NorvanesPower", deal.NorvanesPower},
                           {entry + ".price", deal.price},
                           {entry + ".moves", deal.moves}});
        }
        return check.Failed();
    }
};
