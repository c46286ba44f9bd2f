/*
 * The tests place colliders, ask rays, circle casts and overlap checks about them, and compare the
 * answers with geometry worked out by hand. No test runs a physics step, so a query has to pick up
 * for itself whatever was moved, reparented, switched off or destroyed since the one before.
 * Several tests therefore ask once, change the scene and ask again, so that an answer left over
 * from the first query would fail. Hits are mostly compared by object name, with a miss reading as
 * "none".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr float kTol = 1e-4f;
// Box2D's shape casts stop within a quarter of its linear slop (0.005) of the touch.
constexpr float kCastTol = 0.0025f;

class Physics2DQueries : public TestSupport::EngineTest {
protected:
    static GameObject* Circle(const std::string& name, Vector2 at, float radius, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    static GameObject* Box(const std::string& name, Vector2 at, Vector2 size, float angle = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        // The angle is in degrees about z, the axis that points out of the 2D plane.
        go->transform().SetLocalEulerAngles({0, 0, angle});
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    static GameObject* Edge(const std::string& name, std::vector<Vector2> points) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<EdgeCollider2D>()->SetPoints(std::move(points));
        return go;
    }
    static std::string NameOf(const RaycastHit2D& hit) {
        // A miss has no collider to ask for a name, so the hit is tested first.
        return hit ? hit.collider->gameObject().name() : "none";
    }
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(Physics2DQueries, RayReflectsOffEdgeWallAndHitsFirstCircleInItsPath) {
    // A wall at x = 3 made of two segments; two circles on the reflected path, a third beside it.
    Edge("Border", {{3, -10}, {3, 0}, {3, 10}});
    // The reflected ray leaves (3, 3) along (-1, 1) and passes through the centres of both
    // circles, (1, 5) and then (-1, 7). The farther one is created first, so creation order cannot
    // produce the right answer.
    Circle("Far", {-1, 7}, 0.5f);
    Circle("Near", {1, 5}, 0.5f);
    Circle("Beside", {4, 6}, 0.5f);

    const Vector2 dir = Vector2{1, 1}.Normalized();
    const RaycastHit2D wall = Physics2D::Raycast({0, 0}, dir);
    ASSERT_EQ(NameOf(wall), "Border");
    ExpectNear(wall.point, {3, 3});
    ExpectNear(wall.normal, {-1, 0});
    EXPECT_NEAR(wall.distance, 3 * std::sqrt(2.0f), kTol);

    const Vector2 reflected = Vector2::Reflect(dir, wall.normal);
    ExpectNear(reflected, Vector2{-1, 1}.Normalized());
    // The second ray starts 0.01 off the wall so that it does not begin on the edge it has just
    // struck. This shortens the way to the circle by about 0.007, which is why the distance below
    // is allowed an error of 0.01.
    const Vector2 start = wall.point + wall.normal * 0.01f;
    const RaycastHit2D ball = Physics2D::Raycast(start, reflected, 100);
    ASSERT_EQ(NameOf(ball), "Near");
    EXPECT_NEAR(Vector2::Distance(ball.point, {1, 5}), 0.5f, kTol);
    ExpectNear(ball.point, start + reflected * ball.distance);
    ExpectNear(ball.normal, (ball.point - Vector2{1, 5}) / 0.5f);
    EXPECT_NEAR(ball.distance, 2 * std::sqrt(2.0f) - 0.5f, 0.01f);
    // The fraction is the distance divided by the length passed to the ray, here 100.
    EXPECT_NEAR(ball.fraction, ball.distance / 100, kTol);

    // Too short to reach the circle.
    EXPECT_FALSE(Physics2D::Raycast(start, reflected, 2));
}

TEST_F(Physics2DQueries, LayerMasksAndTriggersFilterHits) {
    LayerMask::SetLayerName(8, "Field");
    LayerMask::SetLayerName(9, "Bubbles");
    // The four circles stand one unit apart along the ray, in the order Trigger, Ignored,
    // OnBubbles, OnField. The first name hit therefore tells which layers and triggers were let
    // through.
    Circle("OnField", {4, 0}, 0.5f, LayerMask::NameToLayer("Field"));
    Circle("OnBubbles", {3, 0}, 0.5f, 9);
    Circle("Ignored", {2, 0}, 0.5f, 2);
    Circle("Trigger", {1, 0}, 0.5f)->GetComponent<CircleCollider2D>()->SetIsTrigger(true);

    struct Case {
        int mask;
        bool hitTriggers;
        std::string first;
    };
    // The default mask passes over layer 2, so OnBubbles comes before Ignored there. A name that
    // no layer has adds nothing to a mask: beside known names it changes nothing, and alone it
    // gives a mask that hits nothing, even with triggers on.
    const Case cases[] = {
        {LayerMask::DefaultRaycastLayers, false, "OnBubbles"},
        {LayerMask::GetMask({"Field"}), false, "OnField"},
        {LayerMask::GetMask({"Field", "Bubbles", "Unknown"}), false, "OnBubbles"},
        {LayerMask::AllLayers, false, "Ignored"},
        {LayerMask::AllLayers, true, "Trigger"},
        {LayerMask::GetMask({"Unknown"}), true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The setting outlasts a single query, so each case sets it instead of inheriting the
        // value of the case before.
        Physics2D::SetQueriesHitTriggers(c.hitTriggers);
        EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, c.mask)), c.first);
        EXPECT_EQ(NameOf(Physics2D::CircleCast({0, 0}, 0.1f, {1, 0}, Physics2D::Infinity, c.mask)), c.first);
    }
}

TEST_F(Physics2DQueries, RaycastAllReportsEachColliderOnceNearestFirst) {
    // The zigzag crosses the ray twice; it is reported at its nearer crossing.
    Edge("Zigzag", {{2, -1}, {3, 1}, {4, -1}});
    Circle("Ball", {6, 0}, 0.5f);
    // This circle lies on the ray's line but behind its origin, so it must not be among the two
    // hits.
    Circle("Behind", {-3, 0}, 0.5f);

    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOf(hits[0]), "Zigzag");
    // The first segment rises from (2, -1) to (3, 1) and meets y = 0 at x = 2.5; the second
    // crosses at 3.5.
    ExpectNear(hits[0].point, {2.5f, 0});
    EXPECT_EQ(NameOf(hits[1]), "Ball");
    EXPECT_NEAR(hits[1].distance, 5.5f, kTol);
}

// Raycast stops at the nearest hit: the one RaycastAll lists first, the lower instance id on a tie.
TEST_F(Physics2DQueries, RaycastGivesWhatRaycastAllListsFirst) {
    // Circles of radius 0.5 set 1.1 apart leave gaps of 0.1, so slanted rays meet several of them
    // at varied distances.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            Circle("Grid" + std::to_string(x) + "_" + std::to_string(y),
                   {2 + 1.1f * static_cast<float>(x), -4 + 1.1f * static_cast<float>(y)}, 0.5f);
    // Both centres are 0.4 away from the line y = 30, so a ray along it enters each one 0.3 before
    // x = 5, at a distance of 4.7.
    Circle("Upper", {5, 30.4f}, 0.5f);
    Circle("Lower", {5, 29.6f}, 0.5f);
    Edge("Border", {{12, -50}, {12, 50}});

    struct Ray {
        Vector2 origin, direction;
    };
    // These three are the tie, a ray that comes from behind the border, and one straight up at x =
    // 0 that meets nothing. The last covers the case where both calls must report a miss.
    std::vector<Ray> rays{{{0, 30}, {1, 0}}, {{20, 0}, {-1, 0}}, {{0, 0.05f}, {0, 1}}};
    for (int degrees = -60; degrees <= 60; degrees += 15)
        rays.push_back(
            {{0, 0.05f}, {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)}});
    for (const Ray& ray : rays) {
        SCOPED_TRACE(std::to_string(ray.direction.x) + ", " + std::to_string(ray.direction.y));
        const auto all = Physics2D::RaycastAll(ray.origin, ray.direction);
        const RaycastHit2D first = Physics2D::Raycast(ray.origin, ray.direction);
        ASSERT_EQ(static_cast<bool>(first), !all.empty());
        if (all.empty()) continue;
        // On the tied ray either circle would give the right distance, so the collider itself has
        // to be compared.
        EXPECT_EQ(first.collider, all.front().collider);
        ExpectNear(first.point, all.front().point);
        EXPECT_NEAR(first.distance, all.front().distance, kTol);
    }
    // The first ray strikes the two side by side at the same distance.
    const auto tie = Physics2D::RaycastAll({0, 30}, {1, 0});
    ASSERT_GE(tie.size(), 2u);
    // The comparison is exact because the order by id comes into play for equal distances, not for
    // nearly equal ones.
    EXPECT_EQ(tie[0].distance, tie[1].distance);
}

TEST_F(Physics2DQueries, CircleCastTouchesFacesCornersAndStartOverlaps) {
    Box("Block", {3.5f, 0}, {1, 1});
    struct Case {
        const char* name;
        Vector2 origin;
        float distance;
        Vector2 point, normal;
    };
    // For the face, the circle's rim starts at x = 0.5 and travels 2.5 to x = 3. For the corner,
    // the centre passes 0.3 above it, so the touch comes 0.4 before x = 3: distance 2.6, normal
    // (-0.4, 0.3) / 0.5. A circle that overlaps at the start reports distance 0, its own centre as
    // the point, and the reverse of the cast direction as the normal.
    const Case cases[] = {
        {"face", {0, 0}, 2.5f, {3, 0}, {-1, 0}},
        {"corner", {0, 0.8f}, 2.6f, {3, 0.5f}, {-0.8f, 0.6f}},
        {"overlapping at start", {2.7f, 0}, 0, {2.7f, 0}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RaycastHit2D hit = Physics2D::CircleCast(c.origin, 0.5f, {1, 0});
        ASSERT_EQ(NameOf(hit), "Block");
        EXPECT_NEAR(hit.distance, c.distance, kCastTol);
        ExpectNear(hit.point, c.point, kCastTol);
        ExpectNear(hit.normal, c.normal, kCastTol);
    }
    // The circle's lowest point runs at y = 0.6, just over the block's top at 0.5.
    EXPECT_FALSE(Physics2D::CircleCast({0, 1.1f}, 0.5f, {1, 0}));
    // Against a circle and a two-sided edge, from behind.
    Circle("Ball", {0, 5}, 1);
    // The centres are 5 apart; taking off the radii 1 and 0.5 leaves 3.5.
    EXPECT_NEAR(Physics2D::CircleCast({0, 0}, 0.5f, {0, 1}).distance, 3.5f, kCastTol);
    Edge("Wall", {{-10, -2}, {10, -2}});
    const RaycastHit2D wall = Physics2D::CircleCast({0, 0}, 0.5f, {0, -1});
    EXPECT_EQ(NameOf(wall), "Wall");
    EXPECT_NEAR(wall.distance, 1.5f, kCastTol);
    ExpectNear(wall.normal, {0, 1}, kCastTol);
}

TEST_F(Physics2DQueries, QueriesSeeTransformsAsTheyAreNow) {
    GameObject* marker = Circle("Marker", {0, 0}, 0.5f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), marker->GetComponent<Collider2D>());

    // Moved and scaled this very frame, before any physics step.
    marker->transform().SetPosition({5, 5});
    // The scale doubles the radius to 1, so the marker now reaches x = 6. The point at 5.9 is
    // inside, a circle of 0.5 at 6.4 reaches back to 5.9 and touches, and one at 6.6 reaches only
    // 6.1.
    marker->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 5}), marker->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({6.4f, 5}, 0.5f), marker->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({6.6f, 5}, 0.5f), nullptr);

    // A long thin box turned by 45 degrees.
    GameObject* bar = Box("Bar", {0, 0}, {4, 0.2f}, 45);
    // (1, 1) lies on the turned bar's long axis, about 1.41 from its centre and within the half
    // length of 2. (1, -1) is equally far away but across the bar, whose half width is 0.1.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), bar->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({1, -1}), nullptr);

    // Disabled, the collider is gone from queries; enabled again, it is back.
    marker->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    marker->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), marker->GetComponent<Collider2D>());
    // Deactivating the whole object hides its collider just as disabling the collider does.
    marker->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}));
}

// Queries see a collider where its parents put it, whoever read its placement in between, and moving with a
// body it is put under until that body goes.
TEST_F(Physics2DQueries, QueriesFollowParentsAndBodies) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* marker = Circle("Marker", {0, 0}, 0.5f);
    const Collider2D* collider = marker->GetComponent<Collider2D>();
    marker->transform().SetParent(&holder->transform());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), collider);
    holder->transform().SetPosition({3, 0});
    // This read works out the new world position before any query does. The queries after it must
    // still notice that the collider has moved.
    const Vector3 read = marker->transform().position();
    ExpectNear({read.x, read.y}, {3, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), collider);

    GameObject* carrier = GameObject::Create("Carrier");
    carrier->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // Reparenting keeps the world position, so the marker stays at (3, 0) and from here on rides
    // the carrier at that offset.
    marker->transform().SetParent(&carrier->transform());
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), collider);
    carrier->transform().SetPosition({0, 4});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 4}), collider);
    // Losing the body must not move the collider: it stays at (3, 4), where the body had carried
    // it.
    DestroyImmediate(carrier->GetComponent<Rigidbody2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({3, 4}), collider);
    marker->transform().SetParent(nullptr);
    // The marker has left the carrier by now, so this move must not take it along.
    carrier->transform().SetPosition({0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 4}), collider);
}

// What moved since the last query is read again, even when part of it went before that query.
TEST_F(Physics2DQueries, MovesFollowedByRemovalsBeforeTheNextQuery) {
    GameObject* pair = Circle("Pair", {0, 0}, 0.5f);
    auto* second = pair->AddComponent<BoxCollider2D>();
    second->SetSize({0.2f, 3});
    GameObject* gone = Circle("Gone", {5, 0}, 0.5f);
    GameObject* sleeper = Circle("Sleeper", {-5, 0}, 0.5f);
    // This query makes the starting places known, so the moves below are changes since a query.
    EXPECT_EQ(NameOf(Physics2D::Raycast({-10, 0}, {1, 0})), "Sleeper");

    pair->transform().SetPosition({0, 10});
    gone->transform().SetPosition({0, 20});
    sleeper->transform().SetPosition({0, 30});
    // The three moved objects lose their colliders in different ways: one of two components
    // destroyed, the whole object destroyed, and a collider disabled.
    DestroyImmediate(pair->GetComponent<CircleCollider2D>());
    DestroyImmediate(gone);
    sleeper->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({-10, 0}, {1, 0}));
    // The box is 3 high and centred on y = 10, so it reaches 11.5. The destroyed circle would have
    // reached only 10.5.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 11.4f}), second);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 20}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 30}), nullptr);

    // Back, it is where it was put while it was away.
    sleeper->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(NameOf(Physics2D::Raycast({-10, 30}, {1, 0})), "Sleeper");
    // The collider that outlived its neighbour must still be followed when it moves again; at y =
    // 0 it reaches 1.5.
    pair->transform().SetPosition({0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.4f}), second);
}

TEST_F(Physics2DQueries, BadShapeSettingsAreRefusedWithAnError) {
    GameObject* go = Edge("Edge", {{0, 0}, {1, 0}});
    auto* edge = go->GetComponent<EdgeCollider2D>();
    // One point makes no segment, so the call is refused and the two earlier points stay.
    edge->SetPoints({{5, 5}});
    EXPECT_EQ(edge->points().size(), 2u);
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(-1);
    // The refused radius leaves the value the collider was created with.
    EXPECT_EQ(circle->radius(), 0.5f);
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    // A box of zero size has no shape but does no harm.
    Box("Flat", {0, 3}, {0, 0});
    EXPECT_FALSE(Physics2D::Raycast({-5, 3}, {1, 0}));
    // A ray with no direction hits nothing, even though its origin lies inside the circle added
    // above.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

}  // namespace
