#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The back-office record of one started level attempt.
struct LevelAttemptsStartContainer {
    int BundleVer = 0;
    int LevelVer = 0;
    int LevelVerDate = 0;
    std::optional<std::string> ABGroup;
    int IsTutorial = 0;
    int TypeId = 0;
    int LevelId = 0;
    int Goal_1 = 0;
    int Goal_2 = 0;
    int Goal_3 = 0;
    int Goal_4 = 0;
    int StepsLim = 0;
    int BoostsBeforeLvl_1 = 0;
    int BoostsBeforeLvl_2 = 0;
    int BoostsBeforeLvl_3 = 0;
};

// The start of a level attempt ("EventsLevelAttemptsStart").
class LevelAttemptsStart_Event {
public:
    static constexpr const char* EVENT_NAME = "EventsLevelAttemptsStart";

    void Send(const LevelAttemptsStartContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
