#pragma once

namespace Norvanes::Analytics::DevToDevAnalytics {

// Special tutorial step ids of the game-analytics service.
struct TutorialNativeStepsIDs {
    static constexpr int StartFirstFue = -1;
    static constexpr int FinishedLastFue = -2;
    static constexpr int FueWasSkipped = 0;
};

// The game-analytics tutorial steps. The game-analytics SDK is not present yet: nothing is reported.
class TutorialNative_Event {
public:
    void Send(int stepId);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
