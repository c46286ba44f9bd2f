/*
 * Turns a balance record into one "Balance" event for the sink named at construction. The field
 * table and the sink name go to MakeEvent, which picks the fields. Send then writes those same
 * fields to a log line and passes the event on to the back office when that is the sink.
 */
#include "analytics/Balance_Event.h"

#include <string>
#include <variant>

#include "analytics/EventRecord.h"
#include "engine/Log.h"

namespace Norvanes::Analytics {

namespace {

using Field = EventField<BalanceContainer>;

// Table order is the order of the parameters in the event and in the log line. The trailing true
// marks a back-office field, so "BackOffice" gets all twelve entries and another sink name gets
// ten, without IsDepositorClient and friends.
constexpr Field kFields[] = {
    {"coins", [](const BalanceContainer& c) -> AnalyticsValue { return c.Coins; }},
    {"runes", [](const BalanceContainer& c) -> AnalyticsValue { return c.Runes; }},
    {"lives", [](const BalanceContainer& c) -> AnalyticsValue { return c.Lives; }},
    {"typeId", [](const BalanceContainer& c) -> AnalyticsValue { return c.TypeId; }},
    {"levelId", [](const BalanceContainer& c) -> AnalyticsValue { return c.LevelId; }},
    {"IsDepositorClient", [](const BalanceContainer& c) -> AnalyticsValue { return c.IsDepositorClient; },
     true},
    {"booster_1", [](const BalanceContainer& c) -> AnalyticsValue { return c.Booster_1; }},
    {"booster_2", [](const BalanceContainer& c) -> AnalyticsValue { return c.Booster_2; }},
    {"booster_3", [](const BalanceContainer& c) -> AnalyticsValue { return c.Booster_3; }},
    {"friends", [](const BalanceContainer& c) -> AnalyticsValue { return c.Friends; }, true},
    {"leaderboardPosition",
     [](const BalanceContainer& c) -> AnalyticsValue { return c.LeaderboardPosition; }},
    {"drakkarsSent", [](const BalanceContainer& c) -> AnalyticsValue { return c.DrakkarsSent; }},
};

}  // namespace

void Balance_Event::Send(const BalanceContainer& container) {
    const AnalyticsEvent event = MakeEvent(sink_, "Balance", container, kFields);
    std::string line = std::string("[x] ANALYTICS (") + sink_ + ") >> Balance_Event >>";
    // std::get<int> throws std::bad_variant_access on another type, so a field added to the table
    // must yield an int or this loop must change.
    for (const auto& [key, value] : event.parameters)
        line += " | " + key + " = " + std::to_string(std::get<int>(value));
    // Other sinks get no further than the log line below.
    if (event.sink == AnalyticsSink::BACK_OFFICE) AnalyticsSink::Send(event);
    Engine::Debug::Log(line);
}

}  // namespace Norvanes::Analytics
