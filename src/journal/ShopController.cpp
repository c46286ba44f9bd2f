#include "journal/ShopController.h"

#include <algorithm>

#include "core/Core.h"
#include "core/player_data/StorageController.h"

namespace {

// The saved status of an item that can be bought.
constexpr int kUnlocked = 1;

StorageController& Storage() {
    return *Core::Instance()->StorageController();
}

}  // namespace

ShopItem_Data* ShopController::GetShopItemById(const std::string& id) const {
    auto& items = Storage().Progress()->ShopItems_Data;
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const ShopItem_Data& item) { return item.Id == id; });
    return found == items.end() ? nullptr : &*found;
}

void ShopController::Unlock_ShopItem(ShopItem_Data& item) {
    // A bought item stays bought.
    item.Status = std::max(item.Status, kUnlocked);
    Storage().SaveAll();
}

void ShopController::Set_IsAvailable(ShopItem_Data& item, bool isAvailable) {
    item.IsAvailable = isAvailable;
    Storage().SaveAll();
}
