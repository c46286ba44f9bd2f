#pragma once

namespace Norvanes::Analytics {

// The player's balance at start, as both sinks' "Balance" events take it; the depositor flag and the
// friends go to the back office only.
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

// The player's balance at start ("Balance") of one sink. Neither service is present yet: it is only logged.
class Balance_Event {
public:
    // "BackOffice" or "DevToDev".
    explicit Balance_Event(const char* sink) : sink_(sink) {}

    void Send(const BalanceContainer& container);

private:
    const char* sink_;
};

}  // namespace Norvanes::Analytics
