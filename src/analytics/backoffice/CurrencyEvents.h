#pragma once

#include <string>

namespace Norvanes::Analytics {
struct AnalyticsEvent;
}

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The currency holders are filled after the change, so that CurrencyBalance is the new balance; the same
// holder goes to the back-office event and then to its game-analytics twin.
struct CurrencySpentContainer {
    int CurrencyType = 0;  // NONE 0, Coins 1, Runes 2
    int CurrencySpent = 0;
    std::string SourceTypeId;
    std::string ItemId;
    int CurrencyBalance = 0;
};

struct CurrencyReceivedContainer {
    int CurrencyType = 0;  // NONE 0, Coins 1, Runes 2
    int CurrencyReceived = 0;
    std::string SourceTypeId;
    std::string ItemId;
    int CurrencyBalance = 0;
};

// Soft currency spent ("CurrencySpent").
class CurrencySpent_Event {
public:
    static constexpr const char* EVENT_NAME = "CurrencySpent";

    void Send(const CurrencySpentContainer& container);
};

// Soft currency received ("CurrencyReceived").
class CurrencyReceived_Event {
public:
    static constexpr const char* EVENT_NAME = "CurrencyReceived";

    void Send(const CurrencyReceivedContainer& container);
};

// The currency events of either sink: the holder's five values, then the level context.
AnalyticsEvent MakeCurrencyEvent(const char* sink, const CurrencySpentContainer& container);
AnalyticsEvent MakeCurrencyEvent(const char* sink, const CurrencyReceivedContainer& container);

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
