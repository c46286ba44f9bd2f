#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

struct AdContainer {
    int End = 0;  // 1 when the video was watched to its end
    std::optional<std::string> RewardType;
    int Reward = 0;
    std::string SourceTypeId;  // the ClickSender that asked for the video
};

// A rewarded video's outcome ("Ad"), with the level context, the device and the player.
class Ad_Event {
public:
    static constexpr const char* EVENT_NAME = "Ad";
    // The reward type of an unfinished video.
    static constexpr const char* STR_NULL = "None";

    void Send(const AdContainer& container);
    // "Android", "IOS" or "UNKNOWN".
    static const char* GetPlatform();
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
