/*
 * Checks the camera's conversions between world and screen, the choice of the main camera, and
 * whether a renderer counts as visible. Cameras are built by one helper and queried directly,
 * without stepping frames, so each change to a camera, transform or screen has to take effect on
 * the next query. Screen points carry pixels in x and y and the distance along the view direction
 * in z.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using CameraTest = TestSupport::EngineTest;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The camera object is left untagged, so it does not become the main camera until a test tags it.
Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalEulerAngles(euler);
    return go->AddComponent<Camera>();
}

TEST_F(CameraTest, OrthographicViewMapsWorldToScreenPixels) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10});  // 1080x1920: 5 units up, 2.8125 to the side
    // The height of 10 units fills 1920 pixels, 192 per unit, around the centre at 540, 960. So x
    // 2.8125 adds 540 pixels and y -2.5 takes away 480. Depth counts from the camera at z -10,
    // which makes z 3 a depth of 13.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    ExpectNear(camera->WorldToScreenPoint({2.8125f, 5, 3}), {1080, 1920, 13});
    ExpectNear(camera->WorldToScreenPoint({-2.8125f, -2.5f, 0}), {0, 480, 10});

    camera->SetAspect(1);
    camera->SetOrthographicSize(10);
    ExpectNear(camera->WorldToScreenPoint({10, 0, 0}), {1080, 960, 10});
    // After the reset the aspect follows the screen again: 1000 / 1000 = 1.
    camera->ResetAspect();
    Screen::SetResolution(1000, 1000);
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
}

TEST_F(CameraTest, WorldAndScreenRoundTripUnderATiltedCamera) {
    Camera* camera = MakeCamera("Island", {3, 12, -8}, {40, 30, 0});
    camera->SetOrthographicSize(7);
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{5, -1, 2}, Vector3{-4, 3, 9}}) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(camera->ScreenToWorldPoint(screen), world);

        // The ray through the point's pixel starts on the near plane and passes through the point.
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        ExpectNear(ray.direction, camera->transform().TransformDirection(Vector3::forward()).Normalized());
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane(), 1e-3f);
        // The screen depth counts from the camera but the ray starts on the near plane, so the
        // near distance is taken off.
        ExpectNear(ray.GetPoint(screen.z - camera->nearClipPlane()), world);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    MakeCamera("Untagged", {});
    Camera* first = MakeCamera("First", {});
    Camera* second = MakeCamera("Second", {});
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject().SetTag("MainCamera");
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // A camera on an inactive object is skipped just like a disabled one.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ARendererIsVisibleWhileAnEnabledCameraOfItsLayerHoldsItInView) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10});
    camera->SetAspect(1);  // 5 units each way
    GameObject* thing = GameObject::Create("Thing");
    auto* sprite = thing->AddComponent<SpriteRenderer>();
    struct Case {
        Vector3 position;
        bool visible;
    };
    // The sprite's size counts, not just its centre: at 5.4 it still reaches into the 5 unit
    // half-width, at 5.6 below it does not. The next two cases lie behind the camera at z -10 and
    // too far in front of it.
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{5.4f, 0, 0}, true}, Case{{0, -5.6f, 0}, false},
                          Case{{0, 0, -11}, false}, Case{{0, 0, 1000}, false}, Case{{20, 0, 0}, false}}) {
        thing->transform().SetPosition(c.position);
        EXPECT_EQ(sprite->isVisible(), c.visible)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
    thing->transform().SetPosition({0, 0, 0});
    // Four times the size brings the edge back into view at x 6.5, further out than the hidden
    // case above.
    thing->transform().SetLocalScale({4, 4, 1});
    thing->transform().SetPosition({6.5f, 0, 0});
    EXPECT_TRUE(sprite->isVisible()) << "its edge is in view";

    thing->transform().SetPosition({0, 0, 0});
    thing->SetLayer(3);
    // This clears the bit of layer 3 and leaves the others set; -1 below sets all bits again.
    camera->SetCullingMask(~(1 << 3));
    EXPECT_FALSE(sprite->isVisible());
    camera->SetCullingMask(-1);
    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->isVisible());
    sprite->SetEnabled(true);
    camera->SetEnabled(false);
    EXPECT_FALSE(sprite->isVisible());
    camera->SetEnabled(true);
    EXPECT_TRUE(sprite->isVisible());
    // The immediate form is needed because visibility is checked right away, with no frame end to
    // carry out a deferred destroy.
    DestroyImmediate(&camera->gameObject());
    EXPECT_FALSE(sprite->isVisible());
}

}  // namespace
