/*
 * Translates game enum values into the text names that analytics events carry, and keeps the
 * counter behind the new-depositor window. BoosterName is the single table of booster names; two
 * public converters share it and differ only in when they log an error. Callers must handle an
 * empty optional, since some values have no name. The counter lives in the saved progress data, so
 * NewDepositorHelper needs an existing Core instance with its storage.
 */
#include "analytics/AnalyticsConverter.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"

namespace Norvanes::Analytics {

namespace {

// A value outside the enum matches no case and ends at the same empty result as NorvanesPower.
std::optional<std::string> BoosterName(BoosterType type) {
    switch (type) {
        case BoosterType::NorvanesBolt:
            return "booster_1";
        case BoosterType::DragonsBreath:
            return "booster_2";
        case BoosterType::WindFlow:
            return "booster_3";
        case BoosterType::NorvanesPower:
            break;
    }
    return std::nullopt;
}

// The enum name; the number for a value that is no reward.
std::string RewardName(RewardType type) {
    const std::string name = ToString(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : name;
}

ProgressData* Progress() {
    return Core::Instance()->StorageController()->Progress();
}

}  // namespace

std::optional<std::string> AnalyticsConverter::Get_RewardName(BoosterType type) {
    auto name = BoosterName(type);
    if (!name) Engine::Debug::LogError("boosterType - Type is unknown !");
    return name;
}

std::optional<std::string> AnalyticsConverter::Get_RewardName(RewardType type) {
    switch (type) {
        case RewardType::Coins:
            return "coins";
        case RewardType::BoosterNorvanesBolt:
            return "booster_1";
        case RewardType::BoosterDragonBreath:
            return "booster_2";
        case RewardType::BoosterWindFlow:
            return "booster_3";
        case RewardType::UnlimitedLives:
            return "infinity_lives";
        case RewardType::LivesRefill:
        case RewardType::OneLiveRefill:
        case RewardType::RandomCoins:
        case RewardType::Lives:
            break;
    }
    // The kinds listed without a name and values outside the enum both end up here.
    Engine::Debug::LogError(std::string("rewardType is unknown: <") + RewardName(type) + "> !");
    return std::nullopt;
}

std::optional<std::string> AnalyticsConverter::Get_CurrencyType_DevToDev(BoosterType type) {
    const int value = static_cast<int>(type);
    // The range check only decides whether to log. NorvanesPower passes it and gets no name
    // silently, while -1 is logged first and then gets no name from BoosterName.
    if (value < 0 || value > 3)
        Engine::Debug::LogError("[ERROR] Unknown BoosterType: " + std::to_string(value));
    return BoosterName(type);
}

std::string AnalyticsConverter::Get_LevelTypeName_ProductMovementEvent(AdvancedType type) {
    switch (type) {
        case AdvancedType::Drakkar:
            return "bubble_drakkar";
        case AdvancedType::Bandit:
            return "bubble_event";
        case AdvancedType::TheTowerOfLevels:
            return "tower_of_levels";
        case AdvancedType::Default:
        case AdvancedType::Market:
            break;
    }
    return "bubble_main";
}

bool NewDepositorHelper::Is_NewDepositor() {
    // Counting from 0, the first Save_NewDepositorCount gives 1 and opens the window, the second
    // gives 2 and closes it, and further calls leave it at 2.
    return Progress()->Analytics_NewDepositorCount == 1;
}

void NewDepositorHelper::Save_NewDepositorCount() {
    // A reference, so the increment changes the progress data itself and not a copy.
    int& count = Progress()->Analytics_NewDepositorCount;
    if (count < MAX_VALUE) ++count;
}

}  // namespace Norvanes::Analytics
