/*
 * Sends a balance record that the caller has filled in, adding no value of its own.
 */
#include "analytics/backoffice/Balance_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The first text of a pair is the key sent and the second only its log label: Booster_1 goes out
// as "Booster1" and is logged as "booster_1". Zero values are sent too.
void Balance_Event::Send(const BalanceContainer& c) {
    BackOfficeEvent("Balance_Event")
        .Int("Coins", "coins", c.Coins)
        .Int("Runes", "runes", c.Runes)
        .Int("Lives", "lives", c.Lives)
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .Int("IsDepositorClient", "IsDepositorClient", c.IsDepositorClient)
        .Int("Booster1", "booster_1", c.Booster_1)
        .Int("Booster2", "booster_2", c.Booster_2)
        .Int("Booster3", "booster_3", c.Booster_3)
        .Int("Friends", "friends", c.Friends)
        .Int("LeaderboardPosition", "leaderboardPosition", c.LeaderboardPosition)
        .Int("DrakkarsSent", "drakkarsSent", c.DrakkarsSent)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
