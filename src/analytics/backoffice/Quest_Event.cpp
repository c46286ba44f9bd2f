#include "analytics/backoffice/Quest_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Quest_Event::Send(const QuestContainer& c) {
    BackOfficeEvent(EVENT_NAME, "Quest_Event")
        .Text("TaskType", "taskType", c.TaskType)
        .Text("TaskId", "taskId", c.TaskId)
        .Text("TaskActionId", "taskActionId", c.TaskActionId)
        .Int("CurrencyType", "currencyType", c.CurrencyType)
        .Int("CurrencyReceived", "currencyReceived", c.CurrencyReceived)
        .Int("CurrencySpent", "currencySpent", c.CurrencySpent)
        .Int("LevelId", "levelId", c.LevelId)
        .Int("LevelVer", "levelVer", c.LevelVer)
        .Int("LevelVerDate", "levelVerDate", c.LevelVerDate)
        .Int("CurPass", "curPass", c.CurPass)
        .Int("CurPassSpent", "curPassSpent", c.CurPassSpent)
        .Text("Reward1Id", "reward_1_Id", c.Reward_1_Id)
        .Int("Reward1Amount", "reward_1_Amount", c.Reward_1_Amount)
        .Text("Reward2Id", "reward_2_Id", c.Reward_2_Id)
        .Int("Reward2Amount", "reward_2_Amount", c.Reward_2_Amount)
        .Text("ABEventGroup", "ab_EventGroup", c.AB_EventGroup)
        .Send();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
