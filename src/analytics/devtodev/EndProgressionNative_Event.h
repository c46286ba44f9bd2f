#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

struct EndProgressionNativeContainer {
    std::string LevelId;  // names the progression
    bool IsCompleted = false;
    int CoinsSpent = 0;
    int RunesSpent = 0;
    int DurationInSeconds = 0;
    int TurnsLeft = 0;
    int ExtraTurnsCount = 0;
    int IsNewDepositor = 0;
    int DepositsCount = 0;
    int CoinsEarned = 0;
};

// The end of a level as a progression of the game-analytics service.
class EndProgressionNative_Event {
public:
    // The difficulty is the level task's attempts value times 100, cut toward zero; 0 without a task or
    // when the value is no number.
    void Send(const EndProgressionNativeContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
