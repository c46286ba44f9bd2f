#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

struct QuestContainer {
    std::string TaskType;
    std::string TaskId;
    std::string TaskActionId;
    int CurrencyType = 0;
    int CurrencyReceived = 0;
    int CurrencySpent = 0;
    int LevelId = 0;
    int LevelVer = 0;
    int LevelVerDate = 0;
    int CurPass = 0;
    int CurPassSpent = 0;
    std::optional<std::string> Reward_1_Id;
    int Reward_1_Amount = 0;
    std::optional<std::string> Reward_2_Id;
    int Reward_2_Amount = 0;
    std::optional<std::string> AB_EventGroup;
};

// A quest's step ("Quest").
class Quest_Event {
public:
    static constexpr const char* EVENT_NAME = "Quest";
    void Send(const QuestContainer& container);
};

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
