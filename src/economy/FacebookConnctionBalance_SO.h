#pragma once

#include <string_view>

#include "engine/Asset.h"
#include "engine/Json.h"

// Balance asset "FacebookConnction_Balance": the coins for connecting the social account.
class FacebookConnctionBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "FacebookConnctionBalance_SO";

    int Coins = 0;

    ENGINE_JSON_FIELDS(Coins)

    int GetReward() const { return Coins; }
};
