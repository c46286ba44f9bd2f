#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/JsonRecord.h"

class ProgressData;
struct MarketItem_Data;

// One market's definition; each list holds one entry per market level (1, 2 and the completed 3).
struct MarketItem {
    // An island point (x, z).
    struct Point {
        float x = 0;
        float y = 0;

        ENGINE_JSON_FIELDS(x, y)
    };

    int ID = 0;
    std::string Name;  // the card's title key, sheet "UI"
    // The bubble levels to win before the upgrade.
    std::vector<int> MaxLevels;
    // The card's picture: a sprite of "UI/MarketIcons" in bundle "commonresources".
    std::vector<std::string> Sprites;
    // The coins of one daily payment.
    std::vector<int> CoinsRewards;
    // Where the camera flies when the market is built or upgraded.
    Point BuildingCameraPosition;

    ENGINE_JSON_FIELDS(ID, Name, MaxLevels, Sprites, CoinsRewards, BuildingCameraPosition)
};

// The markets' definitions, "MarketSettings" of bundle "settings", read whole or refused: every market with a
// name and three levels, each with a picture, levels 1 and 2 asking at least one won level, no count or coins
// below 0. A saved market with Id k is entry k.
struct MarketSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "MarketSettings";
    static constexpr int kLevels = 3;

    std::vector<MarketItem> MarketItems;

    // The first unsound member's name; empty when sound.
    std::string Check() const;
    // The definition of the saved market of that id; none past the list.
    const MarketItem* Item(int id) const;

    ENGINE_JSON_FIELDS(MarketItems)
};

namespace Markets {

// The markets' definitions; none when the bundle lacks them or refused them (logged).
std::shared_ptr<const MarketSettings> Settings();

// The building of market `id` (0, 1): "L5_Shop_1", "L5_Shop_2".
std::string BuildingName(int id);
// The level a card shows and pays at: 3 once completed, else the market level.
int CardLevel(const MarketItem_Data& record);
// The skin of the market's building: the market level + 1 while growing, 4 once completed.
int BuildingSkin(const MarketItem_Data& record);
// The daily coins of the record's level; 0 for a level the definition lacks.
int DailyCoins(const MarketItem& item, const MarketItem_Data& record);
// The saved record of market `id`; none while that market is locked.
MarketItem_Data* FindRecord(ProgressData& progress, int id);
// Adds the saved record of market `id` at market level 1 with its first payment at `firstReward` (Unix
// seconds); a record already there is kept, with its progress (logged). Returns the record.
MarketItem_Data& Unlock(ProgressData& progress, int id, int firstReward);
// Its daily coins can be taken: now has reached TimeToNextReward.
bool IsDue(const MarketItem_Data& record);
// Pays the daily coins of the record's level. The next payment moves a day on and reaches the file in the
// coins' own save; the HUD's coins icon punches with the coin sound, and for coins the reports go out with
// that trigger source. Returns the coins paid.
int TakeDailyCoins(MarketItem_Data& record, const MarketItem& item, const char* triggerSource);
// The trade-shops report of an upgrade, at the record's new level.
void ReportUpgrade(const MarketItem_Data& record);

}  // namespace Markets
