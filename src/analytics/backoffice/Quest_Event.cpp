#include "analytics/backoffice/Quest_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Quest_Event::Send(const QuestContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("TaskType", c.TaskType)
        .Put("TaskId", c.TaskId)
        .Put("TaskActionId", c.TaskActionId)
        .Put("CurrencyType", c.CurrencyType)
        .Put("CurrencyReceived", c.CurrencyReceived)
        .Put("CurrencySpent", c.CurrencySpent)
        .Put("LevelId", c.LevelId)
        .Put("LevelVer", c.LevelVer)
        .Put("LevelVerDate", c.LevelVerDate)
        .Put("CurPass", c.CurPass)
        .Put("CurPassSpent", c.CurPassSpent)
        .Put("Reward_1_Id", NullableText(c.Reward_1_Id))
        .Put("Reward_1_Amount", c.Reward_1_Amount)
        .Put("Reward_2_Id", NullableText(c.Reward_2_Id))
        .Put("Reward_2_Amount", c.Reward_2_Amount)
        .Put("AB_EventGroup", NullableText(c.AB_EventGroup));
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Quest_Event >> | taskId = " + c.TaskId +
                       " | taskActionId = " + c.TaskActionId);
    AnalyticsSink::Send(event);
}

void Ad_Event::Send(const AdContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("End", c.End);
    if (c.End != 0) event.Put("RewardType", NullableText(c.RewardType));
    event.Put("Reward", c.Reward).Put("SourceTypeId", c.SourceTypeId);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Ad_Event >> | end = " + std::to_string(c.End) +
                       " | sourceTypeId = " + c.SourceTypeId);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
