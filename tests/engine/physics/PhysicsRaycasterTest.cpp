/*
 * Checks that injected touches reach the object that a camera's raycaster finds under them, first
 * with 3D colliders, then with 2D ones. Each test builds a small scene, projects a world position
 * to the screen through the camera, and injects presses and releases there with an engine step
 * after each. Probes on the objects append what they hear to one shared list, which the tests
 * compare in order, so both the receiver and the sequence count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

// Lives at file scope and so outlasts the fixture object of a single test; SetUp has to empty it.
std::vector<std::string> events;

// Records "<object>.<event>:<pointer id>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Record("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Record("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Record("Click", e); }
    void OnPointerEnter(PointerEventData& e) override { Record("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Record("Exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Record("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Record("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Record("EndDrag", e); }

private:
    void Record(const char* what, const PointerEventData& e) {
        events.push_back(gameObject().name() + "." + what + ":" + std::to_string(e.pointerId));
    }
};

using V = std::vector<std::string>;

class PhysicsRaycasters : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    // Returns what was recorded and leaves the list empty, so an expectation covers just the
    // events since the last call.
    static std::vector<std::string> Take() { return std::exchange(events, {}); }
    // Press and release are handled in a step of their own, and at the same point, which makes a
    // click and not a drag.
    static void Tap(Vector2 at, int pointerId) {
        Input::InjectPointerDown(at, pointerId);
        Step();
        Input::InjectPointerUp(at, pointerId);
        Step();
    }
};

TEST_F(PhysicsRaycasters, PointerEventsReachTheNearestIslandBoxUnderATiltedCamera) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 10, -10});
    cam->transform().SetLocalEulerAngles({45, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    cam->AddComponent<PhysicsRaycaster>();

    GameObject* house = GameObject::Create("House");
    house->transform().SetPosition({2, 0, 1});
    house->AddComponent<BoxCollider>()->SetIsTrigger(true);
    house->AddComponent<PointerProbe>();
    // A shed right behind the house along the view: hidden by it.
    GameObject* shed = GameObject::Create("Shed");
    shed->transform().SetPosition({2, -1, 2});
    shed->AddComponent<BoxCollider>();
    shed->AddComponent<PointerProbe>();

    // Seen from the camera the house is 2 right, 10 below and 11 ahead. The shed is one further
    // down and one further ahead, which is the direction of a 45 degree tilt, so it lies almost
    // exactly behind.
    const Vector3 onScreen = camera->WorldToScreenPoint(house->transform().position());
    const Vector2 at{onScreen.x, onScreen.y};
    // The plain physics query has to find the house first; otherwise ASSERT ends the test before
    // any event is compared.
    const RaycastHit hit = Physics::Raycast(camera->ScreenPointToRay(at));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "House");

    Tap(at, 0);
    EXPECT_EQ(Take(), (V{"House.Enter:0", "House.Down:0", "House.Up:0", "House.Click:0", "House.Exit:0"}));

    // A drag with the second finger, starting on the house.
    Input::InjectPointerDown(at, 1);
    Step();
    Input::InjectPointerMove(at + Vector2{0, 200}, 1);
    Step();
    Input::InjectPointerUp(at + Vector2{0, 200}, 1);
    Step();
    // Leaving the house ends the hover but not the press: the drag events, Up and EndDrag still go
    // to the house. There is no Click, as the release is off it.
    EXPECT_EQ(Take(), (V{"House.Enter:1", "House.Down:1", "House.Exit:1", "House.BeginDrag:1", "House.Drag:1",
                         "House.Up:1", "House.EndDrag:1"}));

    // Without its box the house lets the pointer through to the shed; outside the camera's layers, nothing.
    house->GetComponent<BoxCollider>()->SetEnabled(false);
    Tap(at, 0);
    EXPECT_EQ(Take(), (V{"Shed.Enter:0", "Shed.Down:0", "Shed.Up:0", "Shed.Click:0", "Shed.Exit:0"}));
    // Clears bit 0, the layer of the shed, which is never given another one here.
    camera->SetCullingMask(~1);
    Tap(at, 0);
    EXPECT_EQ(Take(), V{});
}

TEST_F(PhysicsRaycasters, TapsReachObjectsWith2DCollidersUnderThePointer) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    cam->AddComponent<Physics2DRaycaster>();

    GameObject* bubble = GameObject::Create("Bubble");
    bubble->transform().SetPosition({1, 2, 0});
    bubble->AddComponent<CircleCollider2D>();
    bubble->AddComponent<PointerProbe>();
    GameObject* button = GameObject::Create("Button");
    button->transform().SetPosition({-2, -3, -1});
    button->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    button->AddComponent<PointerProbe>();
    // A backdrop behind the button: the button, nearer the camera, takes the tap.
    GameObject* backdrop = GameObject::Create("Backdrop");
    backdrop->transform().SetPosition({0, 0, 5});
    backdrop->AddComponent<BoxCollider2D>()->SetSize({20, 20});
    backdrop->AddComponent<PointerProbe>();

    auto screen = [&](Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return Vector2{p.x, p.y};
    };
    // 0.3 off the bubble's centre on both axes, about 0.42 away. The backdrop spans -10 to 10 on
    // both axes, so it lies behind this point too.
    Tap(screen({1.3f, 2.3f, 0}), 2);
    Tap(screen({-2.4f, -3.4f, 0}), 0);
    EXPECT_EQ(Take(),
              (V{"Bubble.Enter:2", "Bubble.Down:2", "Bubble.Up:2", "Bubble.Click:2", "Bubble.Exit:2",
                 "Button.Enter:0", "Button.Down:0", "Button.Up:0", "Button.Click:0", "Button.Exit:0"}));
    bubble->SetLayer(5);
    // With bit 5 cleared the bubble neither takes the tap nor blocks it, and the backdrop behind
    // gets it.
    camera->SetCullingMask(~(1 << 5));
    Tap(screen({1, 2, 0}), 0);
    EXPECT_EQ(Take(), (V{"Backdrop.Enter:0", "Backdrop.Down:0", "Backdrop.Up:0", "Backdrop.Click:0",
                         "Backdrop.Exit:0"}));
}

}  // namespace
