#pragma once

#include <memory>
#include <string>
#include <vector>

#include "journal/ShopSettings.h"

class StorageController;
struct ShopItem_Data;

namespace Shop {

// The shop's catalogue and the saved records of its items (one per item ever touched, in the order made).
class ShopController {
public:
    static constexpr Status DEFAULT_STATUS = Status::Locked;
    static constexpr bool DEFAULT_IS_AVAILABLE = false;

    // Loads the catalogue "ShopSettings"; without one, logged, the shop is empty.
    void Init();

    const std::vector<ShopItem>& ShopItems() const { return _shopItems; }
    void SetShopItems(std::vector<ShopItem> items) { _shopItems = std::move(items); }

    // The catalogue's items of that type, stably sorted by status: locked, unlocked, bought.
    std::vector<const ShopItem*> GetShopItemsByType(Norvanes::Journal::Shop::ShopItemType type) const;
    const ShopItem* GetShopItemById(const std::string& id) const;
    // Whether that very item is among GetShopItemsByType(type).
    bool IsShopItemBelongToType(const ShopItem& shopItem, Norvanes::Journal::Shop::ShopItemType type) const;
    // The saved record of that id, appended (locked, not new) when missing; not saved.
    ShopItem_Data& Get_ShopItemData_OrCreate(const std::string& id);
    // Unlocked, saved; a bought item stays bought.
    void Unlock_ShopItem(const ShopItem& shopItem);
    // Bought, saved.
    void Buy_ShopItem(const ShopItem& shopItem);
    // The new flag, saved.
    void Set_IsAvailable(const ShopItem& shopItem, bool boolValue);
    // Forgets every record; not saved.
    void Reset();

private:
    std::shared_ptr<ShopSettings> _settings;
    std::vector<ShopItem> _shopItems;
    StorageController* _storageController = nullptr;
};

}  // namespace Shop
