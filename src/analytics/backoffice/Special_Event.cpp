/*
 * Sends a step of a special event. The fixed keys go first, then the numbered reward ids and
 * amounts from two arrays, and last the balance level and test group. One builder is filled
 * throughout, and nothing goes out until the final Send.
 */
#include "analytics/backoffice/Special_Event.h"

#include <string>

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Special_Event::Send(const SpecialContainer& c) {
    BackOfficeEvent event("Special_Event");
    event.String("TaskId", "taskId", c.TaskId)
        .String("TaskActionId", "taskActionId", c.TaskActionId)
        .String("LocationId", "locationId", c.LocationId)
        .Int("LevelId", "levelId", c.LevelId)
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelsTillNextReward", "levelsTillNextReward", c.LevelsTillNextReward)
        .Int("LevelVer", "levelVer", c.LevelVer)
        .Int("LevelVerDate", "levelVerDate", c.LevelVerDate)
        .Int("BundleVer", "bundleVer", c.BundleVer);
    // The number in the key is the index plus 1: RewardId[0] goes out as "RewardId1" and is logged
    // as "rewardId_1".
    for (std::size_t i = 0; i < c.RewardId.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        event.String("RewardId" + n, "rewardId_" + n, c.RewardId[i]);
    }
    // A second loop, not a merged one, keeps all the ids ahead of all the amounts.
    for (std::size_t i = 0; i < c.RewardAmount.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        event.Int("RewardAmount" + n, "rewardAmount_" + n, c.RewardAmount[i]);
    }
    event.Int("EventBalanceLevel", "eventBalanceLevel", c.EventBalanceLevel)
        .String("ABEventGroup", "ab_eventGroup", c.AB_EventGroup)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
