/*
 * Sends a market's step with the level context, the market's own level, the button pressed and the
 * coins.
 */
#include "analytics/backoffice/TradeShops_Event.h"

#include <string>

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void TradeShops_Event::Send(const TradeShopsContainer& c) {
    // Market 2 goes out as "trade_shop_2". The number must become a string first: adding an int to
    // a const char* would move the pointer instead of joining text.
    BackOfficeEvent("TradeShops_Event")
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .String("TradeShopId", "tradeShopId", tradeShopName_X + std::to_string(c.TradeShopId))
        .Int("TradeShopLevel", "tradeShopLevel", c.TradeShopLevel)
        .Int("ButtonsAction", "buttonsAction", c.ButtonsAction)
        .Int("Coins", "coins", c.Coins)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
