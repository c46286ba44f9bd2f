#pragma once

#include <string>

#include "core/settings/BalanceCheck.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// A balance asset holding one amount of coins, `DefaultCoins` in a new asset.
template <int DefaultCoins>
class CoinsBalance : public Engine::SettingsAsset {
public:
    int Coins = DefaultCoins;

    ENGINE_JSON_FIELDS(Coins)

    std::string Check() const { return BalanceCheck().Amounts({{"Coins", Coins}}).Failed(); }
};
