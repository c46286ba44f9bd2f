#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// What happened to an island location.
namespace LocationActionIDs {
inline constexpr const char* UNLOCKED = "Unlocked";
inline constexpr const char* RESTORED = "Restored";
}  // namespace LocationActionIDs

struct LocationContainer {
    std::string LocationId;
    std::string ActionId;
    int TypeId = 0;
    int LevelId = 0;
};

// An island location unlocked or restored ("Location").
class Location_Event {
public:
    static constexpr const char* EVENT_NAME = "Location";
    void Send(const LocationContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
