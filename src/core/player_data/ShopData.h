#pragma once

#include <string>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// Kept as stored; the live shop state is ProgressData::ShopItems_Data.
class ShopData : public BaseData {
public:
    struct ShopItemData {
        std::string id;
        int status = 0;  // Locked 0, Unlocked 1, Bought 2

        ENGINE_JSON_FIELDS(id, status)
    };

    bool isAvailable = false;
    std::vector<ShopItemData> shopItems;

    ENGINE_JSON_FIELDS(isAvailable, shopItems)
};
