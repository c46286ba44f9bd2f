#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

struct AdContainer {
    int End = 0;
    std::optional<std::string> RewardType;
    int Reward = 0;
    std::string SourceTypeId;
};

// A rewarded video's outcome ("Ad"); the reward type goes only with a finished video.
class Ad_Event {
public:
    static constexpr const char* EVENT_NAME = "Ad";
    void Send(const AdContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
