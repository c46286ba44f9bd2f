/*
 * Checks when 2D triggers and collisions are reported, to whom and in what order. Listeners on
 * both objects of a pair append to one shared list, and the tests advance the physics in steps of
 * 0.02 seconds, then take the list and compare it whole, so a repeated or missing event fails as
 * well as a wrong one. Zones are triggers without a body unless a test adds one, and drops are
 * small circles with a body that falls. The later tests cover sleeping bodies and objects
 * destroyed from inside a callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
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
    // Optional hook, empty unless a test sets it; it lets a test act in the middle of the physics
    // callbacks.
    std::function<void(Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        // Recorded before the hook runs, because the hook may destroy the other object, whose name
        // is read here.
        Record("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other); }
    void OnCollisionEnter2D(Collision2D& c) override {
        // In a collision report otherCollider is the listener's own collider and collider is the
        // one it met, so the name recorded below is that of the other object.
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
    // By the semi-implicit fall, 30 steps drop the ball 9.81 * 0.0004 * 30 * 31 / 2 = 1.82, from 2
    // to about 0.18. It touches the zone below 0.75, the zone's half height plus the radius, and
    // is still inside. After 60 steps it is near -5.2, well out at the bottom.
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
    // The ball's lower edge starts at 0.75 and the ground's top is at 0.5, so it lands after about
    // 11 steps. The other steps are rest, during which the lasting contact must not be reported
    // again.
    Step(0.02f, 100);
    EXPECT_EQ(Take(), (V{"Ground.Collision:Ball", "Ball.Collision:Ground"}));
}

TEST_F(Triggers2D, DisablingAColliderInsideATriggerReportsTheExit) {
    Zone("Zone", {0, 0}, {4, 4});
    GameObject* ball = Drop("Ball", {0, 0});
    // Set before the first step, so the ball stays at the zone's centre and just the switching of
    // its collider can cause events.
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

TEST_F(Triggers2D, ASleepingTriggerBodyHearsABodylessColliderComeAndGoInTheStepItDoes) {
    // A trigger on a weightless body under a root, asleep after two seconds; a collider without a body comes
    // onto it and, after two more seconds, goes off it.
    struct Case {
        const char* name;
        bool movingFrame;   // the root is the physics' moving frame
        bool shotInRoot;    // the collider lies under the root
        Vector2 shotStart;  // local to its parent
        std::function<void(GameObject& shot, Transform& root, bool onto)> move;
    };
    const Case cases[] = {
        {"moved",
         false,
         false,
         {0, 5},
         [](GameObject& shot, Transform&, bool onto) {
             shot.transform().SetPosition(Vector2{0, onto ? 0.0f : 5.0f});
         }},
        {"scaled",
         false,
         false,
         {1, 0},
         [](GameObject& shot, Transform&, bool onto) {
             // The circle spans x 0.75 to 1.25 at first, clear of the zone's edge at 0.5. Three
             // times as large its radius is 0.75, so it reaches in to 0.25 without its centre
             // moving.
             shot.transform().SetLocalScale(Vector3::one() * (onto ? 3.0f : 1.0f));
         }},
        {"made, then moved",
         false,
         false,
         {0, 0},
         [](GameObject& shot, Transform&, bool onto) {
             if (onto)
                 shot.GetComponent<Collider2D>()->SetEnabled(true);
             else
                 shot.transform().SetPosition(Vector2{0, 5});
         }},
        {"moved in the frame",
         true,
         true,
         {0, 5},
         [](GameObject& shot, Transform&, bool onto) {
             shot.transform().SetLocalPosition(Vector2{0, onto ? 0.0f : 5.0f});
         }},
        {"the frame moved under it",
         true,
         false,
         {0, 5},
         [](GameObject&, Transform& root, bool onto) {
             // Here the shot stays at (0, 5) and the zone comes to it, carried by its parent.
             root.SetPosition(Vector2{0, onto ? 5.0f : 0.0f});
         }},
    };
    // Alone, or with a crowd of other sleepers far off.
    for (const Case& c : cases)
        for (const int others : {0, 40}) {
            SCOPED_TRACE(std::string(c.name) + ", others " + std::to_string(others));
            Application::Reset();
            events.clear();
            GameObject* root = GameObject::Create("Root");
            GameObject* zone = Zone("Zone", {0, 0}, {1, 1});
            zone->transform().SetParent(&root->transform());
            zone->AddComponent<Rigidbody2D>()->SetGravityScale(0);
            for (int i = 0; i < others; ++i) {
                // Placed at x 20, 22 and so on up to 98, one unit wide with gaps of one, so the
                // crowd touches neither itself nor the zone. Its members have listeners too, and
                // would show up in the list if wrongly reported.
                GameObject* other = Zone("Other", {20.0f + 2.0f * static_cast<float>(i), 0}, {1, 1});
                other->AddComponent<Rigidbody2D>()->SetGravityScale(0);
            }
            if (c.movingFrame) Physics2D::SetMovingFrame(&root->transform());
            GameObject* shot = GameObject::Create("Shot", c.shotInRoot ? &root->transform() : nullptr);
            shot->transform().SetLocalPosition(c.shotStart);
            auto* circle = shot->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.25f);
            circle->SetEnabled(c.shotStart != Vector2{0, 0});  // one made on the zone waits
            Step(0.02f, 100);
            ASSERT_EQ(Take(), V{});
            c.move(*shot, root->transform(), true);
            // A single step: the event has to come in the very step after the change, though the
            // zone's body sleeps. The shot has no listener, so one entry is expected and not a
            // pair.
            Step(0.02f, 1);
            EXPECT_EQ(Take(), V{"Zone.Enter:Shot"});
            Step(0.02f, 100);
            c.move(*shot, root->transform(), false);
            Step(0.02f, 1);
            EXPECT_EQ(Take(), V{"Zone.Exit:Shot"});
        }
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
    // Refs turn false once their object is destroyed, which a raw pointer could not tell.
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
