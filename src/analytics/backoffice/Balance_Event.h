#pragma once

namespace Norvanes::Analytics {

// The player's balance at start, as the back office's "Balance" takes it.
struct BalanceContainer {
    int Coins = 0;
    int Runes = 0;
    int Lives = 0;
    int TypeId = 0;
    int LevelId = 0;
    int IsDepositorClient = 0;
    int Booster_1 = 0;
    int Booster_2 = 0;
    int Booster_3 = 0;
    int Friends = 0;
    int LeaderboardPosition = 0;
    int DrakkarsSent = 0;
};

namespace BackOfficeAnalytics {

// The player's balance at start ("Balance"), all twelve values.
class Balance_Event {
public:
    static constexpr const char* EVENT_NAME = "Balance";

    void Send(const BalanceContainer& container);
};

}  // namespace BackOfficeAnalytics

}  // namespace Norvanes::Analytics
