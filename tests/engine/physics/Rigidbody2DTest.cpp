#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

constexpr float kStep = 0.02f;

class Rigidbody2DSim : public TestSupport::EngineTest {
protected:
    static Rigidbody2D* Ball(Vector2 at, float radius = 0.5f) {
        GameObject* go = GameObject::Create("Ball");
        go->transform().SetPosition(at);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go->AddComponent<Rigidbody2D>();
    }
    static GameObject* Ground(float y) {
        GameObject* go = GameObject::Create("Ground");
        go->transform().SetPosition({0, y});
        go->AddComponent<BoxCollider2D>()->SetSize({40, 1});
        return go;
    }
    // Height after n fixed steps of free fall from rest (the integrator updates velocity, then position).
    static float FreeFall(float y0, int n, float g = 9.81f) {
        return y0 - g * kStep * kStep * n * (n + 1) / 2;
    }
};

TEST_F(Rigidbody2DSim, DroppedBodyFallsUnderGravityAndAnImpulseMovesIt) {
    Rigidbody2D* falling = Ball({0, 10});
    Step(kStep, 50);
    EXPECT_NEAR(falling->transform().position().y, FreeFall(10, 50), 1e-3f);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    EXPECT_FLOAT_EQ(falling->transform().position().x, 0);

    Rigidbody2D* pushed = Ball({10, 0});
    pushed->SetGravityScale(0);
    pushed->SetMass(2);
    pushed->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(pushed->velocity().x, 2, 1e-5f);
    Step(kStep, 25);
    EXPECT_NEAR(pushed->transform().position().x, 11, 1e-4f);
    EXPECT_NEAR(pushed->transform().position().y, 0, 1e-6f);

    // A force acts over one step only: dv = F / m * dt.
    pushed->AddForce({0, 10});
    Step(kStep, 3);
    EXPECT_NEAR(pushed->velocity().y, 10 / 2.0f * kStep, 1e-5f);
}

