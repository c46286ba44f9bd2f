#pragma once

#include <string>

struct ShopItem_Data;

// The shop of building skins over the save's shop items; the shop settings cannot be loaded yet.
class ShopController {
public:
    // Empties the bought shop items of the save.
    void Reset();

    // The save's item of that id; none when the save has no such item.
    ShopItem_Data* GetShopItemById(const std::string& id) const;
    // Its status becomes unlocked, saved.
    void Unlock_ShopItem(ShopItem_Data& item);
    // Its availability, saved.
    void Set_IsAvailable(ShopItem_Data& item, bool isAvailable);
};
