#pragma once

namespace Norvanes::Analytics::BackOfficeAnalytics {

enum class TradeShopsButtonsActions { NONE = 0, ENCHANCE_PRESSED = 1, GET_COINS_PRESSED = 2 };

struct TradeShopsContainer {
    int TypeId = 0;
    int LevelId = 0;
    int TradeShopId = 0;  // the market's number, from 1
    int TradeShopLevel = 0;
    int ButtonsAction = 0;
    int Coins = 0;
};

// A market's step ("TradeShops").
class TradeShops_Event {
public:
    static constexpr const char* EVENT_NAME = "TradeShops";
    static constexpr const char* tradeShopName_X = "trade_shop_";
    void Send(const TradeShopsContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
