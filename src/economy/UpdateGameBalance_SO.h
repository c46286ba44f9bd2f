#pragma once

#include <string_view>

#include "engine/Asset.h"
#include "engine/Json.h"

// Balance asset "UpdateGame_Balance": the coins for updating the game.
class UpdateGameBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "UpdateGameBalance_SO";

    int Coins = 0;

    ENGINE_JSON_FIELDS(Coins)

    int Get_Reward() const { return Coins; }
};
