#pragma once

#include <optional>
#include <string>

#include "core/model/AdvancedType.h"
#include "core/model/BoosterType.h"
#include "core/model/RewardType.h"

namespace Norvanes::Analytics {

// Names of the game's kinds in the analytics vocabulary.
class AnalyticsConverter {
public:
    AnalyticsConverter() = delete;

    // NorvanesBolt "booster_1", DragonsBreath "booster_2", WindFlow "booster_3"; none (logged) otherwise.
    static std::optional<std::string> Get_RewardName(BoosterType type);
    // Coins "coins", the three boosters "booster_1" to "booster_3", UnlimitedLives "infinity_lives"; none
    // (logged) for the other rewards.
    static std::optional<std::string> Get_RewardName(RewardType type);
    // The same names; none for NorvanesPower, and none (logged) for a value that is no booster.
    static std::optional<std::string> Get_CurrencyType_DevToDev(BoosterType type);
    // "bubble_main", "bubble_drakkar", "bubble_event" or "tower_of_levels"; "bubble_main" for the rest.
    static std::string Get_LevelTypeName_ProductMovementEvent(AdvancedType type);
};

// The new-depositor window: open from the first real-money purchase until the next level attempt report.
class NewDepositorHelper {
public:
    NewDepositorHelper() = delete;

    static constexpr int MAX_VALUE = 2;

    static bool Is_NewDepositor();
    // Moves the counter on, never past MAX_VALUE; saved with the next save.
    static void Save_NewDepositorCount();
};

}  // namespace Norvanes::Analytics
