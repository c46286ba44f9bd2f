#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

struct LevelAttemptsContainer {
    int BundleVer = 0;
    int LevelVer = 0;
    int LevelVerDate = 0;  // yyyyMMdd as a whole number
    std::optional<std::string> AB_Group;
    int TypeId = 0;
    int LevelId = 0;
    int Goal_1 = 0;
    int StepsLim = 0;
    int Completed = 0;  // 1 or 0
    int AddSteps = 0;
};

// Custom event "EventsLevelAttempts": the end of a level attempt, sent right after the back-office record.
class LevelAttempts_Event {
public:
    static constexpr const char* EVENT_NAME = "EventsLevelAttempts";

    void Send(const LevelAttemptsContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
