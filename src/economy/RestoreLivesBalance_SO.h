#pragma once

#include <string_view>

#include "economy/CoinsBalance.h"

// Balance asset "RestoreLives_Balance": the coin price of a full hearts refill.
class RestoreLivesBalance_SO : public CoinsBalance<300> {
public:
    static constexpr std::string_view TypeName = "RestoreLivesBalance_SO";

    int Get_Reward() const { return Coins; }
};
