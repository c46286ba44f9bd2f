#pragma once

namespace Norvanes::Analytics::DevToDevAnalytics {

// The player's balance at start, for the game-analytics service.
struct BalanceContainer {
    int Coins = 0;
    int Runes = 0;
    int Lives = 0;
    int TypeId = 0;
    int LevelId = 0;
    int Booster_1 = 0;
    int Booster_2 = 0;
    int Booster_3 = 0;
    int LeaderboardPosition = 0;
    int DrakkarsSent = 0;
};

// Custom event "Balance".
class Balance_Event {
public:
    static constexpr const char* EVENT_NAME = "Balance";

    void Send(const BalanceContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
