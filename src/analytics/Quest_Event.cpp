/*
 * Turns a quest record into a game-analytics event through a table that pairs each key with a
 * reader of one member, so adding a value means adding a row.
 */
#include "analytics/Quest_Event.h"

#include "analytics/EventRecord.h"

namespace Norvanes::Analytics {

namespace {

using C = QuestContainer;

// The explicit AnalyticsValue return type lets text and number members share one table type.
constexpr EventField<C> kFields[] = {
    {"TaskType", [](const C& c) -> AnalyticsValue { return c.TaskType; }},
    {"TaskId", [](const C& c) -> AnalyticsValue { return c.TaskId; }},
    {"TaskActionId", [](const C& c) -> AnalyticsValue { return c.TaskActionId; }},
    {"CurrencyType", [](const C& c) -> AnalyticsValue { return c.CurrencyType; }},
    {"CurrencyReceived", [](const C& c) -> AnalyticsValue { return c.CurrencyReceived; }},
    {"CurrencySpent", [](const C& c) -> AnalyticsValue { return c.CurrencySpent; }},
    {"LevelId", [](const C& c) -> AnalyticsValue { return c.LevelId; }},
};

}  // namespace

// sink_ is the bare pointer given to the constructor, so its text must outlive this object.
void Quest_Event::Send(const QuestContainer& c) {
    AnalyticsSink::Send(MakeEvent(sink_, EVENT_NAME, c, kFields));
}

}  // namespace Norvanes::Analytics
