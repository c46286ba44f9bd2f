#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

// A quest's step, for the game-analytics service.
struct QuestContainer {
    std::string TaskType;
    std::string TaskId;
    std::string TaskActionId;
    int CurrencyType = 0;
    int CurrencyReceived = 0;
    int CurrencySpent = 0;
    int LevelId = 0;
};

// Custom event "EventQuest", sent right after its back-office twin.
class Quest_Event {
public:
    static constexpr const char* EVENT_NAME = "EventQuest";

    void Send(const QuestContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
