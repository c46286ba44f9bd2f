#pragma once

#include <string>
#include <vector>

#include "engine/JsonRecord.h"

namespace FUE::Core {

// One guided tutorial as its JSON step list holds it; missing fields keep these defaults.
struct TutorialData {
    struct StepData {
        std::string popupKey;
        float marginFromBottom = 0.5f;
        bool showConfirmBtn = false;
        std::vector<std::string> targetKeys;
        // Read by index beside targetKeys; past its end an entry counts as false.
        std::vector<bool> targetsToClick;
        std::vector<bool> targetsToPoint;
        std::vector<bool> targetPulse;
        std::string cameraTargetKey;
        bool pointOnCameraTarget = false;
        std::string cameraPointerType;
        bool blockInput = false;
        bool clickAnywhere = false;
        std::string pointerType;
        float pointerScale = 1.0f;
        float pointerYOffset = 0.0f;
        float pointerAngle = 0.0f;
        std::string pointerAction;
        bool hideWorld = false;
        float waitTime = 0.0f;
        std::string menuCommand;
        bool allowCenterInput = false;
        bool hideHUD = false;
        bool ignoreHUD = false;
        bool closeAllUI = false;

        ENGINE_JSON_FIELDS(popupKey, marginFromBottom, showConfirmBtn, targetKeys, targetsToClick,
                           targetsToPoint, targetPulse, cameraTargetKey, pointOnCameraTarget,
                           cameraPointerType, blockInput, clickAnywhere, pointerType, pointerScale,
                           pointerYOffset, pointerAngle, pointerAction, hideWorld, waitTime, menuCommand,
                           allowCenterInput, hideHUD, ignoreHUD, closeAllUI)
    };

    std::string key;
    bool delayedSave = false;
    std::vector<StepData> stepsData;

    ENGINE_JSON_FIELDS(key, delayedSave, stepsData)
};

// The flag of `flags` at `index`; false past its end.
inline bool FlagAt(const std::vector<bool>& flags, std::size_t index) {
    return index < flags.size() && flags[index];
}

}  // namespace FUE::Core
