#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/SoftCurrencyType.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// Built-in settings asset "CurrencySettings": the soft currencies and their start balances.
struct CurrencySettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "CurrencySettings";

    struct CurrencyItem {
        SoftCurrencyType type = SoftCurrencyType::Runes;
        std::string sprite;  // the icon
        int startValue = 0;  // the balance of a new save

        ENGINE_JSON_FIELDS(type, sprite, startValue)
    };

    std::vector<CurrencyItem> availableCurrency;

    ENGINE_JSON_FIELDS(availableCurrency)
};
