#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// How a new value compares with the last one.
struct UnsyncResultTypes {
    static constexpr const char* Higher = "higher";
    static constexpr const char* Lower = "lower";
    static constexpr const char* Equal = "equal";
};

// Level and coins when the save-conflict window opened (last) and after the choice (new), with their
// comparisons.
struct UnsyncContainer {
    int LevelNew = 0;
    int LevelLast = 0;
    int Currency_1_New = 0;
    int Currency_1_Last = 0;
    std::string UnsyncCoins;
    std::string UnsyncLevelMain;
    int IsDepositorClient = 0;
};

// The player settled a save conflict ("Unsync").
class Unsync_Event {
public:
    static constexpr const char* EVENT_NAME = "Unsync";

    void Send(const UnsyncContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
