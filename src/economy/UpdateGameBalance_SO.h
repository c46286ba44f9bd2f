#pragma once

#include <string_view>

#include "economy/CoinsBalance.h"

// Balance asset "UpdateGame_Balance": the coins for updating the game.
class UpdateGameBalance_SO : public CoinsBalance<300> {
public:
    static constexpr std::string_view TypeName = "UpdateGameBalance_SO";

    int Get_Reward() const { return Coins; }
};
