#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kSteps = 70;

std::vector<std::string> events;

class Listener : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Record("Enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other); }
    void OnCollisionEnter2D(Collision2D& c) override { Record("Collision", c.collider); }

private:
    void Record(const char* what, Collider2D& other) {
        events.push_back(std::to_string(Time::frameCount()) + " " + gameObject().name() + "." + what + ":" +
                         other.gameObject().name());
    }
};

// What the queries and the bodies gave at one step.
struct Sample {
    std::string name;
    Vector2 at;
    float distance = 0;
};

GameObject* Circle(const std::string& name, Transform* parent, Vector2 at, float radius) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
}

void Add(std::vector<Sample>& out, const RaycastHit2D& hit) {
    if (hit)
        out.push_back({hit.collider->gameObject().name(), hit.point, hit.distance});
    else
        out.push_back({"none", {}, 0});
}

void Add(std::vector<Sample>& out, const Collider2D* found) {
    out.push_back({found ? found->gameObject().name() : "none", {}, 0});
}

// A scrolling field: a grid of static circles, a shelf and a trigger on a body of its own under a root that
// moves every step; outside it a wall, a static trigger sweeping through the grid and a ball falling onto the
// shelf. On the way the level above the root moves, a cell moves in it, a cell leaves it, a loose circle
// joins it, a body joins it, the root turns, the body leaves it and then loses its rigidbody outside it, and
// at the end the root is destroyed. One cell swells and shrinks back
// (by its scale, or by its radius) into the trigger and out again. Queries are asked at every step.
std::vector<Sample> Play(bool movingFrame, bool swellByRadius = false) {
    Application::Reset();
    events.clear();
    GameObject* level = GameObject::Create("Level");
    GameObject* field = GameObject::Create("Field", &level->transform());
    field->transform().SetPosition({-2.5f, 6.3f, 0});
    for (int line = 0; line < 6; ++line)
        for (int row = 0; row < 5; ++row)
            if (line != 3 || row != 2)
                Circle("c" + std::to_string(line) + "_" + std::to_string(row), &field->transform(),
                       {row + (line % 2) * 0.5f, -0.875f * line}, 0.5f);
    GameObject* leaves = Circle("Leaves", &field->transform(), {3.5f, -0.875f * 3}, 0.45f);
    leaves->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* leavesBody = leaves->AddComponent<Rigidbody2D>();
    leavesBody->SetGravityScale(0);
    leaves->AddComponent<Listener>();
    GameObject* shelf = GameObject::Create("Shelf", &field->transform());
    shelf->transform().SetLocalPosition({-2.5f, -3.5f, 0});
    shelf->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
    GameObject::Create("Border")->AddComponent<EdgeCollider2D>()->SetPoints({{3.2f, -50}, {3.2f, 50}});
    GameObject* shot = Circle("Shot", nullptr, {-3, 0}, 0.45f);
    shot->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    GameObject* ball = Circle("Ball", nullptr, {-5, 8}, 0.3f);
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<Listener>();
    GameObject* loose = Circle("Loose", nullptr, {1.5f, 1}, 0.4f);

    Physics2D::SetFixedDeltaTime(kStep);
    TestSupport::Step(kStep);
    if (movingFrame) Physics2D::SetMovingFrame(&field->transform());
    std::vector<Sample> out;
    const Ref<GameObject> fieldRef(field);
    Ref<GameObject> sprout;
    for (int step = 0; step < kSteps; ++step) {
        field = fieldRef.Get();
        if (step == 20) {
            level->transform().SetPosition(level->transform().position() + Vector3{0.1f, 0, 0});
        } else if (step < 60) {
            Transform& root = field->transform();
            root.SetPosition(root.position() + Vector3{0, -0.05f, 0});
        }
        if (step == 25) {
            // A body joins the frame after the frame moved and before anything was asked.
            sprout = Circle("Sprout", &field->transform(), {1, -5}, 0.3f);
            sprout->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
            sprout->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        }
        if (step == 40) sprout->transform().SetParent(nullptr);
        if (step == 55) Destroy(sprout->GetComponent<Rigidbody2D>());
        if (step == 30) {
            Transform& cell = *field->transform().Find("c1_1");
            cell.SetLocalPosition(cell.localPosition() + Vector3{0.2f, 0, 0});
        }
        if (step == 35) field->transform().Find("c5_0")->SetParent(nullptr);
        if (step == 38) loose->transform().SetParent(&field->transform());
        if (step == 45) field->transform().SetLocalEulerAngles({0, 0, 5});
        if (step == 62) Destroy(field);
        if (step < 60) {
            const float swell = 1 + 0.3f * (1 - std::cos(0.2f * static_cast<float>(step)));
            Transform& cell = *field->transform().Find("c2_3");
            if (swellByRadius)
                cell.gameObject().GetComponent<CircleCollider2D>()->SetRadius(0.5f * swell);
            else
                cell.SetLocalScale({swell, swell, 1});
        }
        if (field) shot->transform().SetPosition({-3 + 0.12f * step, leaves->transform().position().y, 0});

        Add(out, Physics2D::Raycast({0.2f, -1}, {0.1f, 1}));
        Add(out, Physics2D::Raycast({-4, 0}, {1, 1.3f}));
        Add(out, Physics2D::CircleCast({1, -1}, 0.5f, {-0.2f, 1}));
        // At the centres of cells, which no other circle covers.
        const auto centre = [&](const char* name) {
            const Transform* cell = field ? field->transform().Find(name) : nullptr;
            const Vector3 p = cell ? cell->position() : Vector3{};
            return Vector2{p.x, p.y};
        };
        Add(out, Physics2D::OverlapPoint(centre("c2_1")));
        Add(out, Physics2D::OverlapCircle(centre("c4_3"), 0.1f));
        // Above the swelling cell, where only it reaches once it has grown by 40 %.
        const Vector3 above = field ? field->transform().TransformPoint({3, -1.05f, 0}) : Vector3{};
        Add(out, Physics2D::OverlapPoint({above.x, above.y}));
        const auto all = Physics2D::RaycastAll({-1, -1}, {0.05f, 1});
        out.push_back({"all", {}, static_cast<float>(all.size())});
        for (const RaycastHit2D& hit : all) Add(out, hit);
        TestSupport::Step(kStep);
        const Vector3 p = ball->transform().position();
        out.push_back({"ball", {p.x, p.y}, 0});
        if (fieldRef) {
            const Vector3 q = leaves->transform().position();
            out.push_back({"leaves", {q.x, q.y}, 0});
        }
        if (sprout) {
            // Where its transform is, in the frame or out of it, so is its shape.
            const Vector3 r = sprout->transform().position();
            out.push_back({"sprout", {r.x, r.y}, 0});
            Physics2D::SetQueriesHitTriggers(true);
            Add(out, Physics2D::OverlapPoint({r.x, r.y}));
            Physics2D::SetQueriesHitTriggers(false);
        }
    }
    return out;
}

