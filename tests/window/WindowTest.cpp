#include <gtest/gtest.h>

#include <memory>

#include "app/StandIns.h"
#include "economy/UIRunesPopup.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/render/View.h"
#include "support/IslandFixture.h"
#include "support/SdlEvents.h"
#include "support/Xvfb.h"
#include "ui/UIQuitGamePopup.h"

using namespace Engine;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 480;

// The game in a real window on a virtual display of the suite's own, stepped frame by frame as the window
// runs it: the window's events, one engine step, the drawing.
class WindowTest : public IslandFixture {
protected:
    static void SetUpTestSuite() { display = new TestSupport::Xvfb(); }
    static void TearDownTestSuite() {
        delete display;
        display = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(display->Started()) << display->Error();
        IslandFixture::SetUp();
        Game::RegisterStandIns();
        view = Render::View::OpenWindow("Norvanes", kWidth, kHeight);
        ASSERT_NE(view, nullptr);
        view->scene().SetSpriteShapes(Game::StandInShape);
    }
    void TearDown() override {
        view.reset();
        IslandFixture::TearDown();
    }

    void Frame() {
        view->PumpEvents();
        TestSupport::Step();
        view->Draw();
        view->Present();
    }
    bool FramesUntil(const std::function<bool()>& condition, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    // Puts events on SDL's queue as the desktop would.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void PressKey(SDL_Keycode key) {
        Push(TestSupport::KeyEvent(SDL_KEYDOWN, key));
        Push(TestSupport::KeyEvent(SDL_KEYUP, key));
    }
    static void Mouse(Uint32 type, int x, int y) { Push(TestSupport::MouseEvent(type, x, y)); }

    static TestSupport::Xvfb* display;
    std::unique_ptr<Render::View> view;
};

TestSupport::Xvfb* WindowTest::display = nullptr;

TEST_F(WindowTest, TheWindowIsTheScreenAndTheMouseOnItIsThePointer) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    Mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, kHeight - 40}));
    Mouse(SDL_MOUSEMOTION, 100, 200);
    Mouse(SDL_MOUSEBUTTONUP, 100, 200);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, kHeight - 200}));
}

TEST_F(WindowTest, OnTheIslandEscapeWalksBackAsTheBackKeyDoes) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    auto* runes = hud->GetWindow<UIRunesPopup>();
    runes->OpenWindow();
    ASSERT_TRUE(FramesUntil([&] { return runes->IsWindowCompletelyOpen(); }));

    // An open window closes first; with none left the quit popup opens.
    PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(FramesUntil([&] { return !runes->IsWindowVisible(); }));
    auto* quit = hud->GetWindow<UIQuitGamePopup>();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->IsWindowVisible());
    FramesUntil([] { return false; }, 60);
    PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(FramesUntil([&] { return quit->IsWindowVisible(); }));
}

}  // namespace
