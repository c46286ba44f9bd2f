#include "analytics/devtodev/Quest_Event.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void Quest_Event::Send(const QuestContainer& c) {
    AnalyticsEvent event{AnalyticsSink::DEV_TO_DEV, EVENT_NAME, {}};
    event.Put("TaskType", c.TaskType)
        .Put("TaskId", c.TaskId)
        .Put("TaskActionId", c.TaskActionId)
        .Put("CurrencyType", c.CurrencyType)
        .Put("CurrencyReceived", c.CurrencyReceived)
        .Put("CurrencySpent", c.CurrencySpent)
        .Put("LevelId", c.LevelId);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
