/*
 * Reports a quest step as a custom event, listing the container's fields for SendCustomEvent.
 */
#include "analytics/devtodev/Quest_Event.h"

#include "analytics/devtodev/DevToDevEvent.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

// Both currency amounts are sent for every step, so one that does not apply goes out with the
// container's default of 0.
void Quest_Event::Send(const QuestContainer& c) {
    SendCustomEvent(EVENT_NAME, "Quest_Event",
                    {{"TaskType", "taskType", c.TaskType},
                     {"TaskId", "taskId", c.TaskId},
                     {"TaskActionId", "taskActionId", c.TaskActionId},
                     {"CurrencyType", "currencyType", c.CurrencyType},
                     {"CurrencyReceived", "currencyReceived", c.CurrencyReceived},
                     {"CurrencySpent", "currencySpent", c.CurrencySpent},
                     {"LevelId", "levelId", c.LevelId}});
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
