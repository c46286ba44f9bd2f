/*
 * Reports the end of a level attempt as a custom event, listing the container's fields for
 * SendCustomEvent.
 */
#include "analytics/devtodev/LevelAttempts_Event.h"

#include "analytics/devtodev/DevToDevEvent.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void LevelAttempts_Event::Send(const LevelAttemptsContainer& c) {
    // The title appears only in the log; the service sees EVENT_NAME. A missing AB_Group is still
    // sent, as a value without content, and the log then shows "abGroup = " with nothing after it.
    SendCustomEvent(EVENT_NAME, "EventsLevelAttempts_Event (native)",
                    {{"BundleVer", "bundleVer", c.BundleVer},
                     {"LevelVer", "levelVer", c.LevelVer},
                     {"LevelVerDate", "levelVerDate", c.LevelVerDate},
                     {"ABGroup", "abGroup", c.AB_Group},
                     {"TypeId", "typeId", c.TypeId},
                     {"LevelId", "levelId", c.LevelId},
                     {"Goal1", "goal_1", c.Goal_1},
                     {"StepsLim", "stepsLim", c.StepsLim},
                     {"Completed", "completed", c.Completed},
                     {"AddSteps", "addSteps", c.AddSteps}});
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
