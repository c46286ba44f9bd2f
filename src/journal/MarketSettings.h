#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/JsonRecord.h"

// One market's definition: per market level, the bubble levels that complete it.
struct MarketItem {
    int ID = 0;
    std::string Name;  // the card's title key, sheet "UI"
    std::vector<int> MaxLevels;

    ENGINE_JSON_FIELDS(ID, Name, MaxLevels)
};

// The markets' definitions, "MarketSettings" of bundle "settings"; a saved market with Id k is entry k.
struct MarketSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "MarketSettings";

    std::vector<MarketItem> MarketItems;

    ENGINE_JSON_FIELDS(MarketItems)
};
