#include "analytics/Quest_Event.h"

#include <string>

#include "analytics/EventRecord.h"
#include "engine/Log.h"

namespace Norvanes::Analytics {

namespace {

using C = QuestContainer;

constexpr EventField<C> kFields[] = {
    {"TaskType", [](const C& c) -> AnalyticsValue { return c.TaskType; }},
    {"TaskId", [](const C& c) -> AnalyticsValue { return c.TaskId; }},
    {"TaskActionId", [](const C& c) -> AnalyticsValue { return c.TaskActionId; }},
    {"CurrencyType", [](const C& c) -> AnalyticsValue { return c.CurrencyType; }},
    {"CurrencyReceived", [](const C& c) -> AnalyticsValue { return c.CurrencyReceived; }},
    {"CurrencySpent", [](const C& c) -> AnalyticsValue { return c.CurrencySpent; }},
    {"LevelId", [](const C& c) -> AnalyticsValue { return c.LevelId; }},
    {"LevelVer", [](const C& c) -> AnalyticsValue { return c.LevelVer; }, true},
    {"LevelVerDate", [](const C& c) -> AnalyticsValue { return c.LevelVerDate; }, true},
    {"CurPass", [](const C& c) -> AnalyticsValue { return c.CurPass; }, true},
    {"CurPassSpent", [](const C& c) -> AnalyticsValue { return c.CurPassSpent; }, true},
    {"Reward_1_Id", [](const C& c) { return NullableText(c.Reward_1_Id); }, true},
    {"Reward_1_Amount", [](const C& c) -> AnalyticsValue { return c.Reward_1_Amount; }, true},
    {"Reward_2_Id", [](const C& c) { return NullableText(c.Reward_2_Id); }, true},
    {"Reward_2_Amount", [](const C& c) -> AnalyticsValue { return c.Reward_2_Amount; }, true},
    {"AB_EventGroup", [](const C& c) { return NullableText(c.AB_EventGroup); }, true},
};

}  // namespace

void Quest_Event::Send(const QuestContainer& c) {
    const AnalyticsEvent event = MakeEvent(sink_, EVENT_NAME, c, kFields);
    if (event.sink == AnalyticsSink::BACK_OFFICE)
        Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Quest_Event >> | taskId = " + c.TaskId +
                           " | taskActionId = " + c.TaskActionId);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics
