#include "analytics/backoffice/CurrencyEvents.h"

#include "analytics/AnalyticsSink.h"
#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"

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

// The nine keys of a currency event, the amount second under its key and label.
BackOfficeEvent CurrencyEvent(const char* label, const char* amountKey, const char* amountLabel,
                              int currencyType, int amount, const std::string& sourceTypeId,
                              const std::string& itemId, int balance) {
    const CurrencyLevelContext level = CurrencyLevelContext::Current();
    BackOfficeEvent event(label);
    event.Int("CurrencyType", "currencyType", currencyType)
        .Int(amountKey, amountLabel, amount)
        .String("SourceTypeId", "source", sourceTypeId)
        .String("ItemId", "itemId", itemId)
        .Int("CurrencyBalance", "currencyBalance", balance)
        .Int("TypeId", "typeId", level.TypeId)
        .Int("LevelId", "levelId", level.LevelId)
        .Int("LevelVer", "levelVer", level.LevelVer)
        .Int("LevelVerDate", "levelVerDate", level.LevelVerDate);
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

void CurrencySpent_Event::Send(const CurrencySpentContainer& c) {
    CurrencyEvent("CurrencySpent_Event", "CurrencySpent", "currencySpent", c.CurrencyType, c.CurrencySpent,
                  c.SourceTypeId, c.ItemId, c.CurrencyBalance)
        .Send(EVENT_NAME, " | ");
}

void CurrencyReceived_Event::Send(const CurrencyReceivedContainer& c) {
    CurrencyEvent("CurrencyReceived_Event", "CurrencyReceived", "currencyReceived", c.CurrencyType,
                  c.CurrencyReceived, c.SourceTypeId, c.ItemId, c.CurrencyBalance)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
