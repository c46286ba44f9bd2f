#pragma once

#include <array>
#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The special events.
namespace SpecialTaskIDs {
inline constexpr const char* MYSTERY_CHEST = "MysteryChest";
inline constexpr const char* FIND_THE_PIG = "FindThePig";
inline constexpr const char* TOWER_OF_LEVELS = "TowerOfLevels";
}  // namespace SpecialTaskIDs

// Their steps.
namespace SpecialTaskActionIDs {
inline constexpr const char* UPDATE = "update";
inline constexpr const char* REWARD_RECEIVED = "reward_received";
inline constexpr const char* PASSED = "passed";
}  // namespace SpecialTaskActionIDs

struct SpecialContainer {
    std::string TaskId;
    std::string TaskActionId;
    std::optional<std::string> LocationId;
    int LevelId = 0;
    int TypeId = 0;
    // Levels still to win before the next reward.
    int LevelsTillNextReward = 0;
    int LevelVer = 0;
    int LevelVerDate = 0;
    int BundleVer = 0;
    // RewardId_1 to RewardId_7 and their amounts; the unused ones stay null and 0.
    std::array<std::optional<std::string>, 7> RewardId{};
    std::array<int, 7> RewardAmount{};
    int EventBalanceLevel = 0;
    std::optional<std::string> AB_EventGroup;
};

// A step of a special event ("SpecialEvent"): all seven reward ids, then all seven amounts, always.
class Special_Event {
public:
    static constexpr const char* EVENT_NAME = "SpecialEvent";
    void Send(const SpecialContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
