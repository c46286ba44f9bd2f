/*
 * Reports the outcome of a rewarded video, joining the caller's values with the level, device and
 * player read at the moment of sending.
 */
#include "analytics/backoffice/Ad_Event.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"
#include "core/utils/AppUtils.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The platform is fixed at compile time; an Apple build that is not for a mobile target, such as
// macOS, falls through to "UNKNOWN".
const char* Ad_Event::GetPlatform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return "IOS";
#else
    return "UNKNOWN";
#endif
}

// With End 0 the reward type goes out as "None" even if the container holds one, but Reward is
// sent as given. A user id that is no whole number becomes 0.
void Ad_Event::Send(const AdContainer& c) {
    BackOfficeEvent("Ad_Event")
        .Int("End", "end", c.End)
        .String("RewardType", "rewardType", c.End != 0 ? c.RewardType : std::optional<std::string>(STR_NULL))
        .Int("Reward", "reward", c.Reward)
        .String("SourceTypeId", "sourceTypeId", c.SourceTypeId)
        .Int("IsDepositorClient", "IsDepositorClient", IsDepositorClient())
        .Int("TypeId", "typeId",
             LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(LevelDataHelper::Get_LevelType()))
        .Int("LevelId", "levelId", LevelDataHelper::Get_LevelId_ByLevelType())
        .String("DeviceId", "deviceId", AppUtils::GetDeviceId())
        .Int("IngameUserId", "ingameUserId", ParseIntOrZero(AppUtils::GetActualUserId(false)))
        .String("PlatformId", "platformId", GetPlatform())
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
