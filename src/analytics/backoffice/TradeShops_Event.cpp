#include "analytics/backoffice/TradeShops_Event.h"

#include <string>

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void TradeShops_Event::Send(const TradeShopsContainer& c) {
    BackOfficeEvent(EVENT_NAME, "TradeShops_Event")
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .Text("TradeShopId", "tradeShopId", tradeShopName_X + std::to_string(c.TradeShopId))
        .Int("TradeShopLevel", "tradeShopLevel", c.TradeShopLevel)
        .Int("ButtonsAction", "buttonsAction", c.ButtonsAction)
        .Int("Coins", "coins", c.Coins)
        .Send();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
