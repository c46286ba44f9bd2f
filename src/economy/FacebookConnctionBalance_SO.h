#pragma once

#include <string_view>

#include "economy/CoinsBalance.h"

// Balance asset "FacebookConnction_Balance": the coins for connecting the social account.
class FacebookConnctionBalance_SO : public CoinsBalance<200> {
public:
    static constexpr std::string_view TypeName = "FacebookConnctionBalance_SO";

    int GetReward() const { return Coins; }
};
