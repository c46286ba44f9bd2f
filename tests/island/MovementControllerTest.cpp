/*
 * Walks a character in fixed frames and checks its path, speed, facing and the ways a walk can
 * end. The single steps are tried on paths set by hand, while whole walks go through MoveToTarget
 * over small waypoint graphs, which have to exist before the request. A walker's completion
 * callback raises a counter in the fixture, so the tests see how often a walk was reported as
 * ended and not just that it stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "support/EngineTest.h"
#include "support/WaypointGraphs.h"

using Engine::Vector3;
using TestSupport::GraphNode;
using TestSupport::Line;
using TestSupport::MakeWaypoints;
using Points = std::vector<Vector3>;

namespace {

// Opens the steps the walk is made of.
class TestWalker : public MovementController {
public:
    using MovementController::CalculateOffset;
    using MovementController::MakePathSmooth;
    using MovementController::SetSpeedCoef;
    // SetSpeedCoef leaves its result in this field, so the test reads it from there.
    float SpeedCoef() const { return _speedDeltaCoef; }
};

// Seconds per frame: at speed 5 on level ground a walker covers 0.1 units in one.
constexpr float kDt = 0.02f;

float Yaw(const Engine::GameObject& object) {
    return object.transform().eulerAngles().y;
}

// The angle between two yaws, 0 to 180 degrees.
float Apart(float a, float b) {
    // Takes out whole turns first, then picks the shorter way round: 359 and 1 differ by 358,
    // which gives 2. Comparing yaws directly would fail near 0, where a tiny error can read as
    // almost 360.
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

class MovementControllerTest : public TestSupport::EngineTest {
protected:
    // Makes a new object at each call and places it before the component is added. All walkers of
    // a test share the one completion counter.
    TestWalker& Walker(Vector3 position = {}, const std::string& name = "Walker") {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* walker = object->AddComponent<TestWalker>();
        walker->OnMovementComplete = [this] { ++completed; };
        return *walker;
    }
    static void Frames(int count) { TestSupport::Step(kDt, count); }

    int completed = 0;
};

TEST_F(MovementControllerTest, SmoothingCutsCornersOncePerPassPlusOne) {
    struct Case {
        int iterations;
        std::size_t points;
        Vector3 first;
    };
    // A pass replaces each segment by its points at one and three quarters and keeps the last
    // point, so n points become 2n - 1. Iterations 0 means one pass, 3 to 5 points; 1 means two, 5
    // to 9; -1 means none. The first point goes from x = 0 to 1, then to 1 + (3 - 1) / 4 = 1.5.
    for (const Case& c : {Case{1, 9, {1.5f, 0, 0}}, Case{0, 5, {1, 0, 0}}, Case{-1, 3, {0, 0, 0}}}) {
        SCOPED_TRACE(c.iterations);
        TestWalker& walker = Walker();
        walker.smoothPathIterations = c.iterations;
        walker.Path = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
        walker.MakePathSmooth();
        EXPECT_EQ(walker.Path.size(), c.points);
        EXPECT_EQ(walker.Path.front(), c.first);
        // The target must survive smoothing unchanged, however many passes run; the start may be
        // cut off.
        EXPECT_EQ(walker.Path.back(), (Vector3{4, 0, 4}));
    }
    TestWalker& walker = Walker();
    walker.smoothPathIterations = 0;
    walker.Path = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    walker.MakePathSmooth();
    EXPECT_EQ(walker.Path, (Points{{1, 0, 0}, {3, 0, 0}, {4, 0, 1}, {4, 0, 3}, {4, 0, 4}}));
    walker.Path = {{2, 0, 2}};
    walker.MakePathSmooth();
    EXPECT_EQ(walker.Path, (Points{{2, 0, 2}})) << "one point stays";
}

TEST_F(MovementControllerTest, TheOffsetLiesToTheRightOfTheWay) {
    struct Case {
        Points path;
        Vector3 offset;
    };
    // The walker's offset is left at its default, which the expected values show as 0.2. To the
    // right of +z lies +x, and to the right of +x lies -z. A way straight up has no right side and
    // a single point has no direction, so both give zero.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 3}}, {0.2f, 0, 0}},
        {{{0, 0, 0}, {3, 0, 0}}, {0, 0, -0.2f}},
        {{{0, 0, 0}, {0, 3, 0}}, {0, 0, 0}},
        {{{0, 0, 0}}, {0, 0, 0}},
    };
    TestWalker& walker = Walker();
    for (const Case& c : cases) {
        walker.Path = c.path;
        // A value no case expects, so the zero cases pass only if CalculateOffset really writes
        // zero.
        walker.relativeOffset = {9, 9, 9};
        walker.CalculateOffset();
        EXPECT_NEAR((walker.relativeOffset - c.offset).Magnitude(), 0, 1e-6f);
    }
}

TEST_F(MovementControllerTest, ASlopeOfATenthOrMoreChangesTheSpeedCoefficient) {
    struct Case {
        Vector3 from, to;
        float coefficient;
    };
    // The third case rises 1 over a run of 1.7320508, and 1 / 1.7320508 = 0.57735. A rise of 0.09
    // leaves the coefficient at 1, and so does a way straight up, which has no run to divide by.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 2}, 1},
        {{0, 0, 0}, {0, 0.09f, 2}, 1},
        {{0, 0, 0}, {0, 1, 1.7320508f}, 0.57735f},   // up 30 degrees along +z
        {{0, 1, 0}, {0, 0, -1.7320508f}, 0.57735f},  // down 30 degrees along -z
        {{0, 0, 0}, {0, 1, 0}, 1},
    };
    // One walker serves all cases, so the final 1, coming right after two slopes, shows that the
    // coefficient is set anew and not carried over.
    TestWalker& walker = Walker();
    for (const Case& c : cases) {
        walker.SetSpeedCoef(c.from, c.to);
        EXPECT_NEAR(walker.SpeedCoef(), c.coefficient, 1e-4f);
    }
}

TEST_F(MovementControllerTest, OffScreenTheWalkIsFiveTimesFaster) {
    Engine::GameObject* eye = Engine::GameObject::Create("Eye");
    eye->transform().SetPosition({0, 0, -10});
    eye->AddComponent<Engine::Camera>()->SetAspect(1);
    // The camera sits at z = -10 on the axis: the start at x = 0 is in its view, the one at x =
    // 100 far outside.
    for (const Vector3 start : {Vector3{0, 0, 0}, Vector3{100, 0, 0}}) {
        TestWalker& walker = Walker(start);
        walker.extraSpeedMovement.useExtraSpeedMovement = true;
        walker.extraSpeedMovement.renderers = {walker.gameObject().AddComponent<Engine::SpriteRenderer>()};
        walker.SetCurrentSpeed(1);
        // A path set by hand is enough to make the walker move, without waypoints or a request.
        walker.Path = {start + Vector3{0, 2, 0}};
        Frames(1);
        // The flag is true for the walker in view, which keeps its plain speed, and false for the
        // fast one.
        EXPECT_EQ(walker.extraSpeedMovement.active, start.x == 0);
        const float walked = walker.transform().position().y;
        // At speed 1 one frame covers 0.02 in view and 5 * 0.02 = 0.1 out of it.
        EXPECT_NEAR(walked, start.x == 0 ? kDt : 5 * kDt, 1e-5f) << start.x;
        Engine::DestroyImmediate(&walker.gameObject());
    }
}

TEST_F(MovementControllerTest, AWalkFollowsThePathKeepsItsFacingOnShortPathsAndFacesItsDirectionAtTheEnd) {
    // Along +z: 0 to 3, then 4 to 8.
    std::vector<GraphNode> nodes;
    // Nine nodes one unit apart, each linked to the nodes before and after it by index, so the
    // walk can go both ways.
    for (int i = 0; i < 9; ++i) {
        GraphNode node{{0, 0, static_cast<float>(i)}, {}};
        if (i > 0) node.neighbors.push_back(i - 1);
        if (i < 8) node.neighbors.push_back(i + 1);
        nodes.push_back(node);
    }
    MakeWaypoints({{nodes, WaypointMethod::ClosestWaypoint}});
    TestWalker& walker = Walker();
    // Without smoothing and offset the path is exactly the row of nodes, which lets the test
    // compare its points.
    walker.smoothPathIterations = -1;
    walker.offset = 0;
    walker.SetDirectionImmediate(6);  // 90
    walker.MoveToTarget(Vector3{0, 0, 3}, 5, 1, false);
    EXPECT_TRUE(walker.IsMoving);
    EXPECT_EQ(walker.CurrentSpeed(), 5);
    EXPECT_EQ(walker.Path, (Points{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
    while (walker.IsMoving) {
        Frames(1);
        // Asked again because the last frame may end the walk and begin the turn to the final
        // facing; the yaw has to stay at 90 only while walking.
        if (walker.IsMoving) {
            EXPECT_FLOAT_EQ(Yaw(walker.gameObject()), 90);
        }
    }
    EXPECT_LT(Vector3::Distance(walker.transform().position(), {0, 0, 3}), 0.05f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(walker.CurrentSpeed(), 0);
    // The turn to direction 1, yaw 225, goes on after the walk has been reported as complete, so
    // it needs a wait of its own.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !walker.IsRotating(); }, 1000, kDt));
    EXPECT_LE(Apart(Yaw(walker.gameObject()), 225), 0.005f);

    // Five points or more: it turns along its way, to +z (yaw 0).
    walker.MoveToTarget(Vector3{0, 0, 8}, 5, -1, false);
    // The walker stands near z = 3, so the path takes the nodes 3 to 8, which is six points and
    // enough for it to turn along its way.
    EXPECT_EQ(walker.Path.size(), 6u);
    Frames(10);
    EXPECT_TRUE(walker.IsMoving);
    // Ten frames need not complete the turn; it is enough that the yaw is nearer to 0 than the 135
    // degrees it began with.
    EXPECT_LT(Apart(Yaw(walker.gameObject()), 0), Apart(225, 0));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !walker.IsMoving; }, 1000, kDt));
    EXPECT_LT(Vector3::Distance(walker.transform().position(), {0, 0, 8}), 0.05f);
    EXPECT_EQ(completed, 2);
}

TEST_F(MovementControllerTest, FacingsTurnToTheirYawAndMinusOneKeepsTheFacing) {
    struct Case {
        int direction;
        float yaw;
    };
    TestWalker& walker = Walker();
    walker.SetDirectionImmediate(2);
    // The valid directions here fit 180 + 45 * direction, less whole turns: 0 gives 180, 4 gives
    // 360 and 7 gives 495, which is 135. The 9 lies outside the table and gives 0.
    for (const Case& c : {Case{4, 0}, Case{9, 0}, Case{-1, 0}, Case{7, 135}, Case{0, 180}, Case{-1, 180}}) {
        SCOPED_TRACE(c.direction);
        walker.SetDirectionImmediate(2);
        walker.SetDirectionImmediate(c.direction);
        if (c.direction == -1) {
            EXPECT_FLOAT_EQ(Yaw(walker.gameObject()), 270);
        }
        // Direction 5 is none of the targets, so a real turn is needed; for -1 the start does not
        // matter, as nothing may begin to turn.
        walker.SetDirectionImmediate(c.direction == -1 ? 2 : 5);
        walker.SetDirection(c.direction);
        if (c.direction == -1) {
            EXPECT_FALSE(walker.IsRotating());
            continue;
        }
        EXPECT_TRUE(walker.IsRotating());
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !walker.IsRotating(); }, 1000, kDt));
        EXPECT_LE(Apart(Yaw(walker.gameObject()), c.yaw), 0.005f);
    }
    // The raw angle of direction 4 is 360 and not 0. Both are the same yaw, so code that compares
    // angles must allow for it.
    EXPECT_EQ(MovementController::GetAngleFromDirection(4), 360);
    EXPECT_EQ(MovementController::GetAngleFromDirection(9), 0);
}

TEST_F(MovementControllerTest, StopEndsOnlyAWalkForceStopAlwaysAndResetEndsItAtTheFramesEnd) {
    MakeWaypoints({{Line(10)}});
    TestWalker& walker = Walker();
    // On a standing walker Stop does nothing and reports nothing, while ForceStop reports a
    // completion even without a walk.
    walker.Stop();
    EXPECT_EQ(completed, 0);
    walker.ForceStop();
    EXPECT_EQ(completed, 1);

    walker.MoveToTarget(Vector3{9, 0, 0}, 1, -1, false);
    // Two frames at speed 1 cover about 0.04 of the 9 units, so the walk is surely still under way
    // when it is stopped.
    Frames(2);
    walker.Stop();
    EXPECT_FALSE(walker.IsMoving);
    EXPECT_EQ(completed, 2);
    const Vector3 stopped = walker.transform().position();
    Frames(5);
    EXPECT_EQ(walker.transform().position(), stopped) << "a stopped walk does not go on";
    EXPECT_FALSE(walker.IsMoving);
    walker.Stop();
    EXPECT_EQ(completed, 2);

    walker.MoveToTarget(Vector3{9, 0, 0}, 1, -1, false);
    Frames(2);
    walker.ResetMovement();
    // ResetMovement only asks for the end: the walk counts as moving until the next frame, which
    // ends it and reports it once.
    EXPECT_TRUE(walker.IsMoving);
    Frames(1);
    EXPECT_FALSE(walker.IsMoving);
    EXPECT_EQ(completed, 3);
    const Vector3 stood = walker.transform().position();
    Frames(5);
    EXPECT_EQ(walker.transform().position(), stood);
    EXPECT_EQ(completed, 3);
}

TEST_F(MovementControllerTest, AFailedRequestPutsTheObjectOnItsTargetStanding) {
    TestWalker& walker = Walker({1, 0, 1});
    walker.MoveToTarget(Vector3{5, 0, 6}, 2, -1, false);  // no waypoints at all
    EXPECT_EQ(walker.transform().position(), (Vector3{5, 0, 6}));
    EXPECT_FALSE(walker.IsMoving);
    // The completion comes within the request itself, before any frame, so whoever waits for the
    // walk goes on even when it fails.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log->Contains("No waypoints on the island; Walker cannot walk"));

    // Two linked nodes and a third at x = 20 without neighbors: both ends of the walk have a
    // waypoint, but no route joins them.
    std::vector<GraphNode> apart = Line(2);
    apart.push_back({{20, 0, 0}, {}});
    MakeWaypoints({{apart}});
    walker.MoveToTarget(Vector3{20, 0, 0}, 2, -1, false);  // no route
    EXPECT_EQ(walker.transform().position(), (Vector3{20, 0, 0}));
    EXPECT_FALSE(walker.IsMoving);
    EXPECT_TRUE(walker.Path.empty());
    EXPECT_EQ(completed, 2);

    walker.Zone = PathfinderManager::WaypointsZone::Birds;  // the manager has no such zone
    walker.MoveToTarget(Vector3{0, 0, 0}, 2, -1, false);
    EXPECT_EQ(walker.transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(log->Contains("The waypoints have no path finder for zone 2"));
    // Further frames show that no rest of a path moves the object away from where it was put.
    Frames(3);
    EXPECT_EQ(walker.transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(MovementControllerTest, NamedPointsPlaceAndWalkAndAnUnknownNameChangesNothing) {
    std::vector<GraphNode> nodes = Line(4);
    nodes[3].name = "Gate";
    MakeWaypoints({{nodes}});
    TestWalker& walker = Walker({1, 0, 0});
    walker.SetPosImmidiatly("Nowhere");
    // Unlike a request that finds no route, an unknown name has no target to jump to, so position
    // and speed stay and no completion is reported.
    walker.MoveToTarget(std::string("Nowhere"), 3, 2, true);
    EXPECT_EQ(walker.transform().position(), (Vector3{1, 0, 0}));
    EXPECT_FALSE(walker.IsMoving);
    EXPECT_EQ(walker.CurrentSpeed(), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log->Contains("Not found point Nowhere"));

    walker.MoveToTarget(std::string("Gate"), 3, -1, false);
    EXPECT_TRUE(walker.IsMoving);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !walker.IsMoving; }, 1000, kDt));
    // Smoothing and offset keep their defaults here, and the walk still has to end within 0.05 of
    // the named point.
    EXPECT_LT(Vector3::Distance(walker.transform().position(), {3, 0, 0}), 0.05f);
    walker.SetPosImmidiatly("Gate");
    // Moves the walker away so that the second call has a distance to cover. Placing by name lands
    // exactly on the point, whereas a walk may stop slightly short of it.
    walker.transform().SetPosition({0, 0, 0});
    walker.SetPosImmidiatly("Gate");
    EXPECT_EQ(walker.transform().position(), (Vector3{3, 0, 0}));
}

}  // namespace
