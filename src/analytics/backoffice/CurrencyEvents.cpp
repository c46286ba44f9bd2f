#include "analytics/backoffice/CurrencyEvents.h"

#include "analytics/AnalyticsSink.h"
#include "analytics/LevelDataHelper.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {

AnalyticsEvent Make(const char* sink, const char* name, const char* amountKey, int currencyType, int amount,
                    const std::string& sourceTypeId, const std::string& itemId, int balance) {
    AnalyticsEvent event{sink, name, {}};
    event.Put("CurrencyType", currencyType)
        .Put(amountKey, amount)
        .Put("SourceTypeId", sourceTypeId)
        .Put("ItemId", itemId)
        .Put("CurrencyBalance", balance);
    PutCurrencyLevelContext(event);
    return event;
}

}  // namespace

AnalyticsEvent MakeCurrencyEvent(const char* sink, const CurrencySpentContainer& c) {
    return Make(sink, CurrencySpent_Event::EVENT_NAME, "CurrencySpent", c.CurrencyType, c.CurrencySpent,
                c.SourceTypeId, c.ItemId, c.CurrencyBalance);
}

AnalyticsEvent MakeCurrencyEvent(const char* sink, const CurrencyReceivedContainer& c) {
    return Make(sink, CurrencyReceived_Event::EVENT_NAME, "CurrencyReceived", c.CurrencyType,
                c.CurrencyReceived, c.SourceTypeId, c.ItemId, c.CurrencyBalance);
}

void CurrencySpent_Event::Send(const CurrencySpentContainer& container) {
    AnalyticsSink::Send(MakeCurrencyEvent(AnalyticsSink::BACK_OFFICE, container));
}

void CurrencyReceived_Event::Send(const CurrencyReceivedContainer& container) {
    AnalyticsSink::Send(MakeCurrencyEvent(AnalyticsSink::BACK_OFFICE, container));
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
