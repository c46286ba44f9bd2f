#pragma once

#include "core/model/SoftCurrencyType.h"

// A currency paid for a won level.
struct LevelReward {
    SoftCurrencyType type = SoftCurrencyType::Coins;
    int count = 0;
};
