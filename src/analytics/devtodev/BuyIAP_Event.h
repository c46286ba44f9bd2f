#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

// A confirmed real-money purchase, for the game-analytics service.
struct BuyIapContainer {
    std::string TypeCur;
    std::string PurchaseName;
    double Price = 0;
    int TypeId = 0;
    int LevelId = 0;
    std::string SourceTypeId;
};

// Custom event "BuyIAP", sent right after its back-office twin.
class BuyIAP_Event {
public:
    static constexpr const char* EVENT_NAME = "BuyIAP";

    void Send(const BuyIapContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
