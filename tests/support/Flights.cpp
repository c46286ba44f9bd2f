/*
 * Records where a flying object is drawn on screen frame by frame, then checks that the recorded
 * path really leads from source to target. A test passes TraceFlight's points to ExpectFlight,
 * whose tolerances scale with the distance flown.
 */
#include "support/Flights.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/helpers/GameObjectExtensions.h"
#include "support/EngineTest.h"

namespace TestSupport {

Engine::GameObject* ChildNamed(const Engine::Transform& parent, std::string_view prefix) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i)->gameObject().name().starts_with(prefix))
            return &parent.GetChild(i)->gameObject();
    return nullptr;
}

std::vector<Engine::Vector2> TraceFlight(Engine::GameObject& flyer, float dt, int maxFrames) {
    // The flyer may be destroyed during a step, so it is reached through a Ref that tests false
    // from then on.
    const Engine::Ref<Engine::GameObject> kept(&flyer);
    std::vector<Engine::Vector2> drawn{GameObjectExtensions::ScreenPoint(flyer)};
    for (int frame = 0; frame < maxFrames; ++frame) {
        Step(dt);
        if (!kept) return drawn;
        drawn.push_back(GameObjectExtensions::ScreenPoint(*kept));
    }
    ADD_FAILURE() << "the flyer is still there after " << maxFrames << " frames";
    return drawn;
}

void ExpectFlight(const std::vector<Engine::Vector2>& drawn, Engine::Vector2 from, Engine::Vector2 to) {
    const float length = Engine::Vector2::Distance(from, to);
    // Also keeps the divisor below away from zero.
    ASSERT_GT(length, 50) << "the source and the target are drawn apart";
    ASSERT_GE(drawn.size(), 3u);
    const auto at = [](Engine::Vector2 p) { return ::testing::PrintToString(std::vector<float>{p.x, p.y}); };
    EXPECT_LT(Engine::Vector2::Distance(drawn.front(), from), 0.02f * length)
        << "starts at " << at(drawn.front());
    EXPECT_LT(Engine::Vector2::Distance(drawn.back(), to), 0.03f * length) << "ends at " << at(drawn.back());
    const Engine::Vector2 way = to - from;
    const bool between = std::any_of(drawn.begin(), drawn.end(), [&](Engine::Vector2 p) {
        // Share of the way covered, measured along the line only: from (0,0) to (100,0), the point
        // (40,30) gives 4000 / 10000 = 0.4 and counts as between, however far it arcs sideways.
        const float share = Engine::Vector2::Dot(p - from, way) / (length * length);
        return share > 0.3f && share < 0.7f;
    });
    EXPECT_TRUE(between) << "never drawn between " << at(from) << " and " << at(to);
}

}  // namespace TestSupport
