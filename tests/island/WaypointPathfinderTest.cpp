/*
 * Checks path finding over small waypoint graphs: which nodes the ends of a request take, which
 * points the path keeps, how locks, colliders and destroyed nodes change the answer, and how the
 * heap orders its entries. The path finder tests build a graph with MakeWaypoints, query a zone
 * through Request or InsertInQueue, and compare points exactly. The callback runs before the call
 * returns, so an answer needs no engine step. Expected paths rely on fixed rules for ties; the
 * heap tests at the end pin such rules down, first by cases and then against a plain model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/physics/Physics.h"
#include "island/PathfinderManager.h"
#include "island/WaypointCreator.h"
#include "island/WaypointNode.h"
#include "island/WaypointPathfinder.h"
#include "support/EngineTest.h"
#include "support/WaypointGraphs.h"

using Engine::Vector3;
using TestSupport::GraphNode;
using TestSupport::GraphZone;
using TestSupport::Line;
using TestSupport::MakeWaypoints;
using Zone = PathfinderManager::WaypointsZone;

namespace {

// called is kept apart from found because a callback that did not run and a search that failed
// would both leave found false.
struct Answer {
    bool called = false;
    bool found = false;
    std::vector<Vector3> path;
};

// One request; the answer is read as the call returns.
Answer Request(WaypointPathfinder& pathfinder, Vector3 from, Vector3 to, bool ignoreLocks = false) {
    Answer answer;
    answer.path = {{99, 99, 99}};  // cleared by the request
    // The lambda and the path both write into a local by reference, which works because the
    // callback runs before InsertInQueue() returns. A request answered later would write into an
    // Answer that is gone.
    pathfinder.InsertInQueue(
        from, to, answer.path,
        [&answer](bool found) {
            answer.called = true;
            answer.found = found;
        },
        ignoreLocks);
    EXPECT_TRUE(answer.called) << "the callback has run when the call returns";
    return answer;
}

using Points = std::vector<Vector3>;

class WaypointPathfinderTest : public TestSupport::EngineTest {};

TEST_F(WaypointPathfinderTest, PathsRunFromStartToEndAndDropWaypointsTheEndsMakeNeedless) {
    struct Case {
        const char* what;
        WaypointMethod method;
        Vector3 from, to;
        Points expected;
    };
    // On Line(5) node n stands at x = n. In the first case 0.2 is nearest to node 0 but already
    // past it, and 3.9 is nearest to node 4 but short of it, so both nodes would be detours and
    // drop out. From -0.5 to 4.5 all five lie on the way and stay. ClosestWaypoint ends on node 4
    // itself and does not append 3.9. From 1.3 to 1.4 node 1 lies behind, so ExactPosition leaves
    // just the end, while ClosestWaypoint still answers with node 1.
    const Case cases[] = {
        {"exact, both trims",
         WaypointMethod::ExactPosition,
         {0.2f, 0, 0},
         {3.9f, 0, 0},
         {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3.9f, 0, 0}}},
        {"exact, no trim",
         WaypointMethod::ExactPosition,
         {-0.5f, 0, 0},
         {4.5f, 0, 0},
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4.5f, 0, 0}}},
        {"closest waypoint",
         WaypointMethod::ClosestWaypoint,
         {0.2f, 0, 0},
         {3.9f, 0, 0},
         {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
        {"closest waypoint, backwards",
         WaypointMethod::ClosestWaypoint,
         {4, 0, 0},
         {0, 0, 1},
         {{4, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
        {"one waypoint, kept",
         WaypointMethod::ExactPosition,
         {0.9f, 0, 0.3f},
         {1.2f, 0, -0.2f},
         {{1, 0, 0}, {1.2f, 0, -0.2f}}},
        {"one waypoint, dropped", WaypointMethod::ExactPosition, {1.3f, 0, 0}, {1.4f, 0, 0}, {{1.4f, 0, 0}}},
        {"one waypoint, closest", WaypointMethod::ClosestWaypoint, {1.3f, 0, 0}, {1.4f, 0, 0}, {{1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh engine, since a second manager builds no graph while the first
        // one lives.
        Engine::Application::Reset();
        MakeWaypoints({{Line(5), c.method}});
        const Answer answer = Request(TestSupport::Zone(), c.from, c.to);
        EXPECT_TRUE(answer.found);
        EXPECT_EQ(answer.path, c.expected);
    }
}

TEST_F(WaypointPathfinderTest, EqualCostsAndEqualDistancesGoToTheLowerIdAndTheEntryNearerTheRoot) {
    // A diamond: both ways from A to D cost the same; B is met first.
    MakeWaypoints({{{{{0, 0, 0}, {1, 2}}, {{1, 0, 1}, {3}}, {{1, 0, -1}, {3}}, {{2, 0, 0}, {}}},
                    WaypointMethod::ClosestWaypoint}});
    EXPECT_EQ(Request(TestSupport::Zone(), {-1, 0, 0}, {2, 0, 0}).path,
              (Points{{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}));

    // An end halfway between two waypoints takes the one of the lower id.
    struct Case {
        Vector3 first, second;
        Points expected;
    };
    // The end x = 1 is 1 away from both nodes. In the first case id 0 stands at x = 0, where the
    // start is too, so the path is that single point; in the second id 0 stands at x = 2, so the
    // walk goes from node 1 to node 0.
    for (const Case& c :
         {Case{{0, 0, 0}, {2, 0, 0}, {{0, 0, 0}}}, Case{{2, 0, 0}, {0, 0, 0}, {{0, 0, 0}, {2, 0, 0}}}}) {
        Engine::Application::Reset();
        MakeWaypoints({{{{c.first, {1}}, {c.second, {0}}}, WaypointMethod::ClosestWaypoint}});
        EXPECT_EQ(Request(TestSupport::Zone(), {0, 0, 0}, {1, 0, 0}).path, c.expected);
    }
}

TEST_F(WaypointPathfinderTest, ALockedEndFailsUnlessLocksAreIgnoredAndLockedWaypointsOnTheWayAreWalked) {
    std::vector<GraphNode> nodes = Line(3);
    // One lock is on the middle node and one on the end, so the requests below can tell the two
    // roles apart.
    nodes[1].locked = true;
    nodes[2].locked = true;
    MakeWaypoints({{nodes, WaypointMethod::ClosestWaypoint}});
    WaypointPathfinder& zone = TestSupport::Zone();

    const Answer locked = Request(zone, {0, 0, 0}, {2, 0, 0});
    EXPECT_FALSE(locked.found);
    EXPECT_TRUE(locked.path.empty());
    const Answer ignored = Request(zone, {0, 0, 0}, {2, 0, 0}, true);
    EXPECT_TRUE(ignored.found);
    EXPECT_EQ(ignored.path, (Points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));

    // With the end unlocked and node 1 still locked the route is found, so a lock bars a node as
    // an end but not as a step. The last check shows that walking through a node leaves its lock
    // in place.
    zone.Map[2]->locked = false;
    EXPECT_TRUE(Request(zone, {0, 0, 0}, {2, 0, 0}).found) << "through the locked waypoint 1";
    EXPECT_TRUE(zone.Map[1]->locked);
}

TEST_F(WaypointPathfinderTest, ASearchFromALockedWaypointUnlocksItForGood) {
    std::vector<GraphNode> nodes = Line(3);
    nodes[0].locked = true;
    MakeWaypoints({{nodes}});
    WaypointPathfinder& zone = TestSupport::Zone();
    // The order of the three requests matters. Node 0 is refused as an end while locked, the
    // search starting on it clears the lock even without ignoreLocks, and the first request,
    // repeated, then succeeds.
    EXPECT_FALSE(Request(zone, {2, 0, 0}, {0, 0, 0}).found);
    EXPECT_TRUE(Request(zone, {0, 0, 0}, {2, 0, 0}).found);
    EXPECT_FALSE(zone.Map[0]->locked);
    EXPECT_TRUE(Request(zone, {2, 0, 0}, {0, 0, 0}).found);
}

TEST_F(WaypointPathfinderTest, NoRouteAndNoNodesFailAtOnceWithAnEmptyPath) {
    // Links are indexes into the list: Line(2) gives 0 and 1, so the pushed nodes become 2 and 3
    // and link to each other alone. The second graph, for Zone::Outside, has no nodes, so a search
    // there has nothing to start from.
    std::vector<GraphNode> parts = Line(2);
    parts.push_back({{10, 0, 0}, {3}});
    parts.push_back({{11, 0, 0}, {2}});
    MakeWaypoints({{parts}, {}});
    const Answer apart = Request(TestSupport::Zone(), {0, 0, 0}, {11, 0, 0});
    EXPECT_FALSE(apart.found);
    EXPECT_TRUE(apart.path.empty());
    const Answer empty = Request(TestSupport::Zone(Zone::Outside), {0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(empty.found);
    EXPECT_TRUE(empty.path.empty());
}

TEST_F(WaypointPathfinderTest, AnEndOnADisallowedColliderEndsAtTheClosestWaypoint) {
    MakeWaypoints({{Line(3), WaypointMethod::ExactPosition, {"House"}}});
    // The house covers x from 2.15 to 2.65 and so the point 2.4; the tree covers -0.65 to -0.15
    // and so -0.4. Swapping the ends shows that a disallowed collider matters under the end and
    // changes nothing under the start.
    Engine::GameObject* house = Engine::GameObject::Create("House");
    house->SetTag("House");
    house->transform().SetPosition({2.4f, 0, 0});
    house->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
    Engine::GameObject* tree = Engine::GameObject::Create("Tree");
    tree->SetTag("Tree");
    tree->transform().SetPosition({-0.4f, 0, 0});
    tree->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});

    EXPECT_EQ(Request(TestSupport::Zone(), {-0.4f, 0, 0}, {2.4f, 0, 0}).path,
              (Points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(Request(TestSupport::Zone(), {2.4f, 0, 0}, {-0.4f, 0, 0}).path,
              (Points{{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-0.4f, 0, 0}}))
        << "a tag not disallowed leaves the end free";
}

TEST_F(WaypointPathfinderTest, ADisallowedColliderCountsAmongTheFirst64BoxesTheEndProbeTouches) {
    MakeWaypoints({{Line(3), WaypointMethod::ExactPosition, {"House"}}});
    // The probe touches the small boxes around its start first (distance 0), the house below them later.
    Engine::GameObject* house = Engine::GameObject::Create("House");
    house->SetTag("House");
    // The centre at -0.5 and a height of 1 put the top face at y = 0, level with the requested
    // end.
    house->transform().SetPosition({2.4f, -0.5f, 0});
    house->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
    const auto addTree = [] {
        Engine::GameObject* tree = Engine::GameObject::Create("Tree");
        tree->SetTag("Tree");
        tree->transform().SetPosition({2.4f, 1, 0});
        tree->AddComponent<Engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    };
    // True means that the path ends at the exact point, so the house went unnoticed; when it is
    // noticed the path stops at a waypoint. The empty check comes first because back() on an empty
    // vector is undefined.
    const auto endsAtTheHouse = [] {
        const Points path = Request(TestSupport::Zone(), {0, 0, 0}, {2.4f, 0, 0}).path;
        return !path.empty() && path.back() == Vector3{2.4f, 0, 0};
    };
    EXPECT_FALSE(endsAtTheHouse());
    // 63 trees and the house make 64 boxes, the highest count at which the house is still seen.
    for (int i = 0; i < 63; ++i) addTree();
    EXPECT_FALSE(endsAtTheHouse()) << "the house is the 64th box touched";
    addTree();
    EXPECT_TRUE(endsAtTheHouse()) << "the house is the 65th box touched";
}

TEST_F(WaypointPathfinderTest, ASearchIsNotSwayedByTheSearchesBeforeIt) {
    // A 4 x 4 grid, its rows bent so that the costs differ, with one node reached only from below.
    std::vector<GraphNode> nodes;
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) {
            // A node's id is z * 4 + x. Node 5, at x = 1 and z = 1, links to 4, 6, 1 and 9,
            // whereas the row z = 3 gets no sideways links: node 13 links to 9 alone.
            std::vector<int> links;
            if (x > 0 && z != 3) links.push_back(z * 4 + x - 1);
            if (x < 3 && z != 3) links.push_back(z * 4 + x + 1);
            if (z > 0) links.push_back((z - 1) * 4 + x);
            if (z < 3) links.push_back((z + 1) * 4 + x);
            nodes.push_back(
                {{static_cast<float>(x), 0, static_cast<float>(z) + 0.3f * static_cast<float>(x % 2)},
                 links});
        }
    MakeWaypoints({{nodes, WaypointMethod::ClosestWaypoint}});
    WaypointPathfinder& zone = TestSupport::Zone();
    // The ends sit exactly on nodes, so a path that differs between runs comes from the search and
    // not from the choice of nodes. The fifth request starts and ends on the same one.
    const std::pair<Vector3, Vector3> requests[] = {
        {{0, 0, 0}, {3, 0, 3.3f}}, {{3, 0, 3.3f}, {0, 0, 3}}, {{1, 0, 2.3f}, {2, 0, 0}},
        {{0, 0, 3}, {3, 0, 0.3f}}, {{2, 0, 1}, {2, 0, 1}},    {{3, 0, 0.3f}, {0, 0, 0}},
    };
    std::vector<Answer> forwards;
    for (const auto& [from, to] : requests) forwards.push_back(Request(zone, from, to));
    // Going from last to first gives the requests other predecessors: request 0 first ran on an
    // unused graph and now follows eleven searches. Costs left over from them would show as a
    // different path. The test i-- > 0 lets the unsigned index reach 0 and stop there.
    for (std::size_t i = std::size(requests); i-- > 0;) {
        SCOPED_TRACE(i);
        const Answer again = Request(zone, requests[i].first, requests[i].second);
        EXPECT_TRUE(again.found);
        EXPECT_EQ(again.path, forwards[i].path);
    }
    // From node 15 to node 12 there are no links along the top row, so the path drops to node 11,
    // crosses 10, 9 and 8, and climbs to 12.
    EXPECT_EQ(forwards[1].path,
              (Points{{3, 0, 3.3f}, {3, 0, 2.3f}, {2, 0, 2}, {1, 0, 2.3f}, {0, 0, 2}, {0, 0, 3}}))
        << "the top row is reached only from below";
}

TEST_F(WaypointPathfinderTest, RequestRecordsAreReusedWhetherTheSearchSucceedsOrFails) {
    std::vector<GraphNode> nodes = Line(3);
    nodes[2].locked = true;
    MakeWaypoints({{nodes}});
    WaypointPathfinder& zone = TestSupport::Zone();
    // In each round the first request fails on the locked end and the second succeeds. Forty
    // requests leave a count of 1, so both outcomes hand their record back for the next.
    for (int i = 0; i < 20; ++i) {
        Request(zone, {0, 0, 0}, {2, 0, 0});
        Request(zone, {0, 0, 0}, {1, 0, 0});
    }
    EXPECT_EQ(zone.PooledRequests(), 1u);
    zone.gameObject().SetActive(false);
    EXPECT_TRUE(Request(zone, {0, 0, 0}, {1, 0, 0}).found) << "a path finder switched off still answers";
    zone.gameObject().SetActive(true);

    // A request made from a callback gets a record of its own.
    std::vector<Vector3> outer, inner;
    bool innerFound = false;
    // The outer record is still in use while its callback runs, so the inner request needs a
    // second one, which the count of 2 confirms. Both answers arrive before the outer call
    // returns, so inner can be read right after it.
    zone.InsertInQueue(
        {0, 0, 0}, {1, 0, 0}, outer,
        [&](bool) {
            zone.InsertInQueue(
                {1, 0, 0}, {0, 0, 0}, inner, [&](bool found) { innerFound = found; }, false);
        },
        false);
    EXPECT_TRUE(innerFound);
    // The end coincides with node 0, and the exact end is appended after the kept node, hence the
    // same point twice.
    EXPECT_EQ(inner, (Points{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(zone.PooledRequests(), 2u);
}

TEST_F(WaypointPathfinderTest, NamedPointsKeepTheFirstOfANameAndUnknownNamesFail) {
    std::vector<GraphNode> nodes = Line(3);
    nodes[0].name = "Well";
    nodes[2].name = "Well";
    nodes[1].name = "Gate";
    // Capturing starts before the graph is built because the duplicate name is reported during the
    // build.
    testing::internal::CaptureStdout();
    MakeWaypoints({{nodes}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WaypointNode with name \"Well\" already exists.\n");
    WaypointPathfinder& zone = TestSupport::Zone();
    EXPECT_EQ(zone.GetNamedPoint("Well"), (Vector3{0, 0, 0}));
    EXPECT_EQ(zone.GetNamedPoint("Gate"), (Vector3{1, 0, 0}));
    // The second "Well" loses just its entry among the names; the node stays in Map under its own
    // id.
    EXPECT_EQ(zone.Map[2]->ID, 2);

    // An unknown name is handled in two ways: GetNamedPoint() throws, while the static
    // NamedPoint() logs the same text and returns no value, so its callers must check the result.
    try {
        zone.GetNamedPoint("Nowhere");
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Not found point Nowhere");
    }
    EXPECT_FALSE(PathfinderManager::NamedPoint(Zone::Quests, "Nowhere"));
    EXPECT_TRUE(log->Contains("Not found point Nowhere"));
    EXPECT_EQ(PathfinderManager::NamedPoint(Zone::Quests, "Gate"), (Vector3{1, 0, 0}));
}

TEST_F(WaypointPathfinderTest, TheFirstLiveManagerRegistersAndAZoneItLacksGivesNone) {
    PathfinderManager& first = MakeWaypoints({{Line(2)}});
    PathfinderManager& second = MakeWaypoints({{Line(3)}});
    EXPECT_EQ(PathfinderManager::Instance(), &first);
    EXPECT_TRUE(second.waypointPathfinders[0]->Map.empty()) << "the second builds nothing";
    // first was given one graph, for Zone::Quests, so the lookup for Birds logs and returns null,
    // and NamedPoint() passes that on as no value.
    EXPECT_EQ(first.ZonePathfinder(Zone::Birds), nullptr);
    EXPECT_TRUE(log->Contains("The waypoints have no path finder for zone 2"));
    EXPECT_FALSE(PathfinderManager::NamedPoint(Zone::Birds, "Nest"));

    // second is still alive here, yet Instance() turns null: an existing manager does not move up,
    // and the place goes to the next one created.
    Engine::DestroyImmediate(&first.gameObject());
    EXPECT_EQ(PathfinderManager::Instance(), nullptr);
    PathfinderManager& third = MakeWaypoints({{Line(4)}});
    EXPECT_EQ(PathfinderManager::Instance(), &third);
    EXPECT_EQ(third.waypointPathfinders[0]->Map.size(), 4u);
}

TEST_F(WaypointPathfinderTest, ANeighbourOfAnotherGraphIsNotFollowed) {
    PathfinderManager& manager = MakeWaypoints({{Line(2)}, {Line(3)}});
    WaypointPathfinder& quests = *manager.ZonePathfinder(Zone::Quests);
    WaypointPathfinder& outside = *manager.ZonePathfinder(Zone::Outside);
    // The foreign node has id 2, which the two-node quests graph lacks, and stands right on the
    // requested end. Instead of jumping to it from node 0, the path goes to node 1, 4 away from
    // the end, and the exact point is appended.
    outside.Map[2]->position = {5, 0, 0};
    quests.Map[0]->neighbors.emplace_back(outside.Map[2].Get());
    // Init() runs again after the link is added, so the graph is built with the foreign neighbour
    // present.
    quests.Init();
    const Answer answer = Request(quests, {0, 0, 0}, {5, 0, 0});
    EXPECT_TRUE(answer.found);
    EXPECT_EQ(answer.path, (Points{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}})) << "the end is closest to node 1";
}

TEST_F(WaypointPathfinderTest, ADestroyedWaypointIsNeitherAnEndNorAWayThrough) {
    MakeWaypoints({{Line(3), WaypointMethod::ClosestWaypoint}});
    WaypointPathfinder& zone = TestSupport::Zone();
    // Node 1 was the sole link between 0 and 2, so its loss cuts the line. For the end 0.9 the
    // nearest live node is 0, at a distance of 0.9, ahead of node 2 at 1.1.
    Engine::DestroyImmediate(&zone.Map[1]->gameObject());
    EXPECT_FALSE(Request(zone, {0, 0, 0}, {2, 0, 0}).found);
    EXPECT_EQ(Request(zone, {0, 0, 0}, {0.9f, 0, 0}).path, (Points{{0, 0, 0}})) << "not the nearer node 1";
}

// The start's node is the one the search unlocks; the end's is the path's last point.
TEST_F(WaypointPathfinderTest, TheStartAndTheEndEachTakeTheirNearestLiveNode) {
    struct Case {
        const char* what;
        // These ids are destroyed before the request; from and to are x coordinates, and start and
        // end are the ids expected to be picked.
        std::vector<int> destroyed;
        float from, to;
        int start, end;
    };
    const Case cases[] = {
        {"each its own", {}, 3.2f, 0.9f, 3, 1},
        {"ties to the lower id", {}, 1.5f, 2.5f, 1, 2},
        {"the start's nearest destroyed", {4}, 3.9f, 0, 3, 0},
        {"the end's nearest destroyed", {0}, 3, -0.5f, 3, 1},
        {"the first node destroyed, both beyond it", {0}, -5, -6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Application::Reset();
        std::vector<GraphNode> nodes = Line(5);
        // All nodes start locked so that the one found unlocked afterwards reveals the start. The
        // end is locked too, which is why the request ignores locks.
        for (GraphNode& node : nodes) node.locked = true;
        MakeWaypoints({{nodes, WaypointMethod::ClosestWaypoint}});
        WaypointPathfinder& zone = TestSupport::Zone();
        for (int id : c.destroyed)
            Engine::DestroyImmediate(&zone.Map[static_cast<std::size_t>(id)]->gameObject());
        const Answer answer = Request(zone, {c.from, 0, 0}, {c.to, 0, 0}, true);
        ASSERT_TRUE(answer.found);
        EXPECT_EQ(answer.path.back(), (Vector3{static_cast<float>(c.end), 0, 0}));
        for (int id = 0; id < 5; ++id) {
            // A destroyed node keeps its slot in Map, so the other ids still match their indexes,
            // but there is no live object to read a lock from.
            if (std::find(c.destroyed.begin(), c.destroyed.end(), id) != c.destroyed.end()) continue;
            EXPECT_EQ(zone.Map[static_cast<std::size_t>(id)]->locked, id != c.start) << "node " << id;
        }
    }
}

TEST_F(WaypointPathfinderTest, TheCreatorPlacesAWaypointWhereAPressHitsACollider) {
    Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    Engine::ComponentTypes::Register<WaypointNode>();
    Engine::GameObject* eye = Engine::GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({1, 10, 2});
    eye->transform().SetLocalEulerAngles({90, 0, 0});  // looking down
    eye->AddComponent<Engine::Camera>();
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    auto* creator = Engine::GameObject::Create("Creator")->AddComponent<WaypointCreator>();
    TestSupport::Step();

    // The eye is straight above (1, 0, 2), so the ray through this screen point is vertical. It
    // meets the ground box, centred at the origin and 1 high, at y = 0.5, which is the height
    // expected of the waypoint.
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint({1, 0, 2});
    Engine::Input::InjectPointerDown({screen.x, screen.y});
    TestSupport::Step();
    // The release gets a step of its own; one child after both steps shows that it places no
    // second waypoint.
    Engine::Input::InjectPointerUp({screen.x, screen.y});
    TestSupport::Step();
    ASSERT_EQ(creator->transform().childCount(), 1);
    const Engine::GameObject& placed = creator->transform().GetChild(0)->gameObject();
    EXPECT_EQ(placed.name(), "Waypoint");
    EXPECT_NEAR(Vector3::Distance(placed.transform().position(), {1, 0.5f, 2}), 0, 1e-3f);
    ASSERT_NE(placed.GetComponent<WaypointNode>(), nullptr);
    EXPECT_EQ(placed.GetComponent<WaypointNode>()->position, placed.transform().position());
    Engine::Application::SetResourcesPath({});
}

// Each case plays its operations on a fresh heap. The layout is compared as well as the popped
// ids, because the places of equal keys settle which of them comes out first.
TEST(NodeHeapTest, KeepsTheLowestKeyOnTopAndEqualKeysInPlace) {
    struct Op {
        char kind;  // 'i' insert, 'u' update, 'p' pop
        int id;
        float key;
    };
    struct Case {
        const char* what;
        std::vector<Op> ops;
        std::vector<int> popped;
        std::vector<int> order;  // ids by position afterwards
    };
    // A new or updated entry rises while its parent's key is strictly greater; a pop moves the
    // last entry to the top and sinks it. In "the second child only when smaller", popping 0 puts
    // id 3 with key 9 on top; its children 1 and 2 both have key 3, so the first one rises and the
    // order is 1, 3, 2. With key 2 for id 2 the second child rises instead: 2, 1, 3. Popping an
    // empty heap gives -1.
    const Case cases[] = {
        {"equal keys stay below", {{'i', 0, 5}, {'i', 1, 5}, {'i', 2, 5}}, {}, {0, 1, 2}},
        {"a smaller key rises", {{'i', 0, 5}, {'i', 1, 6}, {'i', 2, 4}}, {}, {2, 1, 0}},
        {"the last entry stops at an equal child",
         {{'i', 0, 5}, {'i', 1, 5}, {'i', 2, 5}, {'p', 0, 0}},
         {0},
         {2, 1}},
        {"the second child only when smaller",
         {{'i', 0, 1}, {'i', 1, 3}, {'i', 2, 3}, {'i', 3, 9}, {'p', 0, 0}},
         {0},
         {1, 3, 2}},
        {"the second child when smaller",
         {{'i', 0, 1}, {'i', 1, 3}, {'i', 2, 2}, {'i', 3, 9}, {'p', 0, 0}},
         {0},
         {2, 1, 3}},
        {"an update moves up",
         {{'i', 0, 1}, {'i', 1, 4}, {'i', 2, 6}, {'i', 3, 5}, {'u', 3, 0.5f}},
         {},
         {3, 0, 2, 1}},
        {"an update to an equal key stays",
         {{'i', 0, 1}, {'i', 1, 4}, {'i', 2, 6}, {'i', 3, 5}, {'u', 3, 4}},
         {},
         {0, 1, 2, 3}},
        {"pops in key order",
         {{'i', 0, 3}, {'i', 1, 1}, {'i', 2, 2}, {'p', 0, 0}, {'p', 0, 0}, {'p', 0, 0}, {'p', 0, 0}},
         {1, 2, 0, -1},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WaypointListNode> nodes(4);
        NodeHeap heap(nodes);
        std::vector<int> popped;
        for (const Op& op : c.ops) {
            if (op.kind == 'i') heap.BHInsertNode({op.id, op.key});
            if (op.kind == 'u') heap.BHSortNode(op.id, op.key);
            if (op.kind == 'p') popped.push_back(heap.BHGetLowest());
        }
        EXPECT_EQ(popped, c.popped);
        std::vector<int> order;
        for (const NodeSearch& entry : heap.Entries()) order.push_back(entry.ID());
        EXPECT_EQ(order, c.order);
        // The link must hold both ways: the entry names its node by id, and the node's sortedIndex
        // names the entry's position.
        for (int at = 0; at < heap.Count(); ++at)
            EXPECT_EQ(nodes[static_cast<std::size_t>(heap.Entries()[static_cast<std::size_t>(at)].ID())]
                          .sortedIndex,
                      at);
    }
}

// The heap against its rules applied step by step with swaps, over long runs of inserts, key updates and
// removals with keys from a few values, so that equal keys meet at every depth.
TEST(NodeHeapTest, FollowsItsRulesStepByStepOverLongRunsOfEqualKeys) {
    struct Entry {
        int id;
        float key;
    };
    std::vector<Entry> model;
    // Position in model by id, or -1 for an id that is not in the heap.
    std::vector<int> modelPlace;
    // The places are written after the exchange, when model[a] and model[b] already hold the
    // entries that moved in.
    const auto swap = [&model, &modelPlace](std::size_t a, std::size_t b) {
        std::swap(model[a], model[b]);
        modelPlace[static_cast<std::size_t>(model[a].id)] = static_cast<int>(a);
        modelPlace[static_cast<std::size_t>(model[b].id)] = static_cast<int>(b);
    };
    // The parent of position 5 is (5 - 1) / 2 = 2. The strict comparison keeps an entry below a
    // parent of equal key, and testing at > 0 first stops the unsigned subtraction from wrapping
    // at the top.
    const auto up = [&model, &swap](std::size_t at) {
        while (at > 0 && model[(at - 1) / 2].key > model[at].key) {
            swap(at, (at - 1) / 2);
            at = (at - 1) / 2;
        }
    };
    const auto lowest = [&model, &modelPlace, &swap]() {
        if (model.empty()) return -1;
        const int id = model.front().id;
        modelPlace[static_cast<std::size_t>(id)] = -1;
        // A single entry is handled apart: after pop_back() below, the vector would be empty and
        // front() invalid.
        if (model.size() == 1) {
            model.clear();
            return id;
        }
        model.front() = model.back();
        model.pop_back();
        modelPlace[static_cast<std::size_t>(model.front().id)] = 0;
        for (std::size_t at = 0;;) {
            std::size_t child = 2 * at + 1;
            if (child >= model.size()) break;
            // On a tie the first child is taken, and the next line stops the descent at an equal
            // key. Loosening either comparison would reorder equal entries and break the match
            // with the heap.
            if (child + 1 < model.size() && model[child + 1].key < model[child].key) ++child;
            if (model[at].key <= model[child].key) break;
            swap(at, child);
            at = child;
        }
        return id;
    };

    constexpr int kIds = 200;
    // The fixed seed makes a failing step number repeatable.
    std::mt19937 random(7);
    std::vector<WaypointListNode> nodes(kIds);
    NodeHeap heap(nodes);
    modelPlace.assign(kIds, -1);
    for (int step = 0; step < 20000; ++step) {
        const int id = static_cast<int>(random() % kIds);
        const auto key = static_cast<float>(random() % 4);
        // An insert of an id already present, or an update of an absent one, is skipped, so the
        // heap holds an id at most once. The comparisons below run even after a skipped step.
        const unsigned kind = random() % 3;
        if (kind == 0 && modelPlace[static_cast<std::size_t>(id)] < 0) {
            heap.BHInsertNode({id, key});
            model.push_back({id, key});
            modelPlace[static_cast<std::size_t>(id)] = static_cast<int>(model.size() - 1);
            up(model.size() - 1);
        } else if (kind == 1 && modelPlace[static_cast<std::size_t>(id)] >= 0) {
            const auto at = static_cast<std::size_t>(modelPlace[static_cast<std::size_t>(id)]);
            // Keys are only lowered, since an update is followed by a move up and not down: a
            // drawn 3 over a stored 1 stays 1.
            const float lower = std::min(key, model[at].key);
            heap.BHSortNode(id, lower);
            model[at].key = lower;
            up(at);
        } else if (kind == 2) {
            ASSERT_EQ(heap.BHGetLowest(), lowest()) << "step " << step;
        }
        ASSERT_EQ(heap.Count(), static_cast<int>(model.size())) << "step " << step;
        // Comparing positions and keys after each step stops the run where the two first part, not
        // at some later pop.
        for (std::size_t at = 0; at < model.size(); ++at) {
            ASSERT_EQ(heap.Entries()[at].ID(), model[at].id) << "step " << step << ", position " << at;
            ASSERT_EQ(heap.Entries()[at].Fv, model[at].key);
        }
        // An id outside the heap is left out, as nothing here fixes its sortedIndex.
        for (std::size_t n = 0; n < kIds; ++n) {
            if (modelPlace[n] >= 0) {
                ASSERT_EQ(nodes[n].sortedIndex, modelPlace[n]);
            }
        }
    }
}

}  // namespace
