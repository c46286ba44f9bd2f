#include "analytics/backoffice/Balance_Event.h"

#include <string>

#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Balance_Event::Send(const BalanceContainer& c) {
    using std::to_string;
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Balance_Event >> | coins = " + to_string(c.Coins) +
                       " | runes = " + to_string(c.Runes) + " | lives = " + to_string(c.Lives) +
                       " | typeId = " + to_string(c.TypeId) + " | levelId = " + to_string(c.LevelId) +
                       " | IsDepositorClient = " + to_string(c.IsDepositorClient) + " | booster_1 = " +
                       to_string(c.Booster_1) + " | booster_2 = " + to_string(c.Booster_2) +
                       " | booster_3 = " + to_string(c.Booster_3) + " | friends = " + to_string(c.Friends) +
                       " | leaderboardPosition = " + to_string(c.LeaderboardPosition) +
                       " | drakkarsSent = " + to_string(c.DrakkarsSent));
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
