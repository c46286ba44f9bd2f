/*
 * Tests the base window as a machine of four states (Closed, OpenAnimation, Open, CloseAnimation)
 * driven by open and close requests. A table covers each request in each state of an animated
 * window; further tests cover windows without animation, the state before Init, the camera's
 * freeze flag and the back key. Windows come from MakeWindow, whose last argument turns the
 * animation on. Time passes only through Step, so a state can be checked right after a request and
 * again once its effect has ended.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "island/CameraController.h"
#include "support/EngineTest.h"
#include "support/Windows.h"
#include "ui/UIBaseWindow.h"

using State = UIBaseWindow::WindowState;
using TestSupport::MakeWindow;
using TestSupport::Step;

namespace {

constexpr float kFrame = 0.1f;

class UIBaseWindowTest : public TestSupport::EngineTest {
protected:
    // Steps long enough for any effect of these tests to end.
    static void Settle() { Step(kFrame, 20); }

    // An animated window brought into `state`; `pending` counts the calls of the callback of the request
    // that led there (none for Closed and Open).
    UIBaseWindow* WindowIn(State state, int& pending) {
        // MakeWindow hands the window over closed, so that state needs no request.
        UIBaseWindow* window = MakeWindow<UIBaseWindow>("Window", true);
        const auto count = [&pending] { ++pending; };
        if (state == State::Closed) return window;
        // No step is taken after the request, so the effect is still playing when the window is
        // returned.
        if (state == State::OpenAnimation) {
            window->OpenWindow(count);
            return window;
        }
        // Opened without the callback and settled first, so that pending counts the close request
        // alone.
        window->OpenWindow();
        Settle();
        if (state == State::CloseAnimation) window->CloseWindow(count);
        return window;
    }
};

TEST_F(UIBaseWindowTest, EveryRequestInEveryStateOfAnAnimatedWindow) {
    struct Case {
        State from;
        bool open;
        State right;       // state right after the request
        bool logged;       // "Close while opening!!!"
        bool newRuns;      // the request's own callback runs once its effect ends
        bool pendingRuns;  // the callback of the effect that was playing still runs
        State settled;
    };
    // Four states times two requests. A request in the direction of the running effect leaves that
    // effect and its callback alone and drops its own callback. A request against it starts the
    // opposite effect and drops the old callback. A request for a state already reached does
    // nothing. For example, closing while opening logs the message and runs just the new callback.
    const Case cases[] = {
        {State::Closed, true, State::OpenAnimation, false, true, false, State::Open},
        {State::OpenAnimation, true, State::OpenAnimation, false, false, true, State::Open},
        {State::Open, true, State::Open, false, false, false, State::Open},
        {State::CloseAnimation, true, State::OpenAnimation, false, true, false, State::Open},
        {State::Closed, false, State::Closed, false, false, false, State::Closed},
        {State::OpenAnimation, false, State::CloseAnimation, true, true, false, State::Closed},
        {State::Open, false, State::CloseAnimation, false, true, false, State::Closed},
        {State::CloseAnimation, false, State::CloseAnimation, false, false, true, State::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << static_cast<int>(c.from) << (c.open ? " open" : " close"));
        int pending = 0, fresh = 0;
        UIBaseWindow* window = WindowIn(c.from, pending);
        ASSERT_EQ(window->CurrentState, c.from);
        // Clears what bringing the window into its state may have logged, so the check below sees
        // this request only.
        log->Clear();

        const auto count = [&fresh] { ++fresh; };
        if (c.open)
            window->OpenWindow(count);
        else
            window->CloseWindow(count);
        EXPECT_EQ(window->CurrentState, c.right);
        // Alpha does not follow the animation: it is 1 as soon as opening starts and stays 1 while
        // closing, until the window is Closed.
        EXPECT_EQ(window->group->alpha(), c.right == State::Closed ? 0.0f : 1.0f);
        // Callbacks wait for the end of the effect; none runs inside the request itself.
        EXPECT_EQ(fresh, 0);

        Settle();
        EXPECT_EQ(log->Contains("Close while opening!!!"), c.logged);
        EXPECT_EQ(fresh, c.newRuns ? 1 : 0);
        EXPECT_EQ(pending, c.pendingRuns ? 1 : 0);
        EXPECT_EQ(window->CurrentState, c.settled);
        EXPECT_EQ(window->group->alpha(), c.settled == State::Open ? 1.0f : 0.0f);
        EXPECT_EQ(window->group->blocksRaycasts(), c.settled == State::Open);
        // The callbacks refer to the counters of this round, so the window must not live on into
        // the next one.
        Engine::DestroyImmediate(&window->gameObject());
    }
}

TEST_F(UIBaseWindowTest, CloseWhileOpeningIsLoggedAsInformation) {
    UIBaseWindow* window = MakeWindow<UIBaseWindow>("Window", true);
    window->OpenWindow();
    window->CloseWindow();
    // Exactly one entry: the opening itself logs nothing. Fatal, because the entry is read next.
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].type, Engine::LogType::Log);
    EXPECT_EQ(log->Entries()[0].message, "Close while opening!!!");
}

TEST_F(UIBaseWindowTest, AWindowWithoutAnimationChangesStateAtOnceAndDropsCallbacks) {
    UIBaseWindow* window = MakeWindow<UIBaseWindow>("Window", false);
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    // The second round shows that a window once closed can be opened and closed again in the same
    // way.
    for (int round = 0; round < 2; ++round) {
        window->OpenWindow(count);
        EXPECT_EQ(window->CurrentState, State::Open);
        EXPECT_TRUE(window->IsWindowCompletelyOpen());
        EXPECT_EQ(window->group->alpha(), 1.0f);
        EXPECT_TRUE(window->group->blocksRaycasts());
        window->OpenWindow(count);  // again: stays open
        EXPECT_EQ(window->CurrentState, State::Open);

        window->CloseWindow(count);
        EXPECT_TRUE(window->IsWindowCompletelyClosed());
        EXPECT_FALSE(window->IsWindowVisible());
        EXPECT_EQ(window->group->alpha(), 0.0f);
        EXPECT_FALSE(window->group->blocksRaycasts());
        // Gives a callback that was merely postponed time to run, so that the zero at the end
        // means dropped and not late.
        Step(kFrame, 3);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(UIBaseWindowTest, ANewWindowIsOpenUntilInitHidesIt) {
    // Put together by hand, because a window from MakeWindow is already closed and would not show
    // the state before Init.
    auto* object = Engine::GameObject::Create("Window");
    auto* window = object->AddComponent<UIBaseWindow>();
    TestSupport::DressWindow(*object, *window, true);
    EXPECT_EQ(window->CurrentState, State::Open);
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(window->group->alpha(), 1.0f);

    window->Init();
    EXPECT_EQ(window->CurrentState, State::Closed);
    EXPECT_EQ(window->group->alpha(), 0.0f);
    EXPECT_FALSE(window->group->blocksRaycasts());
}

// The camera keeps a single flag and not a count of open windows, so the last request decides.
// Closing the second window frees the camera although the first is still opening. Requests that
// leave a window's state alone set the flag too, as the last two show.
TEST_F(UIBaseWindowTest, OpeningAndClosingSetTheOneCameraFreezeFlag) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<CameraController>();
    camera->Init();
    UIBaseWindow* first = MakeWindow<UIBaseWindow>("First", true);
    UIBaseWindow* second = MakeWindow<UIBaseWindow>("Second", false);

    first->OpenWindow();
    // Passing a callback here and leaving it out elsewhere covers both ways of calling.
    second->OpenWindow([] {});
    EXPECT_TRUE(camera->IsFreezed());
    second->CloseWindow();  // the first is still opening
    EXPECT_FALSE(camera->IsFreezed());
    first->OpenWindow();  // already opening: only the flag changes
    EXPECT_TRUE(camera->IsFreezed());
    EXPECT_EQ(first->CurrentState, State::OpenAnimation);
    second->CloseWindow([] {});  // closed already
    EXPECT_FALSE(camera->IsFreezed());
}

TEST_F(UIBaseWindowTest, TheBackKeyClosesTheWindow) {
    // Without animation the close is complete as soon as the key is handled, so no step is needed
    // before the check.
    UIBaseWindow* window = MakeWindow<UIBaseWindow>("Window", false);
    window->OpenWindow();
    window->TryCloseWindowByEscapeButton();
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
}

}  // namespace
