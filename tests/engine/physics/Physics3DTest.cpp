/*
 * The tests place box colliders in space, send rays and swept spheres at them, and compare the
 * hits with distances and normals worked out by hand. The helper marks every box as a trigger, so
 * the casts are expected to report triggers. Hits are turned into lists of tags in the order
 * received, so comparing two lists checks the nearest-first order along with the contents. Scale,
 * rotation, parents, layers, filters and switching boxes off are varied to see that the casts
 * follow them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr float kTol = 1e-4f;

class Physics3D : public TestSupport::EngineTest {
protected:
    static GameObject* Box(const std::string& tag, Vector3 at, Vector3 size = {1, 1, 1}) {
        // The same text serves as name and tag: the tests look objects up by name but read hits by
        // tag.
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go;
    }
    static std::vector<std::string> Tags(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> tags;
        for (const RaycastHit& hit : hits) tags.push_back(hit.collider->gameObject().tag());
        return tags;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

using V = std::vector<std::string>;

TEST_F(Physics3D, DownwardSphereCastReportsTheBoxesItTouchesWithTheirTags) {
    const Vector3 end{2, 0, 3};
    Box("Ground", end + Vector3{0, -0.75f, 0}, {10, 0.5f, 10});
    Box("Fence", end + Vector3{0.4f, 0.2f, 0},
        {0.2f, 0.4f, 4});                                        // beside the probe's axis, within its radius
    Box("Tree", end + Vector3{2, 0.5f, 0});                      // out of reach sideways
    Box("Deep", end + Vector3{0, -3, 0});                        // below the cast's end
    Box("Bush", end + Vector3{0, 1.2f, 0}, {0.4f, 0.4f, 0.4f});  // around the start

    // The sphere's centre starts 1 above `end` and may travel 1.5, so its lowest point gets to 1
    // below `end`. The ground's top at -0.5 is within reach, the deep box's top at -2.5 is not.
    const auto hits = Physics::SphereCastAll(end + Vector3{0, 1, 0}, 0.5f, Vector3::down(), 1.5f);
    EXPECT_EQ(Tags(hits), (V{"Bush", "Fence", "Ground"}));
    ASSERT_EQ(hits.size(), 3u);
    // A box that the sphere already overlaps at the start counts as hit at exactly 0, which puts
    // it first.
    EXPECT_EQ(hits[0].distance, 0);
    // The sphere meets the fence's top edge where it is 0.5 from it: 0.3 across, 0.4 above.
    EXPECT_NEAR(hits[1].distance, 1 - 0.4f - 0.4f, kTol);
    ExpectNear(hits[1].normal, {-0.6f, 0.8f, 0});
    ExpectNear(hits[1].point, end + Vector3{0.3f, 0.4f, 0});
    EXPECT_NEAR(hits[2].distance, 1 + 0.5f - 0.5f, kTol);
    ExpectNear(hits[2].normal, {0, 1, 0});

    // Among the boxes a filter takes, the same hits of those.
    const auto notFence = [](const BoxCollider& box) { return !box.gameObject().CompareTag("Fence"); };
    const auto taken = Physics::SphereCastAll(end + Vector3{0, 1, 0}, 0.5f, Vector3::down(), 1.5f,
                                              LayerMask::DefaultRaycastLayers, notFence);
    EXPECT_EQ(Tags(taken), (V{"Bush", "Ground"}));
    ASSERT_EQ(taken.size(), 2u);
    // The match is exact because a filter may leave boxes out but must not alter the hits that
    // remain.
    EXPECT_EQ(taken[1].distance, hits[2].distance);

    // Switched off, a box is no longer found.
    GameObject::Find("Fence")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Tags(Physics::SphereCastAll(end + Vector3{0, 1, 0}, 0.5f, Vector3::down(), 1.5f)),
              (V{"Bush", "Ground"}));
}

// A box that a cast's filter switches off is left out of that cast unless the cast has already taken it.
TEST_F(Physics3D, BoxesSwitchedOffDuringACastAreLeftOutOfItsRest) {
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 200; ++i)
        boxes.push_back(
            Box(std::to_string(i), {0, -1.0f - static_cast<float>(i), 0})->GetComponent<BoxCollider>());
    // The filter accepts every box, so the lists differ only through what it switches off. When it
    // is offered box 100, it disables each box whose index is not a multiple of 4; box 100 itself
    // stays on.
    const auto switchOff = [&](const BoxCollider& box) {
        if (&box == boxes[100])
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (i % 4 != 0) boxes[i]->SetEnabled(false);
        return true;
    };
    V taken, kept;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Boxes before the hundredth have been taken by then and stay in the result. Thus 99 is
        // listed though now disabled, 101 is left out and 104 is found.
        if (i <= 100 || i % 4 == 0) taken.push_back(std::to_string(i));
        if (i % 4 == 0) kept.push_back(std::to_string(i));
    }
    EXPECT_EQ(Tags(Physics::SphereCastAll({0, 0, 0}, 0, Vector3::down(), 1000,
                                          LayerMask::DefaultRaycastLayers, switchOff)),
              taken);
    // A fresh cast sees just the enabled boxes, the 50 multiples of 4 from 0 to 196.
    EXPECT_EQ(Tags(Physics::RaycastAll({{0, 0, 0}, Vector3::down()}, 1000)), kept);
}

TEST_F(Physics3D, SphereCastMeetsFacesEdgesAndCorners) {
    Box("Cube", {0, 0, 0});
    struct Case {
        const char* name;
        Vector3 origin;
        float distance;
        Vector3 normal;
    };
    // The sphere's centre passes 0.3 from the corner in both x and z, and 0.09 + 0.09 = 0.18. At
    // the touch it is therefore sqrt(0.25 - 0.18), about 0.265, above the corner.
    const float cornerDrop = std::sqrt(0.25f - 0.18f);
    const Case cases[] = {
        {"face", {0.2f, 3, 0.1f}, 2, {0, 1, 0}},
        {"edge", {0.8f, 3, 0}, 3 - 0.5f - 0.4f, {0.6f, 0.8f, 0}},
        {"corner", {0.8f, 3, 0.8f}, 2.5f - cornerDrop, Vector3{0.3f, cornerDrop, 0.3f} / 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hits = Physics::SphereCastAll(c.origin, 0.5f, Vector3::down());
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].distance, c.distance, kTol);
        ExpectNear(hits[0].normal, c.normal);
    }
    // The centre passes 0.6 from the cube's side, more than the radius.
    EXPECT_TRUE(Physics::SphereCastAll({1.1f, 3, 0}, 0.5f, Vector3::down()).empty());
    // Here the centre is 0.3 and 0.45 outside the two sides, each less than the radius, but
    // sqrt(0.09 + 0.2025) is about 0.54. Testing the axes one at a time would report a false hit.
    EXPECT_TRUE(Physics::SphereCastAll({0.8f, 3, 0.95f}, 0.5f, Vector3::down()).empty());  // past the corner
}

TEST_F(Physics3D, RaycastFindsTheNearestBoxInItsWorldPlacement) {
    GameObject* box = Box("Building", {0, 0, 5});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    struct Case {
        const char* name;
        Vector3 scale, euler;
        float distance;
    };
    // Scale applies before rotation: stretched to a depth of 4, the near face is at 5 - 2 = 3, but
    // after a quarter turn the long side lies across the ray and the face is back at 4.5. At 45
    // degrees an edge points at the origin, half a diagonal in front of the centre.
    const Case cases[] = {
        {"plain", {1, 1, 1}, {0, 0, 0}, 4.5f},
        {"stretched along z", {1, 1, 4}, {0, 0, 0}, 3},
        {"stretched, then turned to x", {1, 1, 4}, {0, 90, 0}, 4.5f},
        {"turned 45 degrees", {1, 1, 1}, {0, 45, 0}, 5 - std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->transform().SetLocalScale(c.scale);
        box->transform().SetLocalEulerAngles(c.euler);
        const RaycastHit hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.distance, c.distance, kTol);
        ExpectNear(hit.point, {0, 0, c.distance});
        // At 45 degrees the ray meets the edge between two faces. Their normals differ in x but
        // share z, so checking z accepts either face.
        EXPECT_NEAR(hit.normal.z, c.euler.y == 45 ? -std::sqrt(0.5f) : -1, kTol);
    }
    // The box is still turned from the last case, with its edge at about 4.29, so a length of 4
    // falls short.
    EXPECT_FALSE(Physics::Raycast(ray, 4));

    // The box's centre is in its own space; layers filter; nearer boxes come first.
    box->transform().SetLocalEulerAngles({});
    box->transform().SetLocalScale({1, 1, 1});
    box->GetComponent<BoxCollider>()->SetCenter({0, 0, -2});
    // The moved centre is at z = 3, which puts the near face at 2.5.
    EXPECT_NEAR(Physics::Raycast(ray).distance, 2.5f, kTol);
    Box("Wall", {0, 0, 8})->SetLayer(3);
    EXPECT_EQ(Tags(Physics::RaycastAll(ray)), (V{"Building", "Wall"}));
    EXPECT_EQ(Tags(Physics::RaycastAll(ray, Physics::Infinity, 1 << 3)), V{"Wall"});
    // The wall's near face at 7.5 is within the length of 10, so it is the mask that keeps it out.
    EXPECT_EQ(Tags(Physics::RaycastAll(ray, 10, LayerMask::AllLayers & ~(1 << 3))), V{"Building"});
}

TEST_F(Physics3D, CastsReachBoxesUpToTheirEndsAlongEveryAxis) {
    // A cube of 2 turned 45 degrees: its corners reach 2 * sqrt(0.5) from its centre along x and z.
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetPosition({5, 0, 0});
    holder->transform().SetLocalScale({2, 2, 2});
    GameObject* box = Box("Turned", {});
    // Passing false keeps the local placement, so the box takes on the holder's position and its
    // doubled size instead of staying at the origin.
    box->transform().SetParent(&holder->transform(), false);
    box->transform().SetLocalEulerAngles({0, 45, 0});
    const float corner = 2 * std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float radius, distance;  // the expected distance; below 0 for none
        float maxDistance;
    };
    // The paired limits lie just either side of the touch, so a cast that stops early or runs on
    // fails one of them. The last two casts have no length: a sphere 0.3 from the corner is still
    // reported, at distance 0, and one 0.6 away is not.
    const Case cases[] = {
        {"ray along -x, just long enough", {10, 0, 0}, {-1, 0, 0}, 0, 5 - corner, 5 - corner + 1e-3f},
        {"ray along -x, just short", {10, 0, 0}, {-1, 0, 0}, 0, -1, 5 - corner - 1e-3f},
        {"endless ray along +z", {5, 0, -10}, {0, 0, 1}, 0, 10 - corner, Physics::Infinity},
        {"endless ray along -z", {5, 0, 10}, {0, 0, -1}, 0, 10 - corner, Physics::Infinity},
        {"endless ray past it", {5, 1.1f, 10}, {0, 0, -1}, 0, -1, Physics::Infinity},
        {"sphere down onto the top, just long enough", {5, 5, 0}, {0, -1, 0}, 0.5f, 3.5f, 3.501f},
        {"sphere down onto the top, just short", {5, 5, 0}, {0, -1, 0}, 0.5f, -1, 3.49f},
        {"sphere starting over the corner", {5 + corner + 0.3f, 0, 0}, {0, 1, 0}, 0.5f, 0, 0},
        {"sphere starting clear of the corner", {5 + corner + 0.6f, 0, 0}, {0, 1, 0}, 0.5f, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hits = Physics::SphereCastAll(c.origin, c.radius, c.direction, c.maxDistance);
        // 0 is a genuine expected distance, that of an overlap at the start, so a negative one
        // stands for no hit.
        if (c.distance < 0) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].distance, c.distance, kTol);
    }
}

}  // namespace
