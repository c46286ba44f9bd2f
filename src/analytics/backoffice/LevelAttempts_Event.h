#pragma once

#include <optional>
#include <string>

#include "engine/Text.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The back-office record of one finished level attempt.
struct LevelAttemptInfo {
    int BundleVersion = 0;
    std::optional<int> LevelVer;
    bool IsTutorial = false;
    int TypeId = 0;
    int LevelId = 0;
    bool Completed = false;
    std::optional<std::string> ABGroup;
    int TilesRec1 = 0;
    int Goal1 = 0;
    int StepsLim = 0;
    int AddSteps = 0;
    int BoostsOnLvl = 0;
    int BoostsBeforeLvl = 0;
    int UnusedSteps = 0;
    int GoldValue = 0;
    std::optional<Engine::Date> LevelVerDate;
    int CoinsSpent = 0;
    bool NewDepositor = false;
    double Gross = 0;
    std::optional<int> IsDepositorClient;
};

// The end of a level attempt ("EventsLevelAttempts").
class LevelAttempts_Event {
public:
    static constexpr const char* EVENT_NAME = "EventsLevelAttempts";

    // The first report after the first purchase also closes the new-depositor window.
    void Send(const LevelAttemptInfo& info);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
