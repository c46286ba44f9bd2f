/*
 * Reports a new main level with the resources held, then logs it.
 */
#include "analytics/devtodev/LevelUpNative_Event.h"

#include "analytics/devtodev/DevToDevEvent.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void LevelUpNative_Event::Send(int level, const std::map<std::string, int>& resources) {
    // Looks a resource up without adding it to the map, and serves the log only.
    const auto value = [&](const char* key) {
        const auto found = resources.find(key);
        return found == resources.end() ? 0 : found->second;
    };
    Platform::SdkParameters map;
    // The service gets the map's entries as they are, in key order: a missing resource is left out
    // rather than sent as 0, and one with a name unknown to the log below is sent as well.
    for (const auto& [name, amount] : resources) map.emplace_back(name, std::int64_t{amount});
    Platform::GameAnalyticsSdk().LevelUp(level, map);
    Engine::Debug::Log(LogLine("LevelUpNative_Event", {{"", "levelId", level},
                                                       {"", "coins", value("Coins")},
                                                       {"", "runes", value("Runes")},
                                                       {"", "boosters_A", value("booster_1")},
                                                       {"", "boosters_B", value("booster_2")},
                                                       {"", "boosters_C", value("booster_3")}}));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
