#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/SoftCurrencyType.h"
#include "engine/Asset.h"
#include "engine/JsonRecord.h"

namespace Norvanes::Journal::Shop {

// The shop's subtab an item is sold in.
enum class ShopItemType : std::int32_t { NONE = 0, Buildings = 1, Drakkar = 2 };

}  // namespace Norvanes::Journal::Shop

namespace Shop {

// A shop item's saved state, in the order it goes through.
enum class Status : std::int32_t { Locked = 0, Unlocked = 1, Bought = 2 };

// What an item costs. The shop always charges `value` coins.
struct Price {
    SoftCurrencyType currencyType = SoftCurrencyType::Coins;
    int value = 0;

    // The currency settings' sprite of currencyType; none without such an entry.
    std::optional<std::string> GetIcon() const;

    ENGINE_JSON_FIELDS(currencyType, value)
};

// The island object an item dresses and where the camera goes after its purchase.
struct UnlockBuildingsContainer {
    struct Point {
        float x = 0;
        float y = 0;

        ENGINE_JSON_FIELDS(x, y)
    };

    std::string BuildingName;
    // 1-based in the customisation window's list.
    int SkinId = 0;
    // The world point (x, 0, y).
    Point CameraPosition;
    float CameraZoom = 1;

    ENGINE_JSON_FIELDS(BuildingName, SkinId, CameraPosition, CameraZoom)
};

// One sellable thing of the catalogue; its saved record is keyed by its id.
struct ShopItem {
    Norvanes::Journal::Shop::ShopItemType _type = Norvanes::Journal::Shop::ShopItemType::NONE;
    std::string _id;
    std::string _title;  // a key of sheet "UI"
    std::string _icon;   // a sprite of "Customization" in bundle "commonresources"
    Shop::Price _price;
    Shop::UnlockBuildingsContainer _unlockBuildingsContainer;

    Norvanes::Journal::Shop::ShopItemType Type() const { return _type; }
    const std::string& Id() const { return _id; }
    const std::string& Title() const { return _title; }
    const std::string& Icon() const { return _icon; }
    const Shop::Price& Price() const { return _price; }
    const Shop::UnlockBuildingsContainer& UnlockBuildingsContainer() const {
        return _unlockBuildingsContainer;
    }
    // The saved record's status, Locked without one; never makes a record.
    Status Get_Status() const;
    // The saved record's new flag, false without one.
    bool Get_IsAvailable() const;

    ENGINE_JSON_FIELDS(_type, _id, _title, _icon, _price, _unlockBuildingsContainer)
};

// The shop's catalogue "ShopSettings" of bundle "settings", read whole or refused: every item of a known
// type with a distinct id, a title, an icon, a price that is not negative, a building, a skin from 1 and a
// positive zoom.
struct ShopSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "ShopSettings";

    std::vector<ShopItem> _shopItems;

    const std::vector<ShopItem>& ShopItems() const { return _shopItems; }
    // The first unsound member's name; empty when sound.
    std::string Check() const;

    ENGINE_JSON_FIELDS(_shopItems)
};

// The customisation picture of that name when the common resources hold it; otherwise logged, empty.
std::string CustomizationSprite(const std::string& iconName, std::string_view user);

}  // namespace Shop
