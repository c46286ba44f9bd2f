#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

namespace Norvanes::Analytics {

// One tutorial step of the game-analytics funnel: its numeric id and its name.
struct TutorialStepContainer {
    int Id = 0;
    std::string StepName;

    ENGINE_JSON_FIELDS(Id, StepName)
};

// Settings asset "TutorialSettings": the numeric ids of the tutorial steps.
struct TutorialSettings_SO : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "TutorialSettings_SO";
    static constexpr int UNKNOWN_STEP_ID = -9999;

    std::vector<TutorialStepContainer> _steps;

    ENGINE_JSON_FIELDS(_steps)

    // The id of the first step of exactly that name; -9999 when there is none.
    int Get_StepId(std::string_view stepName) const {
        for (const TutorialStepContainer& step : _steps)
            if (step.StepName == stepName) return step.Id;
        return UNKNOWN_STEP_ID;
    }
};

}  // namespace Norvanes::Analytics
