/*
 * Plays pointer, wheel and code input against the island camera and checks where it goes and how
 * large its view is. SetUp builds a screen, HUD and camera with round numbers, so that pixels
 * convert to world units by hand: at size 5 the 1000 pixels of height show 10 units. Input is
 * injected first and takes effect when Frames runs, which is why each press, move and release has
 * a frame after it. GetPosition tells the target of the camera and Position where it actually
 * stands, and the two differ while it is easing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "island/CameraController.h"
#include "island/KeyboardInputController.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// One frame is one fixed step, so the keyboard controller and the fixed-step clamp run every frame.
constexpr float kDt = 0.02f;

// Input injected since the last call is handled in the first of these frames.
void Frames(int count = 1) {
    TestSupport::Step(kDt, count);
}

// A 1000 x 1000 screen (100 pixels are one world unit at size 5) with a HUD band along the bottom
// (y < 200) and a button at the top centre (400..600, 800..1000); the camera at (0, 0, -10) looking along +z,
// size 5, limits (-15..15) at that size, a tolerance of 2 and easing fast enough to arrive in one frame.
class CameraControllerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 1000);
        Input::SetTouchSupported(true);
        GameObject* canvas = GameObject::Create("HUD");
        canvas->transform().MakeRect();
        canvas->AddComponent<UI::Canvas>();
        canvas->AddComponent<UI::GraphicRaycaster>();
        // Positions count from the centre of the canvas: a centre at y -400 and a height of 200
        // cover the pixels 0 to 200 from the bottom.
        AddPanel(*canvas, "Bottom", {0, -400}, {1000, 200});
        AddPanel(*canvas, "Button", {0, 400}, {200, 200});

        GameObject* go = GameObject::Create("Main Camera");
        go->transform().SetPosition({0, 0, -10});
        go->AddComponent<Camera>();
        camera = go->AddComponent<CameraController>();
        input = go->AddComponent<KeyboardInputController>();
        camera->inputController = input;
        camera->speed = 1;
        // Easing covers speed times frame time of the remaining way: 1000 x 0.02 is 20, far more
        // than the whole way, so the camera arrives in one frame.
        camera->swipeLerp = camera->defaultLerpValue = camera->zoomLerpValue = 1000;
        camera->zoomSpeed = 0.5f;
        camera->initialOrthographicSize = camera->defaultOrthographicSize = 5;
        // The touch range of 2.5 to 9 is wider than the plain range of 3 to 8. A pinch may go as
        // far as the wider one and falls back to the plain one on release.
        camera->minOrthographicSize = 3;
        camera->maxOrthographicSize = 8;
        camera->minOrthographicSizeTouch = 2.5f;
        camera->maxOrthographicSizeTouch = 9;
        // The visible area spans -20 to 20. At size 5 on a square screen the view reaches 5 units
        // each way, which leaves -15 to 15 for the camera's centre.
        camera->cameraVisibleRect = {-20, -20, 40, 40};
        camera->maxToleranceForCameraMovement = 2;
        camera->epsilon = 0.01f;
        // Comes after the tuning above, so that the camera starts from these values.
        camera->Init();
        Frames();
    }

    static void AddPanel(GameObject& canvas, const char* name, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create(name, &canvas.transform());
        go->transform().SetAnchoredPosition(position);
        go->transform().SetSizeDelta(size);
        go->AddComponent<UI::Image>();
    }

    Vector2 Position() const { return Vector2(camera->transform().position()); }
    float Size() const { return camera->MainCamera()->orthographicSize(); }

    // Two fingers down at a and b, then moved apart to distance `to` around the same midpoint.
    void Pinch(Vector2 a, Vector2 b, float to) {
        // Both fingers need a frame of their own before they move, so that the starting distance
        // is on record when the spread is applied.
        Input::InjectPointerDown(a, 0);
        Input::InjectPointerDown(b, 1);
        Frames();
        const Vector2 mid = (a + b) * 0.5f;
        // Keeps the direction from a to b, so the two points must differ.
        const Vector2 half = (b - a).Normalized() * (to * 0.5f);
        Input::InjectPointerMove(mid - half, 0);
        Input::InjectPointerMove(mid + half, 1);
        Frames();
    }
    void Release(int fingers) {
        // Lifts each finger where it is now, so the release adds no movement. Fingers must be
        // numbered from 0 without gaps.
        for (int f = 0; f < fingers; ++f) Input::InjectPointerUp(Input::touches()[f].position, f);
        Frames();
    }

    CameraController* camera = nullptr;
    KeyboardInputController* input = nullptr;
};

TEST_F(CameraControllerTest, ADragPastTheLimitsStopsInTheBandAndEasesBackOnRelease) {
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "finger" : "mouse");
        Input::SetTouchSupported(touch);
        // Brings the camera back from the right edge, where the finger pass left it, before the
        // mouse pass begins.
        camera->MoveCameraToPosition({0, 0});
        Frames();
        Input::InjectPointerDown({500, 500});
        Frames();
        Input::InjectPointerMove({500 - 2000, 500});  // 20 units: the camera would go to x = 20
        Frames();
        EXPECT_FLOAT_EQ(camera->GetPosition().x, 17);  // limit 15 plus the tolerance
        EXPECT_NEAR(Position().x, 17, 0.01f);
        Input::InjectPointerUp({500 - 2000, 500});
        Frames(3);  // the finger's last frame, the frame without it, then the fixed-step clamp
        EXPECT_FLOAT_EQ(camera->GetPosition().x, 15);
        EXPECT_NEAR(Position().x, 15, 0.01f);
    }
}

TEST_F(CameraControllerTest, ThreeFingersEndDragAndPinchAndTheLastFingerDragsOnWithoutAJump) {
    Input::InjectPointerDown({500, 500}, 0);
    Input::InjectPointerDown({600, 500}, 1);
    Frames();
    Input::InjectPointerDown({300, 300}, 2);
    // The first two fingers go from 100 to 600 pixels apart and their midpoint shifts from 550 to
    // 600, so a pinch still running would show in both size and position.
    Input::InjectPointerMove({300, 500}, 0);  // would pan and zoom were the pinch still on
    Input::InjectPointerMove({900, 500}, 1);
    Frames();
    EXPECT_NEAR(Size(), 5, 1e-4f);
    EXPECT_NEAR(Position().x, 0, 1e-4f);
    Input::InjectPointerUp({900, 500}, 1);
    Input::InjectPointerUp({300, 300}, 2);
    Frames(2);
    EXPECT_NEAR(Position().x, 0, 1e-4f);  // the drag starts where finger 0 is now
    // 100 pixels to the left from the finger's place at x 300 move the camera 1 unit to the right.
    // Measured from where the finger first went down, at 500, it would be 3.
    Input::InjectPointerMove({200, 500}, 0);
    Frames();
    EXPECT_NEAR(Position().x, 1, 0.01f);
}

TEST_F(CameraControllerTest, ATouchFromTheHudPansOnlyFromWhereItLeftTheHud) {
    Input::InjectPointerDown({500, 100});
    Frames();
    Input::InjectPointerMove({500, 150});
    Frames();
    EXPECT_NEAR(Position().y, 0, 1e-4f);
    Input::InjectPointerMove({500, 300});  // off the HUD: the drag starts here
    Frames();
    EXPECT_NEAR(Position().y, 0, 1e-4f);
    // 100 pixels up from where the drag began move the camera down 1 unit, because the island
    // follows the finger. The 200 pixels before that, up to y 300, do not count.
    Input::InjectPointerMove({500, 400});
    Frames();
    EXPECT_NEAR(Position().y, -1, 0.01f);
}

TEST_F(CameraControllerTest, APinchZoomsUnlessBothFingersStartOverTheUi) {
    struct Case {
        const char* what;
        Vector2 a, b;
        float to;
        float size;
    };
    // Doubling the distance halves size 5 to 2.5, which is also the touch minimum. The last case
    // spreads by a tenth only, from 160 to 176 pixels, so that both fingers stay on the button,
    // which is 200 wide.
    const Case cases[] = {
        {"both on the island", {400, 500}, {600, 500}, 400, 2.5f},
        {"one on the button", {500, 900}, {500, 500}, 800, 2.5f},
        {"both on the button", {420, 900}, {580, 900}, 160 * 1.1f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->ZoomCameraImmediately(1);
        Pinch(c.a, c.b, c.to);
        EXPECT_NEAR(Size(), c.size, 1e-3f);
        Release(2);
    }
}

TEST_F(CameraControllerTest, APinchKeepsTheWorldPointUnderTheFingers) {
    const Vector2 a{600, 600}, b{800, 600};
    // Pixel (700, 600) is 200 right and 100 above the centre, world point (2, 1). At size 2.5 a
    // unit is 200 pixels, so the camera has to move to (1, 0.5) to keep that point under the
    // fingers.
    const Vector3 world = camera->MainCamera()->ScreenToWorldPoint({700, 600, 0});
    Pinch(a, b, 400);
    Frames();
    const Vector3 screen = camera->MainCamera()->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 700, 0.5f);
    EXPECT_NEAR(screen.y, 600, 0.5f);
}

TEST_F(CameraControllerTest, APinchReleasedOutOfRangeEasesBackIntoTheRange) {
    struct Case {
        const char* what;
        float from, to;
        float pinched, settled;
    };
    // Spreading from 100 to 1000 pixels asks for size 0.5 and stops at 2.5; closing from 400 to
    // 100 asks for 20 and stops at 9. After the release the size settles at the plain limits 3 and
    // 8.
    const Case cases[] = {
        {"in below the minimum", 100, 1000, 2.5f, 3},
        {"out above the maximum", 400, 100, 9, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->ZoomCameraImmediately(1);
        Pinch({500 - c.from / 2, 500}, {500 + c.from / 2, 500}, c.to);
        EXPECT_NEAR(Size(), c.pinched, 1e-3f);
        Release(2);
        Frames();
        EXPECT_NEAR(Size(), c.settled, 1e-3f);
    }
}

TEST_F(CameraControllerTest, TheWheelZoomsOnlyOffTheUi) {
    Input::SetTouchSupported(false);
    struct Case {
        const char* what;
        Vector2 at;
        float wheel;
        float size;
    };
    // A wheel step changes the size by zoomSpeed, 0.5, and turning it up enlarges the view.
    const Case cases[] = {
        {"up over the island", {500, 500}, 1, 5.5f},
        {"down over the island", {500, 500}, -1, 4.5f},
        {"up over the HUD", {500, 100}, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->ZoomCameraImmediately(1);
        Input::InjectPointerDown(c.at);  // a click puts the pointer there
        Input::InjectPointerUp(c.at);
        Frames(2);
        Input::InjectScroll(c.wheel);
        Frames();
        EXPECT_NEAR(Size(), c.size, 1e-3f);
        // The zoom flags last for the frame of the wheel step and must be down again one frame
        // later, or the zoom would run on.
        Frames();
        EXPECT_FALSE(input->ZoomIn || input->ZoomOut);
    }
}

TEST_F(CameraControllerTest, FreezesHoldBackInputButNotCodeMoves) {
    for (const bool byCutscene : {false, true}) {
        SCOPED_TRACE(byCutscene ? "cut-scene" : "window");
        camera->MoveCameraToPosition({0, 0});
        camera->ZoomCameraImmediately(1);
        Frames();
        // The two freezes are separate, one set by a call and one by a field; each has to hold
        // back input on its own. The cast to void gives both branches of the conditional the same
        // type.
        byCutscene ? void(camera->isFreezedByCutscene = true) : camera->SetIsFreezed(true);
        Input::InjectPointerDown({500, 500});
        Frames();
        Input::InjectPointerMove({300, 500});
        Frames();
        EXPECT_NEAR(Position().x, 0, 1e-4f);
        Input::InjectPointerUp({300, 500});
        camera->MoveCameraByTargetPosition({4, 3, 0}, 1000);
        // Factor 2 asks for size 2.5, which the plain minimum raises to 3. Code moves keep to the
        // plain range, not the touch range.
        camera->ZoomCamera(2);
        Frames();
        EXPECT_NEAR(Position().x, 4, 0.01f);
        EXPECT_NEAR(Size(), 3, 1e-3f);
        camera->SetIsFreezed(false);
        camera->isFreezedByCutscene = false;
    }
}

TEST_F(CameraControllerTest, ZoomFactorsGiveTheirSizeWithinTheRange) {
    struct Case {
        float minimum, maximum, factor, size;
    };
    // The size is the default 5 divided by the factor: 5 / 0.8 is 6.25, and 5 / 2 is 2.5, raised
    // to 3. Factor 0 gives the maximum. With the range 6 to 4, 2.5 lies below the minimum and
    // gives 6, while 6.25 lies above it and gives 4.
    const Case cases[] = {
        {3, 8, 1, 5},    {3, 8, 0, 8}, {3, 8, 0.8f, 6.25f},
        {3, 8, 2, 3},    {6, 4, 2, 6},  // a minimum above the maximum: below it the minimum, else the maximum
        {6, 4, 0.8f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + " in " + std::to_string(c.minimum) + ".." +
                     std::to_string(c.maximum));
        camera->minOrthographicSize = c.minimum;
        camera->maxOrthographicSize = c.maximum;
        camera->ZoomCamera(c.factor);
        Frames();
        EXPECT_NEAR(Size(), c.size, 1e-3f);
        camera->ZoomCameraImmediately(1 / 1.1f);
        // The factor 1 / 1.1 asks for 5.5, inside 3 to 8 but below the minimum of 6 in the
        // reversed range.
        EXPECT_NEAR(Size(), c.minimum > c.maximum ? c.minimum : 5.5f, 1e-3f);
    }
}

TEST_F(CameraControllerTest, GetPositionIsTheTargetWhileEasingAndRestingFramesRaiseTheCallbacks) {
    int calls = 0;
    camera->OnMovingToTargetComplete += [&] { ++calls; };
    camera->MoveCameraToPosition({10, 0}, 1);
    Frames();
    EXPECT_EQ(camera->GetPosition(), Vector2(10, 0));
    // At speed 1 a frame covers 0.02 of the way: 0.2 of 10 units, leaving 9.8.
    EXPECT_NEAR(Position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(camera->GetDistanceToTargetPosition(), 9.8f, 1e-4f);
    EXPECT_EQ(calls, 0);
    camera->MoveCameraToPosition({10, 0}, 1000);
    Frames(4);
    EXPECT_EQ(calls, 3);  // one frame to arrive, then every resting frame
}

TEST_F(CameraControllerTest, FollowRoutinesTrackTheTransformAndEachRaisesOnceWhenFollowingEnds) {
    GameObject* hero = GameObject::Create("Hero");
    hero->transform().SetPosition({2, 1, 0});
    int calls = 0;
    camera->OnMovingToTargetComplete += [&] { ++calls; };
    camera->SetTargetTransform(hero->transform(), 1000);
    // About 1.53, so with the hero at y 1 the camera aims at about 2.53, above the transform
    // itself.
    const float lift = 5 * 0.5f / 9 + 1.25f;
    EXPECT_NEAR(camera->GetPosition().y, 1 + lift, 1e-4f);  // the first pass runs at once
    // A second call does not replace the first: both routines now follow the hero, and each
    // reports its own end below.
    camera->SetTargetTransform(hero->transform(), 1000);
    hero->transform().SetPosition({5, 1, 0});
    Frames(2);
    EXPECT_NEAR(camera->GetPosition().x, 5, 1e-4f);
    // Cleared because the resting frames so far have raised the callback too.
    calls = 0;
    DestroyImmediate(hero);
    Frames();
    EXPECT_NEAR(camera->GetPosition().x, 5, 1e-4f);  // a lost transform keeps the last target
    EXPECT_EQ(calls, 1);                             // resting, not yet the routines
    calls = 0;
    camera->ResetTargetTransform();
    Frames();
    EXPECT_EQ(calls, 3);  // two routines ending and one resting frame
}

TEST_F(CameraControllerTest, APointBehindTheCameraPlaneIsLoggedAndChangesNothing) {
    camera->MoveCameraToPosition({3, 0});
    // The camera is at z -10 looking along +z, so a point at z -20 lies 10 units behind it. The
    // target must stay at (3, 0) from the call before.
    camera->MoveCameraByTargetPosition({1, 1, -20}, 1000);
    EXPECT_TRUE(log->Contains("Wrong targetPosition"));
    EXPECT_EQ(camera->GetPosition(), Vector2(3, 0));
    camera->SetCamPositionDirect(GameObject::Create("Ahead")->transform());
    EXPECT_EQ(Position(), Vector2(0, 0));
}

TEST_F(CameraControllerTest, ATiltedCameraCentresTheProjectedPoint) {
    camera->transform().SetEulerAngles({-30, 0, 0});
    // Run again after the camera has been turned, before it is asked to centre a point.
    camera->Init();
    // The camera must stand off from the point in y: over 10 units of depth a tilt of 30 degrees
    // shifts the view by 10 x tan 30, about 5.77 units. It moves in x and y only, so z stays at
    // -10.
    camera->MoveCameraByTargetPosition({2, 3, 0}, 1000);
    Frames();
    const Vector3 screen = camera->MainCamera()->WorldToScreenPoint({2, 3, 0});
    EXPECT_NEAR(screen.x, 500, 0.5f);
    EXPECT_NEAR(screen.y, 500, 0.5f);
    EXPECT_NEAR(camera->transform().position().z, -10, 1e-4f);
}

TEST_F(CameraControllerTest, ATemplateSetsTheTuningAndTheInputController) {
    // Both types must be known before the template is instantiated, since it names them in text.
    ComponentTypes::Register<CameraController>();
    ComponentTypes::Register<KeyboardInputController>();
    std::string error;
    const auto prefab = Prefab::Read(R"({"name": "Camera", "components": [
        {"$type": "CameraController", "speed": 2, "maxOrthographicSizeTouch": 12,
         "cameraVisibleRect": {"x": -30, "y": -10, "width": 60, "height": 25},
         "inputController": {"$ref": "Input"}}],
        "children": [{"name": "Input", "components": [{"$type": "KeyboardInputController"}]}]})",
                                     error);
    ASSERT_NE(prefab, nullptr) << error;
    const auto* made = prefab->Instantiate()->GetComponent<CameraController>();
    EXPECT_EQ(made->speed, 2);
    EXPECT_EQ(made->maxOrthographicSizeTouch, 12);
    EXPECT_EQ(made->cameraVisibleRect, (UI::Rect{-30, -10, 60, 25}));
    // The reference names an object, and what arrives in the field is the controller component on
    // that child.
    EXPECT_EQ(made->inputController.Get(),
              made->transform().Find("Input")->gameObject().GetComponent<KeyboardInputController>());
}

}  // namespace
