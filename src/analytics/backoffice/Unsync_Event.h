#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// Level and coins before a save-conflict choice and after it; the comparisons are "higher", "lower" or
// "equal" (new against last).
struct UnsyncContainer {
    int LevelNew = 0;
    int LevelLast = 0;
    int Currency_1_New = 0;
    int Currency_1_Last = 0;
    std::string UnsyncCoins;
    std::string UnsyncLevelMain;
    int IsDepositorClient = 0;
};

// The player settled a save conflict.
class Unsync_Event {
public:
    static constexpr const char* EVENT_NAME = "Unsync";

    void Send(const UnsyncContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
