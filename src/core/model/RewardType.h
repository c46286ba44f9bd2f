/*
 * Lists the reward kinds and converts them to and from their names. Parsing has no table of its
 * own: it tries each value through ToString, so a new kind needs its case there to be found by
 * name.
 */
#pragma once

#include <optional>
#include <string_view>

#include "core/helpers/StringExtensions.h"

// The kind of a reward.
enum class RewardType {
    Coins = 0,
    BoosterNorvanesBolt = 1,
    BoosterDragonBreath = 2,
    BoosterWindFlow = 3,
    LivesRefill = 4,
    OneLiveRefill = 5,
    RandomCoins = 6,
    Lives = 7,
    UnlimitedLives = 8,
};

inline const char* ToString(RewardType type) {
    switch (type) {
        case RewardType::Coins:
            return "Coins";
        case RewardType::BoosterNorvanesBolt:
            return "BoosterNorvanesBolt";
        case RewardType::BoosterDragonBreath:
            return "BoosterDragonBreath";
        case RewardType::BoosterWindFlow:
            return "BoosterWindFlow";
        case RewardType::LivesRefill:
            return "LivesRefill";
        case RewardType::OneLiveRefill:
            return "OneLiveRefill";
        case RewardType::RandomCoins:
            return "RandomCoins";
        case RewardType::Lives:
            return "Lives";
        case RewardType::UnlimitedLives:
            return "UnlimitedLives";
    }
    return "";
}

// The kind of that name in any letter case; none for another name.
inline std::optional<RewardType> ParseRewardType(std::string_view name) {
    const std::string lower = StringExtensions::ToLowerAscii(name);
    // The loop relies on the values running from 0 without gaps and on UnlimitedLives being the
    // last; a kind added after it would not be parsed. For example, "livesrefill" fails for 0 to 3
    // and returns at 4.
    for (int value = 0; value <= static_cast<int>(RewardType::UnlimitedLives); ++value) {
        const auto type = static_cast<RewardType>(value);
        if (StringExtensions::ToLowerAscii(ToString(type)) == lower) return type;
    }
    return std::nullopt;
}
