/*
 * Joins the shop's fixed catalogue with the player's saved records. Items carry no state of their
 * own: their status and new flag are looked up by id in the progress data on each query, and a
 * missing record reads as the defaults. Init comes first, since it sets the storage pointer
 * through which the changing methods reach and save records. Reset alone among them goes through
 * Core instead.
 */
#include "journal/ShopController.h"

#include <algorithm>
#include <exception>
#include <set>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "engine/Asset.h"
#include "engine/Log.h"

using Norvanes::Journal::Shop::ShopItemType;

namespace Shop {

namespace {

// Searches the progress data afresh on each call, so a change made through the controller shows at
// once. Null means the item has no record yet.
const ShopItem_Data* FindRecord(const std::string& id) {
    const auto& records = Core::Instance()->StorageController()->Progress()->ShopItems_Data;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const ShopItem_Data& record) { return record.Id == id; });
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> Price::GetIcon() const {
    for (const auto& entry : BuiltInSettings::GetCurrencySettings().availableCurrency)
        if (entry.type == currencyType) return entry.sprite;
    return std::nullopt;
}

// The default is the one Get_ShopItemData_OrCreate writes, so creating a record doesn't change
// what an item reports.
Status ShopItem::Get_Status() const {
    const ShopItem_Data* record = FindRecord(_id);
    return record ? static_cast<Status>(record->Status) : ShopController::DEFAULT_STATUS;
}

bool ShopItem::Get_IsAvailable() const {
    const ShopItem_Data* record = FindRecord(_id);
    return record ? record->IsAvailable : ShopController::DEFAULT_IS_AVAILABLE;
}

std::string ShopSettings::Check() const {
    std::set<std::string, std::less<>> ids;
    for (const ShopItem& item : _shopItems) {
        if (item._type != ShopItemType::Buildings && item._type != ShopItemType::Drakkar) return "_type";
        // The insertion fails for an id already seen, which catches duplicates. Records are found
        // by id alone, so two items sharing one would share their state.
        if (item._id.empty() || !ids.insert(item._id).second) return "_id";
        if (item._title.empty()) return "_title";
        if (item._icon.empty()) return "_icon";
        // A price of 0 is accepted; the currency must be coins or runes.
        if (item._price.value < 0 || (item._price.currencyType != SoftCurrencyType::Coins &&
                                      item._price.currencyType != SoftCurrencyType::Runes))
            return "_price";
        const auto& building = item._unlockBuildingsContainer;
        // Written as a negated comparison so that a NaN zoom is refused as well as zero and
        // negative ones.
        if (building.BuildingName.empty() || building.SkinId < 1 || !(building.CameraZoom > 0))
            return "_unlockBuildingsContainer";
    }
    return {};
}

// An empty name skips the load and is logged like a missing picture. `user` only names the caller
// in that log line.
std::string CustomizationSprite(const std::string& iconName, std::string_view user) {
    AssetBundlesLoader* loader = Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr;
    const bool found = !iconName.empty() && loader &&
                       loader->GetResourceAsset<Engine::TextAsset>(
                           Constants::COMMON_RESOURCES_BUNDLE_NAME, Constants::PATH_TO_CUSTOMIZATION_SPRITES,
                           iconName, Constants::FILE_EXTENSION_PNG, true);
    if (found) return iconName;
    Engine::Debug::LogError(std::string(user) + ": no picture " + Constants::PATH_TO_CUSTOMIZATION_SPRITES +
                            "/" + iconName + "." + Constants::FILE_EXTENSION_PNG + " in bundle " +
                            Constants::COMMON_RESOURCES_BUNDLE_NAME);
    return {};
}

// The storage pointer is set before loading, so records can be changed even when the catalogue
// fails to load. A loader exception stops here, logged.
void ShopController::Init() {
    _storageController = Core::Instance()->StorageController();
    try {
        if (AssetBundlesLoader* loader = Core::Instance()->AssetBundlesLoader())
            _settings = loader->GetShopSettings();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    if (_settings)
        _shopItems = _settings->ShopItems();
    else
        Engine::Debug::LogError("[x] ShopController >> no ShopSettings; the shop is empty");
}

std::vector<const ShopItem*> ShopController::GetShopItemsByType(ShopItemType type) const {
    // Each status is read once and kept beside its item, which spares the sort a record search per
    // comparison. The stable sort keeps catalogue order within a status: A bought, B locked, C
    // locked comes out as B, C, A.
    std::vector<std::pair<Status, const ShopItem*>> keyed;
    for (const ShopItem& item : _shopItems)
        if (item.Type() == type) keyed.emplace_back(item.Get_Status(), &item);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const ShopItem*> items;
    items.reserve(keyed.size());
    for (const auto& [status, item] : keyed) items.push_back(item);
    return items;
}

const ShopItem* ShopController::GetShopItemById(const std::string& id) const {
    const auto found = std::find_if(_shopItems.begin(), _shopItems.end(),
                                    [&](const ShopItem& item) { return item.Id() == id; });
    return found == _shopItems.end() ? nullptr : &*found;
}

// Compares addresses, not ids: a copy of a catalogue item belongs to no type here. Pass a
// pointer's target from this controller.
bool ShopController::IsShopItemBelongToType(const ShopItem& shopItem, ShopItemType type) const {
    const auto items = GetShopItemsByType(type);
    return std::find(items.begin(), items.end(), &shopItem) != items.end();
}

// Needs Init. Use the reference at once, as appending another record may invalidate it.
ShopItem_Data& ShopController::Get_ShopItemData_OrCreate(const std::string& id) {
    auto& records = _storageController->Progress()->ShopItems_Data;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const ShopItem_Data& record) { return record.Id == id; });
    if (found != records.end()) return *found;
    return records.emplace_back(ShopItem_Data{id, static_cast<int>(DEFAULT_STATUS), DEFAULT_IS_AVAILABLE});
}

void ShopController::Unlock_ShopItem(const ShopItem& shopItem) {
    ShopItem_Data& record = Get_ShopItemData_OrCreate(shopItem.Id());
    // Relies on the numeric order of Status: Locked (0) rises to Unlocked (1), while Bought (2)
    // stays 2.
    record.Status = std::max(record.Status, static_cast<int>(Status::Unlocked));
    _storageController->SaveAll();
}

// Only records the purchase: neither the price nor the earlier status is checked, and no currency
// is taken here.
void ShopController::Buy_ShopItem(const ShopItem& shopItem) {
    Get_ShopItemData_OrCreate(shopItem.Id()).Status = static_cast<int>(Status::Bought);
    _storageController->SaveAll();
}

// An item without a record gets one here, still locked, just to hold the flag.
void ShopController::Set_IsAvailable(const ShopItem& shopItem, bool boolValue) {
    Get_ShopItemData_OrCreate(shopItem.Id()).IsAvailable = boolValue;
    _storageController->SaveAll();
}

void ShopController::Reset() {
    Core::Instance()->StorageController()->Progress()->ShopItems_Data.clear();
}

}  // namespace Shop
