/*
 * Reports the end of a level in three steps: it derives a difficulty from the current level's
 * task, fills the SDK's progression parameters from the container, and logs the same values.
 */
#include "analytics/devtodev/EndProgressionNative_Event.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/devtodev/DevToDevEvent.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void EndProgressionNative_Event::Send(const EndProgressionNativeContainer& c) {
    // The task is looked up by the current level type, not by c.LevelId, so the level that ended
    // must still be the current one when this runs.
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    const float attempts = task ? static_cast<float>(ParseNumberOrZero(task->attempts)) : 0.0f;

    Platform::ProgressionEndParams params;
    // An attempts value of 2.5 gives 250. The factor keeps two decimals in a whole number, and the
    // cast drops the rest.
    params.difficulty = static_cast<int>(attempts * 100);
    params.successfulCompletion = c.IsCompleted;
    params.duration = c.DurationInSeconds;
    // The spent list also carries plain counters, such as turns left and deposits, next to the
    // real spendings.
    params.spent = {
        {"Coins", std::int64_t{c.CoinsSpent}},       {"Runes", std::int64_t{c.RunesSpent}},
        {"TurnsLeft", std::int64_t{c.TurnsLeft}},    {"NewDepositor", std::int64_t{c.IsNewDepositor}},
        {"Deposits", std::int64_t{c.DepositsCount}}, {"Extra_Turns", std::int64_t{c.ExtraTurnsCount}}};
    params.earned = {{"Coins", std::int64_t{c.CoinsEarned}}};
    Platform::GameAnalyticsSdk().EndProgressionEvent(c.LevelId, params);
    // The keys are empty because these rows only feed LogLine, which reads the label and the
    // value.
    Engine::Debug::Log(
        LogLine("EndProgressionNative_Event_Event", {{"", "levelId", c.LevelId},
                                                     {"", "isCompleted", c.IsCompleted},
                                                     {"", "coinsSpent", c.CoinsSpent},
                                                     {"", "runesSpent", c.RunesSpent},
                                                     {"", "turnsLeft", c.TurnsLeft},
                                                     {"", "isNewDepositor", c.IsNewDepositor},
                                                     {"", "depositsCount", c.DepositsCount},
                                                     {"", "extraTurnsCount", c.ExtraTurnsCount},
                                                     {"", "coinsEarned", c.CoinsEarned},
                                                     {"", "durationInSeconds", c.DurationInSeconds},
                                                     {"", "difficulty", params.difficulty}}));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
