#pragma once

namespace Norvanes::Analytics::BackOfficeAnalytics {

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

// The player's balance at start ("Balance"). The back-office channel is not present yet: it is only logged.
class Balance_Event {
public:
    void Send(const BalanceContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
