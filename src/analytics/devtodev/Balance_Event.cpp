/*
 * Lists the fields of a BalanceContainer as key, log label and value, and hands them to
 * SendCustomEvent, which both reports and logs them.
 */
#include "analytics/devtodev/Balance_Event.h"

#include "analytics/devtodev/DevToDevEvent.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void Balance_Event::Send(const BalanceContainer& c) {
    // The service gets the first text of each row and the log shows the second, so renaming a
    // label leaves the reported data unchanged. Row order is kept in both.
    SendCustomEvent(EVENT_NAME, "Balance_Event",
                    {{"Coins", "coins", c.Coins},
                     {"Runes", "runes", c.Runes},
                     {"Lives", "lives", c.Lives},
                     {"TypeId", "typeId", c.TypeId},
                     {"LevelId", "levelId", c.LevelId},
                     {"Booster1", "booster_1", c.Booster_1},
                     {"Booster2", "booster_2", c.Booster_2},
                     {"Booster3", "booster_3", c.Booster_3},
                     {"LeaderboardPosition", "leaderboardPosition", c.LeaderboardPosition},
                     {"DrakkarsSent", "drakkarsSent", c.DrakkarsSent}});
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
