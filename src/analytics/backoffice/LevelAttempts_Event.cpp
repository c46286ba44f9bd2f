#include "analytics/backoffice/LevelAttempts_Event.h"

#include "analytics/AnalyticsConverter.h"
#include "analytics/sdk/BackOffice.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void LevelAttempts_Event::Send(const LevelAttemptInfo& info) {
    if (NewDepositorHelper::Is_NewDepositor()) NewDepositorHelper::Save_NewDepositorCount();
    BackOfficeSDK::BackOffice::LevelAttempt(info);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
