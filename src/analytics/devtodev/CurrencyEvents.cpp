/*
 * Sends the spent and received currency events to the game-analytics service from the containers
 * of the back-office events. Both Send methods build their values through CurrencyParams, so the
 * two events differ only in name, amount field and log tail.
 */
#include "analytics/devtodev/CurrencyEvents.h"

#include <string>
#include <vector>

#include "analytics/LevelDataHelper.h"
#include "analytics/devtodev/DevToDevEvent.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

namespace {

// The nine values the back-office twin carries, under this sink's labels, the amount second.
std::vector<DevToDevParam> CurrencyParams(const char* amountKey, const char* amountLabel, int currencyType,
                                          int amount, const std::string& sourceTypeId,
                                          const std::string& itemId, int balance) {
    // The level context is read at the moment of sending, not taken from the container, so an
    // event has to be sent while its level is still the current one.
    const CurrencyLevelContext level = CurrencyLevelContext::Current();
    return {{"CurrencyType", "currencyType", currencyType},
            {amountKey, amountLabel, amount},
            {"SourceTypeId", "source", sourceTypeId},
            {"ItemId", "itemId", itemId},
            {"CurrencyBalance", "currencyBalance", balance},
            {"TypeId", "typeId", level.TypeId},
            {"LevelId", "levelId", level.LevelId},
            {"LevelVer", "levelVer", level.LevelVer},
            {"LevelVerDate", "levelVerDate", level.LevelVerDate}};
}

}  // namespace

// The event name comes from the back-office class, so a rename there changes both sinks together.
// The tail closes the log line with an extra " | " and never reaches the service.
void CurrencySpent_Event::Send(const BackOfficeAnalytics::CurrencySpentContainer& c) {
    SendCustomEvent(BackOfficeAnalytics::CurrencySpent_Event::EVENT_NAME, "CurrencySpent_Event",
                    CurrencyParams("CurrencySpent", "currencySpent", c.CurrencyType, c.CurrencySpent,
                                   c.SourceTypeId, c.ItemId, c.CurrencyBalance),
                    " | ");
}

// Here the second row becomes CurrencyReceived with the label currencyReceived.
void CurrencyReceived_Event::Send(const BackOfficeAnalytics::CurrencyReceivedContainer& c) {
    SendCustomEvent(BackOfficeAnalytics::CurrencyReceived_Event::EVENT_NAME, "CurrencyReceived_Event",
                    CurrencyParams("CurrencyReceived", "currencyReceived", c.CurrencyType, c.CurrencyReceived,
                                   c.SourceTypeId, c.ItemId, c.CurrencyBalance));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
