/*
 * Sends a step of a quest or an event task. Both kinds share this one event and its keys, and
 * TaskType tells them apart. Values that do not apply to a step are not filtered out: they go out
 * with the container's defaults, 0 for numbers and an unset text for the reward ids and the test
 * group.
 */
#include "analytics/backoffice/Quest_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// Reward keys drop the underscores of the fields: Reward_1_Id goes out as "Reward1Id" and is
// logged as "reward_1_Id".
void Quest_Event::Send(const QuestContainer& c) {
    BackOfficeEvent("Quest_Event")
        .String("TaskType", "taskType", c.TaskType)
        .String("TaskId", "taskId", c.TaskId)
        .String("TaskActionId", "taskActionId", c.TaskActionId)
        .Int("CurrencyType", "currencyType", c.CurrencyType)
        .Int("CurrencyReceived", "currencyReceived", c.CurrencyReceived)
        .Int("CurrencySpent", "currencySpent", c.CurrencySpent)
        .Int("LevelId", "levelId", c.LevelId)
        .Int("LevelVer", "levelVer", c.LevelVer)
        .Int("LevelVerDate", "levelVerDate", c.LevelVerDate)
        .Int("CurPass", "curPass", c.CurPass)
        .Int("CurPassSpent", "curPassSpent", c.CurPassSpent)
        .String("Reward1Id", "reward_1_Id", c.Reward_1_Id)
        .Int("Reward1Amount", "reward_1_Amount", c.Reward_1_Amount)
        .String("Reward2Id", "reward_2_Id", c.Reward_2_Id)
        .Int("Reward2Amount", "reward_2_Amount", c.Reward_2_Amount)
        .String("ABEventGroup", "ab_EventGroup", c.AB_EventGroup)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
