#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The first-run funnel. The back-office channel is not present yet: a step is only logged.
class Tutorial_v2_Event {
public:
    static constexpr const char* EVENT_NAME = "Tutorial_v2";
    static constexpr const char* TUTORIAL_STEP_ID = "step_id";
    static constexpr int MAX_BUBBLE_LEVEL = 11;

    // Reports the step prefix + stepId + postfix unless the player is past the funnel.
    void SendEvent(const std::string& stepId, const std::string& prefix, const std::string& postfix);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
