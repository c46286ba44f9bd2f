/*
 * Turns a filled LevelAttemptsStartContainer into one back-office event, field by field, with no
 * checks or derived values. In each call the first text is the key that goes out and the second
 * the name used in the log line, so the field Goal_1 goes out as "Goal1" and is logged as
 * "goal_1". A field the caller leaves alone goes out with its default, such as 0 for a missing
 * goal.
 */
#include "analytics/backoffice/LevelAttemptsStart_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void LevelAttemptsStart_Event::Send(const LevelAttemptsStartContainer& c) {
    BackOfficeEvent("LevelAttemptsStart_Event")
        .Int("BundleVer", "bundleVer", c.BundleVer)
        .Int("LevelVer", "levelVer", c.LevelVer)
        .Int("LevelVerDate", "levelVerDate", c.LevelVerDate)
        .String("ABGroup", "abGroup", c.ABGroup)
        .Int("IsTutorial", "isTutorial", c.IsTutorial)
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .Int("Goal1", "goal_1", c.Goal_1)
        .Int("Goal2", "goal_2", c.Goal_2)
        .Int("Goal3", "goal_3", c.Goal_3)
        .Int("Goal4", "goal_4", c.Goal_4)
        .Int("StepsLim", "stepsLim", c.StepsLim)
        .Int("BoostsBeforeLvl1", "boostsBeforeLvl_1", c.BoostsBeforeLvl_1)
        .Int("BoostsBeforeLvl2", "boostsBeforeLvl_2", c.BoostsBeforeLvl_2)
        .Int("BoostsBeforeLvl3", "boostsBeforeLvl_3", c.BoostsBeforeLvl_3)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
