#pragma once

#include "core/model/SoftCurrencyType.h"

// The level-complete window; for now only the reward record it pays.
class UILevelCompleteWindow {
public:
    // One reward of a won level.
    struct Reward {
        SoftCurrencyType type = SoftCurrencyType::Coins;
        int count = 0;
    };
};
