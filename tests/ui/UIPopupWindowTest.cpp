/*
 * Tests how a popup reports its result to the code that opened it, and when a click on the
 * background may close a window. The popup tests open it with a recording callback, step frames
 * until it is open, close it in different ways and compare what was recorded. A result must arrive
 * once at most, before the close effect starts. The background test runs on a window that counts
 * its button closes, once for each window state.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/Windows.h"
#include "ui/UIBackgroundOutsideClose.h"
#include "ui/UIPopupWindow.h"

using State = UIBaseWindow::WindowState;
using TestSupport::MakeWindow;
using TestSupport::Step;

namespace {

struct Report {
    // One call of the callback as it arrived. The state is stored at that moment because it
    // changes as soon as the callback returns.
    PopupCallbackType type;
    std::string data;
    State stateWhenCalled;
};

class UIPopupWindowTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        popup = MakeWindow<UIPopupWindow>("Popup", true);
    }
    // Opens the popup with a callback that records what it receives.
    void OpenWithRecorder() {
        popup->OpenPopup([this](PopupCallbackParameters result) {
            const std::string* text = std::any_cast<std::string>(&result.CustomData);
            reports.push_back({result.CallbackType, text ? *text : "<none>", popup->CurrentState});
        });
        Step(0.1f, 10);
    }

    UIPopupWindow* popup = nullptr;
    std::vector<Report> reports;
};

TEST_F(UIPopupWindowTest, TheResultReachesTheOpenerOnceBeforeTheCloseEffect) {
    OpenWithRecorder();
    ASSERT_TRUE(popup->IsWindowCompletelyOpen());

    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, std::string("typed name")});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, PopupCallbackType::Accepted);
    EXPECT_EQ(reports[0].data, "typed name");
    EXPECT_EQ(reports[0].stateWhenCalled, State::Open);
    EXPECT_EQ(popup->CurrentState, State::CloseAnimation);

    // The popup is already closing, so this second result must be dropped and the count stays at
    // one.
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
    Step(0.1f, 10);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
}

TEST_F(UIPopupWindowTest, AnOpenerMayDestroyThePopupOutrightFromItsResult) {
    int calls = 0;
    popup->OpenPopup([this, &calls](PopupCallbackParameters) {
        ++calls;
        // The popup is destroyed while its own CloseWindow is still running. After the callback
        // nothing may touch the popup again, and the extra frames give leftover work a chance to
        // show itself.
        Engine::DestroyImmediate(&popup->gameObject());
    });
    Step(0.1f, 10);
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
    Step(0.1f, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIPopupWindowTest, TheBackKeyReportsDeniedWithoutData) {
    OpenWithRecorder();
    // The back key closes with a result too, so the opener hears of it, unlike with a plain close.
    popup->TryCloseWindowByEscapeButton();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, PopupCallbackType::Denied);
    EXPECT_EQ(reports[0].data, "<none>");
}

TEST_F(UIPopupWindowTest, APlainCloseDropsTheCallbackUnheard) {
    OpenWithRecorder();
    // A plain close forgets the recorder. The reopening and the close with a result show that it
    // was not kept for later.
    popup->CloseWindow();
    Step(0.1f, 10);
    popup->OpenWindow();  // opened without a callback
    Step(0.1f, 10);
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
    EXPECT_TRUE(reports.empty());
}

TEST_F(UIPopupWindowTest, ANewOpenerReplacesTheEarlierOne) {
    int first = 0;
    // This opener is replaced before any result comes, so only the recorder may be called.
    popup->OpenPopup([&first](PopupCallbackParameters) { ++first; });
    OpenWithRecorder();
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(reports.size(), 1u);
}

// Counts the closes asked for by the window's own close control.
class ButtonClosedWindow : public UIBaseWindow {
public:
    // Counts without closing, so the window keeps its state and the plain background click can be
    // tried on it next.
    void CloseWindowByButton() override { ++buttonCloses; }
    int buttonCloses = 0;
};

TEST_F(UIPopupWindowTest, TheBackgroundClosesOnlyACompletelyOpenWindow) {
    struct Case {
        const char* name;
        // With 0 the window is caught at the very start of its open effect. Ten frames of 0.1 s
        // let the effect finish.
        int openSteps;  // frames after the open; -1 for a window never opened
        bool closeFirst;
        bool closes;
    };
    const Case cases[] = {
        {"closed", -1, false, false},
        {"opening", 0, false, false},
        {"open", 10, false, true},
        {"closing", 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = MakeWindow<ButtonClosedWindow>("Window", true);
        auto* background = window->gameObject().AddComponent<UIBackgroundOutsideClose>();
        background->_window = window;
        if (c.openSteps >= 0) {
            window->OpenWindow();
            Step(0.1f, c.openSteps);
        }
        if (c.closeFirst) window->CloseWindow();
        // Taken before both clicks. A window that is not completely open must still be in this
        // state after them.
        const State before = window->CurrentState;

        background->ClickForCloseByButton();
        EXPECT_EQ(window->buttonCloses, c.closes ? 1 : 0);
        background->ClickForClose();
        EXPECT_EQ(window->CurrentState, c.closes ? State::CloseAnimation : before);
        Engine::DestroyImmediate(&window->gameObject());
    }
}

}  // namespace
