#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

// Special tutorial step ids of the game-analytics service.
struct TutorialNativeStepsIDs {
    static constexpr int StartFirstFue = -1;
    static constexpr int FinishedLastFue = -2;
    static constexpr int FueWasSkipped = 0;
};

// The game-analytics tutorial steps.
class TutorialNative_Event {
public:
    void Send(int stepId);
    // The step "<stepName>_start" or "<stepName>_end" of the tutorial settings asset.
    void Send_Start(const std::string& stepName);
    void Send_End(const std::string& stepName);

    // The step's id in the tutorial settings asset; -9999 when it is absent, or the asset is.
    static int Convert_StepString_To_StepInt(const std::string& stepName);

private:
    void SendEvent(int stepId);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
