#pragma once

#include "analytics/sdk/LevelAttemptInfo.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

using BackOfficeSDK::LevelAttemptInfo;

// The end of a level attempt ("EventsLevelAttempts", named by the back-office client).
class LevelAttempts_Event {
public:
    // The first report after the first purchase also closes the new-depositor window.
    void Send(const LevelAttemptInfo& info);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
