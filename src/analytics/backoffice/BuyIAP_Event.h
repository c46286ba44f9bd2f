#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The purchase sources of real-money purchases; the level ones come from the level context.
struct BuyIapSourceTypesIDs {
    static constexpr const char* MAIN_SCENE = "main_scene";
    static constexpr const char* LIVES = "lives";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* CUSTOMIZATION = "customization";
    static constexpr const char* BUBBLE_MAIN = "bubble_main";
    static constexpr const char* BUBBLE_DRAKKAR = "bubble_drakkar";
    static constexpr const char* BUBBLE_EVENT = "bubble_event";
    static constexpr const char* BUBBLE_MARKET = "bubble_market";
};

struct BuyIapContainer {
    std::string TypeCur;
    std::string PurchaseName;  // the product key
    double Price = 0;          // US dollars
    int NewDepositor = 0;
    int TypeId = 0;
    int LevelId = 0;
    // The purchase front's source; none once the bank window has cleared it.
    std::optional<std::string> SourceTypeId;
};

// One confirmed real-money purchase ("BuyIAP").
class BuyIAP_Event {
public:
    static constexpr const char* EVENT_NAME = "BuyIAP";

    void Send(const BuyIapContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
