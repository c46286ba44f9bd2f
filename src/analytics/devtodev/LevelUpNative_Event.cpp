#include "analytics/devtodev/LevelUpNative_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void LevelUpNative_Event::Send(int level, const std::map<std::string, int>& resources) {
    const auto value = [&](const char* key) {
        const auto found = resources.find(key);
        return found == resources.end() ? 0 : found->second;
    };
    AnalyticsEvent event{AnalyticsSink::DEV_TO_DEV, EVENT_NAME, {}};
    event.Put("Level", level);
    for (const auto& [name, amount] : resources) event.Put(name, amount);
    Engine::Debug::Log(Engine::Text::Format(
        "[x] ANALYTICS (DevToDev) >> LevelUpNative_Event >> | levelId = {0} | coins = {1} | runes = {2} | "
        "boosters_A = {3} | boosters_B = {4} | boosters_C = {5}",
        level, value("Coins"), value("Runes"), value("booster_1"), value("booster_2"), value("booster_3")));
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
