#pragma once

#include <string>
#include <string_view>

namespace Norvanes::Analytics {

// The currency kinds of the currency holders.
enum class CurrencyTypes { NONE = 0, Coins = 1, Runes = 2 };

// A prefix id with its number after it, as "daily_bonus_day_" and 3 give "daily_bonus_day_3".
inline std::string WithNumber(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace Norvanes::Analytics

namespace Norvanes::Analytics::BackOfficeAnalytics {

// Where currency was spent.
struct CurrencySpentSourceTypes {
    static constexpr const char* LOCATION = "location";
    static constexpr const char* BUBBLE_SCENE = "bubble_scene";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* TRADE_SHOP = "trade_shop";
    static constexpr const char* LIVES_REFILL = "lives_refill";
    static constexpr const char* DRAKKAR = "drakkar";
    static constexpr const char* SPECIAL_OFFER = "special_offer";
};

// What currency was spent on; DRAKKAR_SPEEDUP takes the pack number.
struct CurrencySpentItemType {
    static constexpr const char* MOVES = "outofbubbles_refill";
    static constexpr const char* LIVES = "lives";
    static constexpr const char* QUEST = "quest";
    static constexpr const char* BOOSTER_A = "booster_1";
    static constexpr const char* BOOSTER_B = "booster_2";
    static constexpr const char* BOOSTER_C = "booster_3";
    static constexpr const char* DRAKKAR_SPEEDUP = "Speedup_drakkar_";
    static constexpr const char* INFINITY_LIVES = "infinity_lives";
};

// Where currency was received.
struct CurrencyReceivedSourceType {
    static constexpr const char* LOCATION = "location";
    static constexpr const char* BUBBLES = "bubble_scene";
    static constexpr const char* IAP = "iap";
    static constexpr const char* EVENT = "event";
};

// What currency was received for; the _X ones take the day, pack or shop number, and a purchase gives its
// product key instead.
struct CurrencyReceivedItemIDs {
    static constexpr const char* COINS = "coins";
    static constexpr const char* RUNES = "runes";
    static constexpr const char* FACEBOOK_LOGIN = "facebook_reward";
    static constexpr const char* BANDIT_REWARD = "attack_on_the_village";
    static constexpr const char* MYSTERY_CHEST = "mystery_chest";
    static constexpr const char* FIND_THE_PIG = "find_the_pig";
    static constexpr const char* ADS_WATCH_REWARD = "advertisement";
    static constexpr const char* TOWER_OF_LEVELS = "tower_of_levels";
    static constexpr const char* DAY_COMPLETE = "complete_day";
    static constexpr const char* UPDATE_APP_REWARD = "update";
    static constexpr const char* DAILY_BONUS_X = "daily_bonus_day_";
    static constexpr const char* DRAKAKR_X = "drakkar_";
    static constexpr const char* TRADE_SHOP_X = "trade_shop_";
};

// The currency holders are filled after the change, so that CurrencyBalance is the new balance; the same
// holder goes to the back-office event and then to its game-analytics twin.
struct CurrencySpentContainer {
    int CurrencyType = 0;  // a CurrencyTypes value
    int CurrencySpent = 0;
    std::string SourceTypeId;
    std::string ItemId;
    int CurrencyBalance = 0;
};

struct CurrencyReceivedContainer {
    int CurrencyType = 0;  // a CurrencyTypes value
    int CurrencyReceived = 0;
    std::string SourceTypeId;
    std::string ItemId;
    int CurrencyBalance = 0;
};

// Soft currency spent ("CurrencySpent"): the holder's five values, then the level in play or last played.
class CurrencySpent_Event {
public:
    static constexpr const char* EVENT_NAME = "CurrencySpent";

    void Send(const CurrencySpentContainer& container);
};

// Soft currency received ("CurrencyReceived"), as the spending.
class CurrencyReceived_Event {
public:
    static constexpr const char* EVENT_NAME = "CurrencyReceived";

    void Send(const CurrencyReceivedContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
