#include "analytics/backoffice/LevelAttempts_Event.h"

#include "analytics/AnalyticsConverter.h"
#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {
// Dates up to three days after the epoch stand for no date.
constexpr std::int64_t kLatestUnsetDate = 259200;
}  // namespace

void LevelAttempts_Event::Send(const LevelAttemptInfo& info) {
    if (NewDepositorHelper::Is_NewDepositor()) NewDepositorHelper::Save_NewDepositorCount();

    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("BundleVer", info.BundleVersion)
        .Put("ABGroup", NullableText(info.ABGroup))
        .Put("IsTutorial", info.IsTutorial)
        .Put("TypeId", info.TypeId)
        .Put("LevelId", info.LevelId)
        .Put("Goal1", info.Goal1)
        .Put("TilesRec1", info.TilesRec1)
        .Put("StepsLim", info.StepsLim)
        .Put("Completed", info.Completed)
        .Put("AddSteps", info.AddSteps)
        .Put("BoostsOnLvl", info.BoostsOnLvl)
        .Put("BoostsBeforeLvl", info.BoostsBeforeLvl)
        .Put("UnusedSteps", info.UnusedSteps)
        .Put("GoldValue", info.GoldValue)
        .Put("CoinsSpent", info.CoinsSpent)
        .Put("NewDepositor", info.NewDepositor)
        .Put("Gross", info.Gross);
    if (info.LevelVer) event.Put("LevelVer", *info.LevelVer);
    if (info.LevelVerDate && info.LevelVerDate->UnixSeconds() > kLatestUnsetDate)
        event.Put("LevelVerDate", static_cast<int>(info.LevelVerDate->UnixSeconds()));
    if (info.IsDepositorClient) event.Put("IsDepositorClient", *info.IsDepositorClient);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
