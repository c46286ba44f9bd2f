/*
 * Drives the engine's input through injected events and checks what the polling calls report frame
 * by frame. Each test queues keys, pointer events or scrolls, runs Step() for one frame and then
 * reads the getters. Where a Step() stands between an injection and an expectation therefore
 * matters: moving one changes what the test proves. The fixture is the shared EngineTest under
 * another name, and it also supplies the log that two of the tests search.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

using InputTest = TestSupport::EngineTest;

TEST_F(InputTest, KeyGoesDownOnlyOnTheFrameAfterInjection) {
    Step();
    Input::InjectKeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    Step();
    // GetKeyDown is true for a single frame, while GetKey stays true until a release has gone
    // through a step.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // A press is down and up within one frame.
    Input::InjectKeyPress(KeyCode::KeypadEnter);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::KeypadEnter));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::KeypadEnter));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::KeypadEnter));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::KeypadEnter));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesOnePerFrame) {
    Input::InjectPointerDown({100, 200}, 3);
    Input::InjectPointerMove({110, 230}, 3);
    Input::InjectPointerMove({120, 260}, 3);
    Input::InjectPointerUp({120, 260}, 3);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    // The one touch also acts as mouse button 0, although its finger id is 3.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));

    // What follows the press waits for the next frame: the moves add up and the release comes with them.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 260}));
    // The delta covers both queued moves: from (100, 200) to (120, 260) is (20, 60), not just the
    // last (10, 30).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 60}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{120, 260}));

    // An ended touch is gone one frame later, but the mouse position keeps its last value.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{120, 260}));
}

TEST_F(InputTest, HeldTouchIsStationaryUntilItMoves) {
    Input::InjectPointerDown({10, 10}, 0);
    Input::InjectPointerDown({50, 50}, 1);
    Step();
    // The first step reports both touches as begun; this second one, with no new events, makes
    // them stationary.
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectPointerMove({60, 55}, 1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[1].deltaPosition, (Vector2{10, 5}));
}

TEST_F(InputTest, BadIndexAndStrayEventsAreHarmless) {
    // Finger 7 was never pressed, so neither its move nor its release may create a touch.
    Input::InjectPointerMove({1, 1}, 7);
    Input::InjectPointerUp({1, 1}, 7);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touches at all, index 2 yields a touch whose finger id is 0 and a log line.
    EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
    EXPECT_TRUE(log->ContainsSubstring("index 2 is out of range"));

    Input::InjectKeyDown(KeyCode::Space);
    Input::InjectPointerDown({5, 5});
    // The step makes the key and the touch current, so that Reset() has held state to clear.
    Step();
    Engine::Application::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheWheelAxisAddsUpTheFramesTurnsAndOtherAxesReadZero) {
    Input::InjectScroll(0.5f);
    Input::InjectScroll(1);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    Step();
    // 0.5 + 1 = 1.5 is exact in a float, so plain equality holds here.
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.5f);
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_TRUE(log->Contains("Input.GetAxis: there is no axis named Horizontal"));
}

TEST_F(InputTest, TheTouchFlagIsOffInAFreshEngineAndHoldsOnceSet) {
    EXPECT_FALSE(Input::touchSupported());
    Input::SetTouchSupported(true);
    Step();
    EXPECT_TRUE(Input::touchSupported());
}

}  // namespace
