#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics {

// A quest's step as both sinks' "Quest" events take it: the game analytics take the first seven values
// (TaskType to LevelId), the back office all of them.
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

// A quest's step ("Quest") of one sink; the back-office one is also logged.
class Quest_Event {
public:
    static constexpr const char* EVENT_NAME = "Quest";

    // "BackOffice" or "DevToDev".
    explicit Quest_Event(const char* sink) : sink_(sink) {}

    void Send(const QuestContainer& container);

private:
    const char* sink_;
};

}  // namespace Norvanes::Analytics
