#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

struct RateAppContainer {
    std::string ScreenId;
    std::string TrigeredBy;
};

// The player was sent to the store page to rate the game.
class RateApp_Event {
public:
    static constexpr const char* EVENT_NAME = "RateApp";

    // With the current main level.
    void Send(const RateAppContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
