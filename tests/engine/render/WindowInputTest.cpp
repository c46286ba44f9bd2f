/*
 * Feeds synthetic SDL events through WindowInput::Handle and checks what the engine's Input,
 * Screen, Application and text fields report, then checks separately how FixedStep turns elapsed
 * time into step counts. Pointer and key events are read back after a Step, while typed text and
 * the quit request are checked straight after Handle. The fixture's sizes make one window unit two
 * pixels, which the expected positions build on.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/render/FixedStep.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/InputField.h"
#include "support/EngineTest.h"
#include "support/SdlEvents.h"

using namespace Engine;
using TestSupport::Step;

namespace {

// A window of 100x200 of its own units drawn at 200x400 pixels.
class WindowInputTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input.SetSizes(100, 200, 200, 400);
    }

    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        input.Handle(TestSupport::MouseEvent(type, x, y, which, button));
    }
    // Unlike Mouse, which takes window units, x and y here are fractions of the window from 0 to
    // 1, with y running down.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        input.Handle(TestSupport::FingerEvent(type, finger, x, y));
    }
    void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        input.Handle(TestSupport::KeyEvent(type, key, repeat));
    }

    Render::WindowInput input;
};

TEST_F(WindowInputTest, TheWindowsPixelSizeIsTheScreen) {
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 400);
    // Zero and negative sizes both end up as 1, so a screen dimension can still be divided by.
    input.SetSizes(0, -5, 0, 0);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(WindowInputTest, TheLeftButtonIsAPointerInPixelsFromTheBottomLeft) {
    // x is 10 * 2 = 20, and y is flipped after scaling: 400 - 20 * 2 = 360.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{20, 360}));

    Mouse(SDL_MOUSEMOTION, 50, 150);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 100}));

    // No motion event precedes this release, so the new position has to come from the button event
    // itself. The ended touch stays readable for one step and is gone after the next.
    Mouse(SDL_MOUSEBUTTONUP, 50, 200);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 0}));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputTest, MovesWithoutAPressOtherButtonsAndMiceMadeFromTouchesAreNoPointers) {
    Mouse(SDL_MOUSEMOTION, 10, 10);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT);
    // SDL marks mouse events it makes from touches with this id; taking them too would count one
    // finger twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputTest, FingersArePointersOfTheLowestFreeIds) {
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    // The held mouse button has id 0, so this finger gets 1 whatever SDL calls it. Its position is
    // 0.5 * 200 = 100 and 400 - 0.25 * 400 = 300.
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{100, 300}));

    Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    Step();
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{100, 200}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    Step();
    // The mouse's id is free again: the next finger takes it.
    Finger(SDL_FINGERDOWN, 5, 0, 1);
    Finger(SDL_FINGERUP, 77, 1, 1);
    Finger(SDL_FINGERUP, 1234, 1, 1);  // never down: nothing
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Index and fingerId differ here: index 0 is the older finger with id 1, index 1 the new one
    // with the reused id 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{0, 0}));
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndRepeatsAreNoPresses) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Other presses follow this release within the same step, and the release must still be
    // reported.
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYDOWN, SDLK_a);  // no key of the engine's
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
}

TEST_F(WindowInputTest, TypedTextGoesToTheFocusedFieldOnly) {
    auto* focused = GameObject::Create("Name")->AddComponent<UI::InputField>();
    auto* other = GameObject::Create("Other")->AddComponent<UI::InputField>();
    focused->ActivateInputField();
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "Ré");
    input.Handle(e);
    EXPECT_EQ(focused->text(), "Ré");
    EXPECT_EQ(other->text(), "");
}

TEST_F(WindowInputTest, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    input.Handle(e);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(FixedStepTest, EachShownFrameRunsTheStepsItsTimeCovers) {
    // One object runs through all the cases, so their order matters. The first three leave 0.005,
    // 0.001 and 0.0005 s over. The stall drops whole steps but keeps that last fraction: 0.0005 +
    // 0.0094 stays below 0.01, and 0.0002 more makes 0.0101, one step.
    Render::FixedStep step(0.01f);
    struct Case {
        double seconds;
        int steps;
    };
    // Remainders carry over; a stall runs at most kMaxSteps and drops the rest; time never runs back.
    for (const Case c :
         {Case{0.005, 0}, Case{0.006, 1}, Case{0.0195, 2}, Case{1.0, Render::FixedStep::kMaxSteps},
          Case{0.0, 0}, Case{-3.0, 0}, Case{0.0094, 0}, Case{0.0002, 1}})
        EXPECT_EQ(step.Advance(c.seconds), c.steps) << "after " << c.seconds << " s";
}

}  // namespace