TEST_F(Rigidbody2DSim, AWeightlessBodyMovesAgainAfterSleeping) {
    // Each way of setting a body going, after two seconds of standing still: it fell asleep after half a
    // second.
    struct Case {
        const char* name;
        std::function<void(Rigidbody2D&)> start;
    };
    const Case cases[] = {
        {"velocity",
         [](Rigidbody2D& b) {
             b.SetVelocity({1, 0});
         }},
        {"impulse",
         [](Rigidbody2D& b) {
             b.AddForce({1, 0}, ForceMode2D::Impulse);
         }},
        {"force",
         [](Rigidbody2D& b) {
             b.AddForce({100, 0});
         }},
        {"gravity scale", [](Rigidbody2D& b) { b.SetGravityScale(1); }},
        {"world gravity",
         [](Rigidbody2D&) {
             Physics2D::SetGravity({0, -20});
         }},
        {"ground made under it", [](Rigidbody2D& b) { Ground(b.transform().position().y - 0.8f); }},
        {"ground moved into it",
         [](Rigidbody2D& b) {
             GameObject* ground = GameObject::Find("Ground");
             ground->transform().SetPosition({0, b.transform().position().y - 0.8f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        Rigidbody2D* body = Ball({0, 0});
        Ground(-10);
        if (std::string(c.name) != "world gravity")
            body->SetGravityScale(0);
        else
            Physics2D::SetGravity({0, 0});
        Step(kStep, 100);
        EXPECT_EQ(body->transform().position(), Vector3(0, 0, 0));
        c.start(*body);
        Step(kStep, 5);
        EXPECT_NE(body->transform().position(), Vector3(0, 0, 0));
    }
}

TEST_F(Rigidbody2DSim, StepsAtTheFixedRateWhateverTheFrameTime) {
    Rigidbody2D* body = Ball({0, 10});
    struct Case {
        float frameTime;
        int frames;
        int steps;  // fixed steps taken so far
    };
    // Half-step frames step every other frame; a long frame is capped at the steps per frame.
    const Case cases[] = {{0.01f, 1, 0}, {0.01f, 1, 1}, {0.01f, 6, 4}, {1.0f, 1, 12}};
    for (const Case& c : cases) {
        Step(c.frameTime, c.frames);
        EXPECT_NEAR(body->transform().position().y, FreeFall(10, c.steps), 1e-4f) << c.frameTime;
    }
    Physics2D::SetFixedDeltaTime(0.01f);
    Physics2D::SetFixedDeltaTime(0);
    EXPECT_EQ(Physics2D::fixedDeltaTime(), 0.01f);
    EXPECT_EQ(log->Count(LogType::Error), 1u);

    // Paused time does not step.
    Time::SetTimeScale(0);
    const float y = body->transform().position().y;
    Step(kStep, 5);
    EXPECT_EQ(body->transform().position().y, y);
}

TEST_F(Rigidbody2DSim, SameInputsGiveTheSameSimulation) {
    auto run = [] {
        Application::Reset();
        Ground(-5);
        std::vector<Rigidbody2D*> balls;
        for (int i = 0; i < 12; ++i) balls.push_back(Ball({(i % 4) * 0.7f - 1, static_cast<float>(i)}, 0.4f));
        balls[3]->AddForce({3, 1}, ForceMode2D::Impulse);
        Step(1.0f / 60, 240);
        std::vector<Vector3> poses;
        for (Rigidbody2D* b : balls) {
            poses.push_back(b->transform().position());
            poses.push_back(b->transform().eulerAngles());
        }
        return poses;
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    // The balls came to rest on the ground, not through it.
    for (size_t i = 0; i < first.size(); i += 2) EXPECT_GT(first[i].y, -4.6f);
}

TEST_F(Rigidbody2DSim, TransformChangesMoveBodiesOfEveryType) {
    Rigidbody2D* kinematic = Ball({0, 0});
    kinematic->SetIsKinematic(true);
    kinematic->SetVelocity({1, 0});
    Step(kStep, 10);
    EXPECT_NEAR(kinematic->transform().position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(kinematic->transform().position().y, 0, 1e-6f);

    kinematic->transform().SetPosition({-3, 2, 7});
    Step(kStep, 1);
    EXPECT_NEAR(kinematic->transform().position().x, -3 + kStep, 1e-5f);
    EXPECT_EQ(kinematic->transform().position().z, 7);  // z is the object's own

    Rigidbody2D* dynamic = Ball({5, 5});
    Step(kStep, 5);
    dynamic->transform().SetPosition({20, 0});
    Step(kStep, 1);
    EXPECT_NEAR(dynamic->transform().position().x, 20, 1e-5f);
    EXPECT_LT(dynamic->transform().position().y, 0);  // and goes on falling from there

    kinematic->SetBodyType(RigidbodyType2D::Static);
    kinematic->transform().SetPosition({-8, 0});
    Step(kStep, 3);
    EXPECT_EQ(kinematic->transform().position().x, -8);
    EXPECT_EQ(Physics2D::OverlapPoint({-8, 0}), kinematic->GetComponent<Collider2D>());
}

TEST_F(Rigidbody2DSim, CollidersBelowABodyMoveWithIt) {
    GameObject* cell = GameObject::Create("Cell");
    GameObject* child = GameObject::Create("Child", &cell->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* body = cell->AddComponent<Rigidbody2D>();
    Step(kStep, 20);
    const float y = cell->transform().position().y;
    ASSERT_NEAR(y, FreeFall(0, 20), 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({1, y})->gameObject().name(), "Child");
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);

    // Not simulated: the body and its colliders leave the world, and come back where the transform is.
    body->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1, y}), nullptr);
    Step(kStep, 5);
    EXPECT_EQ(cell->transform().position().y, y);
    body->SetSimulated(true);
    EXPECT_NE(Physics2D::OverlapPoint({1, y}), nullptr);

    // Without its body the collider stays where it fell, static.
    DestroyImmediate(body);
    Step(kStep, 5);
    EXPECT_EQ(Physics2D::OverlapPoint({1, y})->gameObject().name(), "Child");
}

// A collider moves with the nearest body above it as bodies come, go and leave the simulation around it.
TEST_F(Rigidbody2DSim, CollidersFollowTheNearestBodyAsBodiesComeAndGo) {
    GameObject* outer = GameObject::Create("Outer");
    GameObject* inner = GameObject::Create("Inner", &outer->transform());
    GameObject* leaf = GameObject::Create("Leaf", &inner->transform());
    leaf->transform().SetLocalPosition({1, 0, 0});
    const Collider2D* collider = leaf->AddComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), collider);

    auto* outerBody = outer->AddComponent<Rigidbody2D>();
    outerBody->SetBodyType(RigidbodyType2D::Kinematic);
    auto* innerBody = inner->AddComponent<Rigidbody2D>();
    innerBody->SetBodyType(RigidbodyType2D::Kinematic);
    innerBody->SetVelocity({0, 10});
    Step(kStep, 5);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), collider);

    // The inner body gone, the collider moves with the outer one.
    DestroyImmediate(innerBody);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), collider);
    outerBody->SetVelocity({10, 0});
    Step(kStep, 5);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), collider);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);

    // A body that is not simulated holds its colliders out of the world, whether it is new or not.
    outerBody->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    outerBody->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), collider);
    auto* held = inner->AddComponent<Rigidbody2D>();
    held->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    DestroyImmediate(held);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), collider);

    // Without any body it stays where it was, static.
    DestroyImmediate(outerBody);
    Step(kStep, 5);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), collider);
}

TEST_F(Rigidbody2DSim, DestroyingBodiesMidSimulationIsSafe) {
    Ground(-2);
    std::vector<Ref<GameObject>> balls;
    for (int i = 0; i < 6; ++i) balls.emplace_back(&Ball({i * 0.3f, 1.0f + i}, 0.4f)->gameObject());
    Step(kStep, 40);  // they land and touch
    Destroy(balls[0].Get());
    DestroyImmediate(balls[1].Get());
    balls[2]->GetComponent<Rigidbody2D>()->SetEnabled(false);
    DestroyImmediate(balls[2]->GetComponent<Rigidbody2D>());
    DestroyImmediate(balls[3]->GetComponent<CircleCollider2D>());
    Step(kStep, 100);
    EXPECT_FALSE(balls[0]);
    EXPECT_FALSE(balls[1]);
    // A rigidbody without colliders still falls; the others rest on the ground.
    EXPECT_LT(balls[3]->transform().position().y, -10);
    EXPECT_GT(balls[4]->transform().position().y, -2);
    EXPECT_GT(balls[5]->transform().position().y, -2);
}

}  // namespace
