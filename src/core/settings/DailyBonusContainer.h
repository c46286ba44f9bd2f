#pragma once

#include <string>
#include <utility>

#include "engine/JsonRecord.h"

// One reward of the daily bonus, of the rewarded video or of the reward chest: a reward name of
// GameRewardsNames and its amount.
struct DailyBonusContainer {
    DailyBonusContainer() = default;
    DailyBonusContainer(std::string rewardType, int amount)
        : rewardType(std::move(rewardType)), amount(amount) {}

    std::string rewardType;
    int amount = 0;

    ENGINE_JSON_FIELDS(rewardType, amount)
};
