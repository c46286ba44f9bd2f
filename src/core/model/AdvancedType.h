/*
 * Names the level kinds and gives each one's member name as text; a value outside the enumeration,
 * such as a cast 7, falls past the switch and gives an empty string.
 */
#pragma once

// Level kind; chooses the level folder and the end-of-level follow-up.
enum class AdvancedType { Default = 0, Drakkar = 1, Bandit = 2, TheTowerOfLevels = 3, Market = 4 };

inline const char* ToString(AdvancedType type) {
    switch (type) {
        case AdvancedType::Default:
            return "Default";
        case AdvancedType::Drakkar:
            return "Drakkar";
        case AdvancedType::Bandit:
            return "Bandit";
        case AdvancedType::TheTowerOfLevels:
            return "TheTowerOfLevels";
        case AdvancedType::Market:
            return "Market";
    }
    return "";
}