struct Recording {
    std::vector<Sample> samples;
    std::vector<std::string> events;
};

Recording PlayAndRecord(bool movingFrame, bool swellByRadius) {
    Recording run{Play(movingFrame, swellByRadius), {}};
    run.events = events;
    Application::Reset();
    return run;
}

// The two runs give the same samples and events.
void ExpectSame(const Recording& got, const Recording& expected) {
    ASSERT_EQ(got.samples.size(), expected.samples.size());
    for (std::size_t i = 0; i < expected.samples.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got.samples[i].name, expected.samples[i].name);
        EXPECT_NEAR(got.samples[i].at.x, expected.samples[i].at.x, 1e-3f);
        EXPECT_NEAR(got.samples[i].at.y, expected.samples[i].at.y, 1e-3f);
        EXPECT_NEAR(got.samples[i].distance, expected.samples[i].distance, 1e-3f);
    }
    EXPECT_EQ(got.events, expected.events);
}

bool Has(const std::vector<std::string>& told, const std::string& what) {
    for (const std::string& e : told)
        if (e.find(what) != std::string::npos) return true;
    return false;
}

TEST(MovingFrame2D, QueriesContactsAndBodiesAreTheSameAsWithoutTheFrame) {
    const Recording plain = PlayAndRecord(false, false);
    ExpectSame(PlayAndRecord(true, false), plain);
    // The scene does touch across the frame's edge: the shot passes the leaves, the ball lands on the shelf.
    EXPECT_TRUE(Has(plain.events, "Leaves.Enter:Shot"));
    EXPECT_TRUE(Has(plain.events, "Ball.Collision:Shelf"));
}

// A scaled collider keeps its fixture and takes the new size in place; a new radius builds a new fixture.
// Queries and contacts cannot tell the two apart.
TEST(MovingFrame2D, ACellSwellingByItsScaleIsSeenAsOneSwellingByItsRadius) {
    const Recording byRadius = PlayAndRecord(true, true);
    ExpectSame(PlayAndRecord(true, false), byRadius);
    EXPECT_TRUE(Has(byRadius.events, "Leaves.Enter:c2_3"));
    EXPECT_TRUE(Has(byRadius.events, "Leaves.Exit:c2_3"));
    EXPECT_TRUE(std::any_of(byRadius.samples.begin(), byRadius.samples.end(),
                            [](const Sample& s) { return s.name == "c2_3"; }));
}

