#pragma once

#include <map>
#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

// The player's new main level with the resources held ("Coins", "Runes", "booster_1" to "booster_3"); the
// log shows 0 for a resource the map lacks.
class LevelUpNative_Event {
public:
    void Send(int level, const std::map<std::string, int>& resources);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
