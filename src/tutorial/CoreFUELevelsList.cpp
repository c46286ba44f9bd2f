/*
 * Finds a level's tutorial keys by writing the number as decimal text and comparing it with each
 * entry's text, so level 7 matches "7" but not "07".
 */
#include "tutorial/CoreFUELevelsList.h"

namespace FUE::Core {

std::vector<std::string> CoreFUELevelsList::GetFUEKey(int level) const {
    const std::string number = std::to_string(level);
    std::vector<std::string> keys;
    for (const FUEForLevel& entry : fueForLevelsList)
        if (entry.level == number) keys.push_back(entry.fueKey);
    // Empty when no entry names the level.
    return keys;
}

std::optional<std::string> CoreFUELevelsList::GetAdvancedFUEKey(int level) const {
    const std::string number = std::to_string(level);
    for (const FUEForLevel& entry : fueForAdvancedLevelsList)
        if (entry.level == number) return entry.fueKey;
    return std::nullopt;
}

}  // namespace FUE::Core
