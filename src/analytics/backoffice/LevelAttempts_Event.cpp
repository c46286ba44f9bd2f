/*
 * Reports a finished level attempt through the back-office client, which takes the whole
 * LevelAttemptInfo, and then writes a readable log line of it. The builder is used here for its
 * log text only: it gets labels without keys and ends in Log, not Send.
 */
#include "analytics/backoffice/LevelAttempts_Event.h"

#include <chrono>
#include <cstdio>

#include "analytics/AnalyticsConverter.h"
#include "analytics/backoffice/BackOfficeEvent.h"
#include "analytics/sdk/BackOffice.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {

// "MM/dd/yyyy HH:mm:ss".
std::string DateText(std::chrono::sys_seconds time) {
    // Rounding down to the day, not toward zero, keeps the time of day from going negative for
    // dates before 1970. For 90061 seconds after the epoch the day is 1970-01-02 and 3661 seconds
    // remain, which gives "01/02/1970 01:01:01". No time zone is applied, so the text is in UTC.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace

void LevelAttempts_Event::Send(const LevelAttemptInfo& info) {
    // The info was filled before this call and is const, so saving the count here does not change
    // the NewDepositor value reported below.
    if (NewDepositorHelper::Is_NewDepositor()) NewDepositorHelper::Save_NewDepositorCount();
    BackOfficeSDK::BackOffice::LevelAttempt(info);
    BackOfficeEvent("EventsLevelAttempts_Event (native)")
        .Label("bundleVer", std::to_string(info.BundleVersion))
        .Label("abGroup", info.ABGroup.value_or(""))
        .Label("isTutorial", FlagText(info.IsTutorial))
        .Label("typeId", std::to_string(info.TypeId))
        .Label("levelId", std::to_string(info.LevelId))
        .Label("goal_1", std::to_string(info.Goal1))
        .Label("tileRect_1", std::to_string(info.TilesRec1))
        .Label("stepsLim", std::to_string(info.StepsLim))
        .Label("completed", FlagText(info.Completed))
        .Label("addSteps", std::to_string(info.AddSteps))
        .Label("boostsOnLvl", std::to_string(info.BoostsOnLvl))
        .Label("boostsBeforeLvl", std::to_string(info.BoostsBeforeLvl))
        .Label("unusedSteps", std::to_string(info.UnusedSteps))
        .Label("goldValue", std::to_string(info.GoldValue))
        .Label("coinsSpent", std::to_string(info.CoinsSpent))
        .Label("newDepositor", FlagText(info.NewDepositor))
        .Label("gross", BackOfficeSDK::ValueText(info.Gross))
        .Label("levelVer", std::to_string(info.LevelVer))
        .Label("levelVerDate", DateText(info.LevelVerDate))
        .Log();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
