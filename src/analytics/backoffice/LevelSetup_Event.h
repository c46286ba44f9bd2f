/*
 * Holds the values of a level setup report and the event that sends them. The caller fills the
 * container and passes it to Send, which only reads it.
 */
#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The numbers default to 0, while the two optional texts start unset, which differs from an empty
// text.
struct LevelSetupContainer {
    int StepsLim = 0;
    int BundleVer = 0;
    int LevelVer = 0;
    std::optional<std::string> ABgroup;
    int IsTutorial = 0;
    int TypeId = 0;
    int LevelId = 0;
    int XBoosterSpeed = 0;
    float Difficulty = 0;
    std::optional<std::string> GameModeId;
};

// The setup of a bubble level ("LevelSetup").
class LevelSetup_Event {
public:
    static constexpr const char* EVENT_NAME = "LevelSetup";

    void Send(const LevelSetupContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
