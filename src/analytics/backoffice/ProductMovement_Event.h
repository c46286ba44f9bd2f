/*
 * Defines the vocabulary and the record for reporting changes in a player's stock of products. A
 * caller picks an action, a product type, a trigger and a source from the constants, fills the
 * container and passes it to Send. The container holds plain strings, so nothing ties a field to
 * its group of constants; the caller must match them. The texts go out as they are, so changing
 * one changes the reported data.
 */
#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The direction of a movement is told by these words, not by a separate field.
struct ProductMovement_Actions {
    static constexpr const char* SPEND = "spend";
    // Bought with real money.
    static constexpr const char* TRANSACTION = "transaction";
    static constexpr const char* RECEIVED = "received";
    static constexpr const char* REWARDED = "rewarded";
};

// Boosters are lettered in the code but numbered in the reported text: BOOSTER_A is "booster_1"
// and BOOSTER_C is "booster_3".
struct ProductMovement_ProductType {
    static constexpr const char* COINS = "coins";
    static constexpr const char* BOOSTER_A = "booster_1";
    static constexpr const char* BOOSTER_B = "booster_2";
    static constexpr const char* BOOSTER_C = "booster_3";
    static constexpr const char* INFINITY_LIVES = "infinity_lives";
};

// What moved a product; the _X ones take the market, day or pack number, and a purchase gives its product
// key instead.
struct ProductMovement_TriggerIDs {
    // The first four texts equal those of ProductMovement_ProductType, so a report must be read by
    // its key, not by the text alone.
    static constexpr const char* COINS = "coins";
    static constexpr const char* BOOSTER_A = "booster_1";
    static constexpr const char* BOOSTER_B = "booster_2";
    static constexpr const char* BOOSTER_C = "booster_3";
    // Unlike the other _X texts, this one does not end in an underscore.
    static constexpr const char* MARKET_ON_LOCATION_X = "market_on_location";
    // With day 3 appended this becomes "daily_bonus_day_3".
    static constexpr const char* DAILY_BONUS_X = "daily_bonus_day_";
    static constexpr const char* DRAKKAR_REWARD_X = "drakkar_reward_";
    // This text is also the start of "drakkar_reward_", so a search by this prefix finds the
    // rewards as well.
    static constexpr const char* DRAKKAR_SPPEDUP_X = "drakkar_";
    static constexpr const char* OUT_OF_BUBBLES = "outofbubbles_refill";
    static constexpr const char* ATTACK_ON_VILLAGE = "attack_on_the_village";
    static constexpr const char* COMPLETE_DAY = "complete_day";
    static constexpr const char* MYSTERY_CHEST = "mystery_chest";
    static constexpr const char* LIVES = "lives";
    static constexpr const char* ADS = "advertisement";
    static constexpr const char* TOWER_OF_LEVELS = "tower_of_levels";
    static constexpr const char* FACEBOOK_REWARD = "facebook_reward";
    static constexpr const char* FIND_PIG = "find_the_pig";
};

// Where a product moved; a purchase gives its purchase source instead.
struct ProductMovement_TriggerSourceIDs {
    static constexpr const char* LOCATION = "location";
    static constexpr const char* MAIN_SCENE = "main_scene";
    static constexpr const char* BUBBLE_SCENE = "bubble_scene";
    static constexpr const char* EVENT = "event";
    static constexpr const char* BUBBLE_MAIN = "bubble_main";
    static constexpr const char* BUBBLE_EVENT = "bubble_event";
    static constexpr const char* BUBBLE_DRAKKAR = "bubble_drakkar";
    // Has no "bubble_" at the front, unlike the three above, and equals the trigger text
    // TOWER_OF_LEVELS.
    static constexpr const char* BUBBLES_TOWER_OF_LEVELS = "tower_of_levels";
    static constexpr const char* BUY = "buy";
    // The same text as the trigger LIVES; only the key it is sent under tells them apart.
    static constexpr const char* LIVES = "lives";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* CUSTOMIZATION = "customization";
    static constexpr const char* LIVES_REFILL = "lives_refill";
    static constexpr const char* SPECIAL_OFFER = "special_offer";
    static constexpr const char* MARKET_LOCATION = "market_location";
    static constexpr const char* MARKET_JOURNAL = "market_journal";
};

// Every field has a default, so a forgotten one goes out as 0 or an empty text instead of failing.
struct ProductMovementContainer {
    bool IsSkipedLevelId = false;  // leaves the LevelId key out; the log line still shows it
    std::string ProductType;
    int ProductAmount = 0;
    int ProductBalance = 0;  // the stock after the movement
    std::string Action;
    std::string TriggerId;
    std::string TriggerSourceId;
    int UserCost = 0;
    // Worth filling even when IsSkipedLevelId is set, since the log line still prints it.
    int LevelId = 0;
    int BundleVer = 0;
    int IsDepositorClient = 0;
};

// One movement of a product with what triggered it ("EventsProductMovement").
class ProductMovement_Event {
public:
    static constexpr const char* EVENT_NAME = "EventsProductMovement";

    void Send(const ProductMovementContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
