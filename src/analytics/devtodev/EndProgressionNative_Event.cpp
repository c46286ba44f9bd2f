#include "analytics/devtodev/EndProgressionNative_Event.h"

#include "analytics/AnalyticsSink.h"
#include "analytics/LevelDataHelper.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void EndProgressionNative_Event::Send(const EndProgressionNativeContainer& c) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    const float attempts = task ? static_cast<float>(ParseNumberOrZero(task->attempts)) : 0.0f;

    AnalyticsEvent event{AnalyticsSink::DEV_TO_DEV, EVENT_NAME, {}};
    event.Put("LevelId", c.LevelId)
        .Put("IsCompleted", c.IsCompleted)
        .Put("CoinsSpent", c.CoinsSpent)
        .Put("RunesSpent", c.RunesSpent)
        .Put("TurnsLeft", c.TurnsLeft)
        .Put("IsNewDepositor", c.IsNewDepositor)
        .Put("DepositsCount", c.DepositsCount)
        .Put("ExtraTurnsCount", c.ExtraTurnsCount)
        .Put("CoinsEarned", c.CoinsEarned)
        .Put("DurationInSeconds", c.DurationInSeconds)
        .Put("Difficulty", static_cast<int>(attempts * 100));
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
