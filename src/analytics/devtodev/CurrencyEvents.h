#pragma once

#include "analytics/backoffice/CurrencyEvents.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

// Custom event "CurrencySpent": the holder and level context of the back-office twin.
class CurrencySpent_Event {
public:
    void Send(const BackOfficeAnalytics::CurrencySpentContainer& container);
};

// Custom event "CurrencyReceived": the holder and level context of the back-office twin.
class CurrencyReceived_Event {
public:
    void Send(const BackOfficeAnalytics::CurrencyReceivedContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