// A field of 80 cells under a root, and a trigger ball passing down through it. At once every cell's
// collider goes off, more than the world frees in one frame: the three the ball touches and the 77 that touch
// nothing. Two frames later two of them come back, one in the ball's way. Queries are asked at every step.
Recording PlayDrop(bool movingFrame) {
    Application::Reset();
    events.clear();
    GameObject* field = GameObject::Create("Field");
    field->transform().SetPosition({-4, 4, 0});
    std::vector<CircleCollider2D*> cells;
    for (int line = 0; line < 10; ++line)
        for (int row = 0; row < 8; ++row)
            cells.push_back(Circle("c" + std::to_string(line) + "_" + std::to_string(row),
                                   &field->transform(), {row + (line % 2) * 0.5f, -0.875f * line}, 0.5f)
                                ->GetComponent<CircleCollider2D>());
    GameObject* ball = Circle("Ball", nullptr, {0.05f, 3.9f}, 0.3f);
    ball->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({0, -10});
    ball->AddComponent<Listener>();

    Physics2D::SetFixedDeltaTime(kStep);
    TestSupport::Step(kStep);
    if (movingFrame) Physics2D::SetMovingFrame(&field->transform());
    std::vector<Sample> out;
    for (int step = 0; step < 40; ++step) {
        if (step == 5)
            for (CircleCollider2D* cell : cells) cell->SetEnabled(false);
        if (step == 7) {
            cells[5 * 8 + 4]->SetEnabled(true);
            cells[0]->SetEnabled(true);
        }
        Add(out, Physics2D::Raycast({0.1f, -6}, {0, 1}));
        Add(out, Physics2D::Raycast({-6, -0.4f}, {1, 0}));
        Add(out, Physics2D::CircleCast({-2, -5}, 0.2f, {0.3f, 1}));
        Add(out, Physics2D::OverlapPoint({-1, 0.5f}));
        Add(out, Physics2D::OverlapCircle({0.5f, -0.375f}, 0.1f));
        std::string all = "all";
        for (const RaycastHit2D& hit : Physics2D::RaycastAll({-3.8f, -6}, {0, 1}))
            all += " " + hit.collider->gameObject().name();
        out.push_back({all, {}, 0});
        TestSupport::Step(kStep);
    }
    Recording run{out, events};
    Application::Reset();
    return run;
}

TEST(MovingFrame2D, CellsDroppedTogetherAreGoneFromQueriesAndContactsAtOnceAndMetAgainWhenBack) {
    const Recording plain = PlayDrop(false);
    ExpectSame(PlayDrop(true), plain);
    // The ball leaves the cells it touched as they go and enters only the one that came back in its way.
    const auto told = [&](const std::string& what) {
        return std::count_if(plain.events.begin(), plain.events.end(),
                             [&](const std::string& e) { return e.ends_with(what); });
    };
    for (const std::string cell : {"c1_3", "c1_4", "c2_4"}) {
        EXPECT_EQ(told("Ball.Enter:" + cell), 1) << cell;
        EXPECT_EQ(told("Ball.Exit:" + cell), 1) << cell;
    }
    EXPECT_TRUE(Has(plain.events, "Ball.Enter:c5_4"));
    EXPECT_FALSE(Has(plain.events, "Ball.Enter:c6_"));
    ASSERT_EQ(plain.samples.size(), 40u * 6);
    const auto at = [&](int step) {
        std::vector<std::string> names;
        for (int i = 0; i < 6; ++i) names.push_back(plain.samples[step * 6 + i].name);
        return names;
    };
    const std::string column = "all c9_0 c8_0 c7_0 c6_0 c5_0 c4_0 c3_0 c2_0 c1_0 c0_0";
    EXPECT_EQ(at(4), (std::vector<std::string>{"c9_4", "c5_0", "c9_2", "c4_3", "c5_4", column}));
    EXPECT_EQ(at(5), (std::vector<std::string>{"none", "none", "none", "none", "none", "all"}));
    EXPECT_EQ(at(6), at(5));
    EXPECT_EQ(at(7), (std::vector<std::string>{"c5_4", "c5_4", "none", "none", "c5_4", "all c0_0"}));
}

}  // namespace
