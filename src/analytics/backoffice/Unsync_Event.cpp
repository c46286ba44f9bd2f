#include "analytics/backoffice/Unsync_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Unsync_Event::Send(const UnsyncContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("LevelNew", c.LevelNew)
        .Put("LevelLast", c.LevelLast)
        .Put("Currency_1_New", c.Currency_1_New)
        .Put("Currency_1_Last", c.Currency_1_Last)
        .Put("UnsyncCoins", c.UnsyncCoins)
        .Put("UnsyncLevelMain", c.UnsyncLevelMain)
        .Put("IsDepositorClient", c.IsDepositorClient);
    AnalyticsSink::Send(event);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Unsync_Event >> | LevelNew = " +
                       std::to_string(c.LevelNew) + " | LevelLast = " + std::to_string(c.LevelLast) +
                       " | Currency_1_New = " + std::to_string(c.Currency_1_New) +
                       " | Currency_1_Last = " + std::to_string(c.Currency_1_Last) +
                       " | UnsyncCoins = " + c.UnsyncCoins + " | UnsyncLevelMain = " + c.UnsyncLevelMain +
                       " | IsDepositorClient = " + std::to_string(c.IsDepositorClient));
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
