/*
 * Runs an IslandArrival over a fixed order of named checks, with a scheduler that only stores the
 * delayed ones, so the test decides when they run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/modules/IslandArrival.h"

namespace {

struct Delayed {
    double seconds;
    std::function<void()> step;
};

}  // namespace

TEST(IslandArrivalTest, RunsTheNamedChecksInTheOrdersOrderEachAfterItsDelay) {
    std::vector<std::string> ran;
    std::vector<Delayed> later;
    IslandArrival arrival(IslandArrivalKind::BackOnIsland, [&](double seconds, std::function<void()> step) {
        later.push_back({seconds, std::move(step)});
    });
    const auto record = [&](const char* name) {
        return [&ran, name](IslandArrival& arrived) {
            // A delayed check gets an arrival of the same kind.
            ran.push_back(std::string(name) + (arrived.IsFirstStart() ? " on the first start" : ""));
        };
    };
    // Added in another order than they run; "unordered" is not this arrival's.
    arrival.Add("c", record("c"));
    arrival.Add("a", record("a"));
    arrival.Add("unordered", record("unordered"));
    arrival.Add("b", record("b"));
    // A second check under a name already added does not run.
    arrival.Add("a", record("second a"));
    // "late" and "missing" have no check, so they are passed over and even the 2.0 delay schedules
    // nothing.
    static constexpr IslandArrival::Step kOrder[] = {{"late", 2.0}, {"b", 1.5}, {"a"}, {"missing"}, {"c"}};

    arrival.Run(kOrder);
    // The 1.5 s wait of "b" does not hold up "c".
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].seconds, 1.5);
    later[0].step();
    EXPECT_EQ(ran.back(), "b");
}
