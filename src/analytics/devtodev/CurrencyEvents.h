#pragma once

#include "analytics/backoffice/CurrencyEvents.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

// The game-analytics twin of the back-office "CurrencySpent", with the same holder and values.
class CurrencySpent_Event {
public:
    void Send(const BackOfficeAnalytics::CurrencySpentContainer& container);
};

// The game-analytics twin of the back-office "CurrencyReceived", with the same holder and values.
class CurrencyReceived_Event {
public:
    void Send(const BackOfficeAnalytics::CurrencyReceivedContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
