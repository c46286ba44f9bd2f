#pragma once

#include "analytics/Balance_Event.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The player's balance at start ("Balance"), all twelve values.
class Balance_Event {
public:
    static constexpr const char* EVENT_NAME = "Balance";

    void Send(const BalanceContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
