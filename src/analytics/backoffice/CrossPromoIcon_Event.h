#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

struct CrossPromoIconContainer {
    int LevelId = 0;
    std::string GameShowed;
    int Opened = 0;  // 1 when the game was opened, 0 when its store page was shown
};

// A tap on the island's cross-promotion icon ("CrossPromoIcon").
class CrossPromoIcon_Event {
public:
    static constexpr const char* EVENT_NAME = "CrossPromoIcon";
    void Send(const CrossPromoIconContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
