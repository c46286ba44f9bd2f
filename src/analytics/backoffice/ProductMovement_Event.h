#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

struct ProductMovementContainer {
    bool IsSkipedLevelId = false;  // leaves the LevelId key out
    std::string ProductType;
    int ProductAmount = 0;
    int ProductBalance = 0;
    std::string Action;
    std::string TriggerId;
    std::string TriggerSourceId;
    int UserCost = 0;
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
