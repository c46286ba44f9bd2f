#pragma once

#include <array>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

struct SpecialContainer {
    std::string TaskId;
    std::string TaskActionId;
    std::string LocationId;
    int LevelId = 0;
    int TypeId = 0;
    int LevelsTillNextReward = 0;
    int LevelVer = 0;
    int LevelVerDate = 0;
    int BundleVer = 0;
    std::array<std::string, 7> RewardId{};
    std::array<int, 7> RewardAmount{};
    int EventBalanceLevel = 0;
    std::string AB_EventGroup;
};

// A step of a special event ("SpecialEvent"): the magic chest, the tower, the siege.
class Special_Event {
public:
    static constexpr const char* EVENT_NAME = "SpecialEvent";
    void Send(const SpecialContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
