#include "analytics/backoffice/Special_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Special_Event::Send(const SpecialContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("TaskId", c.TaskId)
        .Put("TaskActionId", c.TaskActionId)
        .Put("LocationId", c.LocationId)
        .Put("LevelId", c.LevelId)
        .Put("TypeId", c.TypeId)
        .Put("LevelsTillNextReward", c.LevelsTillNextReward)
        .Put("LevelVer", c.LevelVer)
        .Put("LevelVerDate", c.LevelVerDate)
        .Put("BundleVer", c.BundleVer);
    for (std::size_t i = 0; i < c.RewardId.size(); ++i)
        event.Put("RewardId" + std::to_string(i + 1), c.RewardId[i]);
    for (std::size_t i = 0; i < c.RewardAmount.size(); ++i)
        event.Put("RewardAmount" + std::to_string(i + 1), c.RewardAmount[i]);
    event.Put("EventBalanceLevel", c.EventBalanceLevel).Put("ABEventGroup", c.AB_EventGroup);
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Special_Event >> | taskId = " + c.TaskId +
                       " | taskActionId = " + c.TaskActionId);
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
