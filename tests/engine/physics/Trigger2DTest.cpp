#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

std::vector<std::string> events;

// Records "<object>.<event>:<other object>".
class Listener : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    std::function<void(Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        Record("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other); }
    void OnCollisionEnter2D(Collision2D& c) override {
        EXPECT_EQ(&c.otherCollider.gameObject(), &gameObject());
        Record("Collision", c.collider);
    }

private:
    void Record(const char* what, Collider2D& other) {
        events.push_back(gameObject().name() + "." + what + ":" + other.gameObject().name());
    }
};

class Triggers2D : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    static GameObject* Zone(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        go->AddComponent<Listener>();
        return go;
    }
    static GameObject* Drop(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<Listener>();
        return go;
    }
    static std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using V = std::vector<std::string>;

TEST_F(Triggers2D, BodyPassingThroughATriggerEntersOnceAndExitsOnce) {
    Zone("Zone", {0, 0}, {4, 1});
    Drop("Ball", {0, 2});
    Step(0.02f, 30);
    EXPECT_EQ(Take(), (V{"Zone.Enter:Ball", "Ball.Enter:Zone"}));
    Step(0.02f, 30);
    EXPECT_EQ(Take(), (V{"Zone.Exit:Ball", "Ball.Exit:Zone"}));
    Step(0.02f, 30);
    EXPECT_EQ(Take(), V{});
}

TEST_F(Triggers2D, RestingOnGroundCollidesOnce) {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    ground->AddComponent<Listener>();
    Drop("Ball", {0, 1});
    Step(0.02f, 100);
    EXPECT_EQ(Take(), (V{"Ground.Collision:Ball", "Ball.Collision:Ground"}));
}

TEST_F(Triggers2D, DisablingAColliderInsideATriggerReportsTheExit) {
    Zone("Zone", {0, 0}, {4, 4});
    GameObject* ball = Drop("Ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Step(0.02f, 2);
    EXPECT_EQ(Take(), (V{"Zone.Enter:Ball", "Ball.Enter:Zone"}));
    ball->GetComponent<Collider2D>()->SetEnabled(false);
    Step(0.02f, 2);
    EXPECT_EQ(Take(), (V{"Zone.Exit:Ball", "Ball.Exit:Zone"}));
    ball->GetComponent<Collider2D>()->SetEnabled(true);
    Step(0.02f, 2);
    EXPECT_EQ(Take(), (V{"Zone.Enter:Ball", "Ball.Enter:Zone"}));
}

TEST_F(Triggers2D, ARestingTriggerBodyHearsAMovedColliderOnlyWhileAwake) {
    // Two resting triggers on weightless bodies, one allowed to sleep; after two seconds a plain collider is
    // moved onto each.
    for (const auto& [name, x, mode] : {std::tuple{"Sleeper", -3.0f, RigidbodySleepMode2D::StartAwake},
                                        std::tuple{"Watcher", 3.0f, RigidbodySleepMode2D::NeverSleep}}) {
        GameObject* zone = Zone(name, {x, 0}, {1, 1});
        auto* body = zone->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetSleepMode(mode);
    }
    GameObject* left = GameObject::Create("Left");
    left->transform().SetPosition(Vector2{-3, 5});
    left->AddComponent<CircleCollider2D>();
    GameObject* right = Instantiate(*left);
    right->SetName("Right");
    right->transform().SetPosition(Vector2{3, 5});
    Step(0.02f, 100);
    left->transform().SetPosition(Vector2{-3, 0});
    right->transform().SetPosition(Vector2{3, 0});
    Step(0.02f, 2);
    EXPECT_EQ(Take(), (V{"Watcher.Enter:Right"}));
}

TEST_F(Triggers2D, DestroyingObjectsInsideTheCallbackIsSafe) {
    GameObject* zone = Zone("Zone", {0, 0}, {6, 1});
    // The zone destroys what enters it, at once or at the end of the frame.
    zone->GetComponent<Listener>()->onEnter = [](Collider2D& other) {
        if (other.gameObject().name() == "Now")
            DestroyImmediate(&other.gameObject());
        else
            Destroy(other.gameObject());
    };
    Ref<GameObject> now = Drop("Now", {-2, 1});
    Ref<GameObject> later = Drop("Later", {2, 1});
    Step(0.02f, 30);
    EXPECT_FALSE(now);
    EXPECT_FALSE(later);
    // "Now" was gone before it could hear of the zone; "Later" lived to the end of the frame.
    EXPECT_EQ(Take(), (V{"Zone.Enter:Now", "Zone.Enter:Later", "Later.Enter:Zone"}));

    // The zone destroys itself on the next entry; the ball hears of the entry but of no exit.
    zone->GetComponent<Listener>()->onEnter = [zone](Collider2D&) { Destroy(*zone); };
    Ref<GameObject> ball = Drop("Ball", {0, 1});
    Step(0.02f, 60);
    EXPECT_TRUE(ball);
    EXPECT_EQ(Take(), (V{"Zone.Enter:Ball", "Ball.Enter:Zone"}));
}

}  // namespace
