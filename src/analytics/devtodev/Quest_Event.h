#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

struct QuestContainer {
    std::string TaskType;
    std::string TaskId;
    std::string TaskActionId;
    int CurrencyType = 0;
    int CurrencyReceived = 0;
    int CurrencySpent = 0;
    int LevelId = 0;
};

// A quest's step ("Quest").
class Quest_Event {
public:
    static constexpr const char* EVENT_NAME = "Quest";
    void Send(const QuestContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
