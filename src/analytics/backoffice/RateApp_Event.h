#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace RateAppScreenIdType {
inline constexpr const char* RATE_US_POPUP = "RateUsPopup";
inline constexpr const char* SETTINGS_WINDOW = "SettingsWindow";
}  // namespace RateAppScreenIdType

namespace RateAppTriggeredByType {
inline constexpr const char* USER = "User";
inline constexpr const char* APPLICATION = "APPLICATION";
}  // namespace RateAppTriggeredByType

struct RateAppContainer {
    std::string ScreenId;
    std::string TrigeredBy;
};

// The player was sent to the store page to rate the game ("RateApp"), at the current main level.
class RateApp_Event {
public:
    static constexpr const char* EVENT_NAME = "RateApp";
    void Send(const RateAppContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
