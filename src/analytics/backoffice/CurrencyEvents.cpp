/*
 * Reports soft currency spent and received through one shared builder, so both events carry the
 * same keys apart from the amount's. The builder adds the level context to the caller's values and
 * returns the event unsent; each Send then gives it its name.
 */
#include "analytics/backoffice/CurrencyEvents.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {

// The nine keys of a currency event, the amount second under its key and label.
BackOfficeEvent CurrencyEvent(const char* label, const char* amountKey, const char* amountLabel,
                              int currencyType, int amount, const std::string& sourceTypeId,
                              const std::string& itemId, int balance) {
    // The level values are taken in one call, before the event is built, so all four come from the
    // same lookup.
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
    // Returned by value, so the caller owns the event and can chain Send on it.
    return event;
}

}  // namespace

// The " | " ending touches only the log line; the parameters sent do not contain it.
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
