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

// A market's step ("TradeShops"); the market goes out as the text "trade_shop_" and its number.
class TradeShops_Event {
public:
    static constexpr const char* EVENT_NAME = "TradeShops";
    static constexpr const char* tradeShopName_X = "trade_shop_";
    static constexpr int MAX_MARKET_LEVEL = 3;
    void Send(const TradeShopsContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
