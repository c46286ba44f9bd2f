#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "tutorial/legacy/FUEParams.h"

namespace FUE_OLD {

// One legacy tutorial: its key (also its resource name under "FUEData/"), whether its completion is saved at
// once, and its steps in order. A key missing from its JSON text leaves the field empty, false or 0.
struct TutorialData {
    struct StepData {
        std::string popupTextKey;
        float marginFromBottom = 0;
        // Read from a member name or its value in decimal, as text or number.
        FUE::FUEParams::FUEStepType stepType = FUE::FUEParams::FUEStepType::UI;
        std::vector<std::string> targetPaths;
        FUE::FUEParams::FUEStepEndConditionType endCondition =
            FUE::FUEParams::FUEStepEndConditionType::ClickOnTarget;
        bool showArrow = false;
        bool showHand = false;
        float pointerScale = 0;
        bool hideWorld = false;
        bool targetLightup = false;
        bool targetPulse = false;
        bool cameraOnTarget = false;
        bool visualTutorial = false;
        float waitTime = 0;
        std::string openMenuCommand;

        ENGINE_JSON_FIELDS(popupTextKey, marginFromBottom, stepType, targetPaths, endCondition, showArrow,
                           showHand, pointerScale, hideWorld, targetLightup, targetPulse, cameraOnTarget,
                           visualTutorial, waitTime, openMenuCommand)
    };

    TutorialData() = default;
    TutorialData(std::string key, std::vector<StepData> steps)
        : key(std::move(key)), stepsData(std::move(steps)) {}

    // The tutorial of a JSON text; none, with the reason logged as an error, for a text that is no tutorial.
    static std::optional<TutorialData> FromJSON(std::string_view text);

    std::string key;
    bool saveImmediately = false;
    std::vector<StepData> stepsData;

    ENGINE_JSON_FIELDS(key, saveImmediately, stepsData)
};

}  // namespace FUE_OLD
