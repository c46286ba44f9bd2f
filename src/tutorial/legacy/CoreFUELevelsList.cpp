/*
 * Finds a level's tutorial by comparing texts, not numbers, so an entry written "07" does not
 * match level 7.
 */
#include "tutorial/legacy/CoreFUELevelsList.h"

namespace FUE_OLD {

std::optional<std::string> CoreFUELevelsList::GetFUEKey(int levelNumber) const {
    const std::string number = std::to_string(levelNumber);
    for (const FUEForLevel& entry : fueForLevelsList)
        if (entry.level == number) return entry.fueKey;
    return std::nullopt;
}

}  // namespace FUE_OLD
