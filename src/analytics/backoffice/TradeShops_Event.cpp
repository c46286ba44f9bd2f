#include "analytics/backoffice/TradeShops_Event.h"

#include <string>

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void TradeShops_Event::Send(const TradeShopsContainer& c) {
    const std::string shop = tradeShopName_X + std::to_string(c.TradeShopId);
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("TypeId", c.TypeId)
        .Put("LevelId", c.LevelId)
        .Put("TradeShopId", shop)
        .Put("TradeShopLevel", c.TradeShopLevel)
        .Put("ButtonsAction", c.ButtonsAction)
        .Put("Coins", c.Coins);
    Engine::Debug::Log(
        "[x] ANALYTICS (BackOffice) >> TradeShops_Event >> | typeId = " + std::to_string(c.TypeId) +
        " | tradeShopId = " + shop + " | tradeShopLevel = " + std::to_string(c.TradeShopLevel));
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
