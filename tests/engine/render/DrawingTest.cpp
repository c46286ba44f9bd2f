/*
 * Checks what the engine paints by drawing into an offscreen view and reading single pixels back.
 * The fixture makes the view and its sprite shapes, and its helpers build cameras, sprites,
 * canvases and rects whose pixel positions can be worked out by hand. World sprites need a camera,
 * while canvas images and texts are drawn without one and over the world. A test either samples
 * the colour at a chosen pixel or counts pixels above a brightness, which suits text, whose exact
 * shapes depend on the font. The last two tests look at whether a frame is drawn again and at
 * which texts the scene marks as hidden.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

using namespace Engine;
using Engine::Render::SpriteShape;

namespace {

// The centre of the view is pixel (100, 150), where the world origin and a rect at position (0, 0)
// both land. Pixel y grows upwards.
constexpr int kWidth = 200;
constexpr int kHeight = 300;
constexpr Color kBackground{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

::testing::AssertionResult Near(Color actual, Color expected) {
    // The largest difference of the three channels decides; alpha is not compared. The tolerance
    // of 0.02 is about 5 steps out of 255, room for rounding to bytes.
    const float d = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g),
                              std::fabs(actual.b - expected.b)});
    if (d <= 0.02f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

// A 200x300 offscreen view on a black background. Sprites named "circle" are circles, any other sprite is
// a panel of its tint without an outline; a root canvas has one unit per pixel.
class DrawingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = Render::View::Offscreen(kWidth, kHeight);
        // A fatal failure in SetUp makes gtest skip the test's body, so the tests can use the view
        // without checking it.
        ASSERT_NE(view, nullptr);
        view->scene().SetBackground(kBackground);
        view->scene().SetSpriteShapes([](const std::string& sprite) -> std::optional<SpriteShape> {
            if (sprite == "circle")
                return SpriteShape{SpriteShape::Kind::Circle, Color::white(), Color::clear(), ""};
            return SpriteShape{SpriteShape::Kind::Panel, Color::white(), Color::clear(), ""};
        });
    }
    void TearDown() override {
        // The view is released before the base class takes the engine down.
        view.reset();
        EngineTest::TearDown();
    }

    // Draws first, so changes made since the last call show in the pixel. The coordinates are cut
    // to whole pixels.
    Color At(float x, float y) {
        view->Draw();
        return view->PixelAt(static_cast<int>(x), static_cast<int>(y));
    }

    // A camera seeing 10 world units from bottom to top, centred on the origin: 30 pixels per unit.
    static Camera* MakeCamera(int cullingMask = -1) {
        // 300 pixels over 10 units give the 30 per unit. A world point (x, y) is then at pixel
        // (100 + 30x, 150 + 30y), the sum used throughout the tests below.
        GameObject* go = GameObject::Create("Camera");
        go->transform().SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->SetCullingMask(cullingMask);
        return camera;
    }
    static SpriteRenderer* MakeSprite(const std::string& sprite, Vector3 position, Color color,
                                      int order = 0) {
        GameObject* go = GameObject::Create(sprite);
        go->transform().SetPosition(position);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetColor(color);
        renderer->SetSortingOrder(order);
        return renderer;
    }
    static UI::Canvas* MakeCanvas(int sortingOrder = 0) {
        GameObject* go = GameObject::Create("Canvas");
        go->transform().MakeRect();
        auto* canvas = go->AddComponent<UI::Canvas>();
        // The reference size equals the view's, which keeps canvas units and pixels the same. A
        // different size here would shift the pixel positions in the canvas tests.
        canvas->SetReferenceResolution({kWidth, kHeight});
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
    // A rect centred on its parent's centre plus `position`.
    static GameObject* MakeRect(Transform& parent, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create("Rect", &parent);
        go->transform().SetAnchoredPosition(position);
        go->transform().SetSizeDelta(size);
        return go;
    }
    static UI::Image* MakeImage(Transform& parent, Vector2 position, Vector2 size, Color color,
                                std::string sprite = "") {
        // An empty sprite name still paints the rect in its plain colour, unlike a world sprite,
        // which draws nothing without a name.
        auto* image = MakeRect(parent, position, size)->AddComponent<UI::Image>();
        image->SetColor(color);
        image->SetSprite(std::move(sprite));
        return image;
    }

    // A green 24-pixel text, centred in a 200 x 40 rect across the middle of the view (y 130 to 170).
    static UI::Text* MakeGreenText() {
        // Every call makes a canvas of its own, with sorting order 0. The text is empty until a
        // test sets it, so it covers nothing before that.
        auto* text = MakeRect(MakeCanvas()->transform(), {0, 0}, {200, 40})->AddComponent<UI::Text>();
        text->SetFontSize(24);
        text->SetColor(kGreen);
        text->SetAlignment(UI::TextAnchor::MiddleCenter);
        return text;
    }

    std::unique_ptr<Render::View> view;
};

TEST_F(DrawingTest, TheViewSizesTheScreen) {
    // No test code sets the screen's size; it comes from making the view in SetUp.
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    EXPECT_TRUE(Near(At(10, 10), kBackground));
}

TEST_F(DrawingTest, SpritesAreDrawnThroughTheCameraAtTheirPlaceAndScale) {
    MakeCamera();
    // (1, 2) is 30 px right of and 60 px above the centre (100, 150); one unit is 30 px across.
    MakeSprite("circle", {1, 2, 0}, kRed);
    // Centre at pixel (40, 60). Scaled by 2 across, it reaches 30 pixels to each side but still
    // just 15 up and down, so 28 across is inside and 18 up is outside.
    SpriteRenderer* big = MakeSprite("panel", {-2, -3, 0}, kGreen);
    big->transform().SetLocalScale({2, 1, 1});

    // The circle's radius is 15 pixels: 12 to the right is inside, 18 is outside. The corner point
    // at (13, 13) is within the 30 pixel square, but about 18.4 from the centre.
    EXPECT_TRUE(Near(At(130, 210), kRed));
    EXPECT_TRUE(Near(At(130 + 12, 210), kRed));
    EXPECT_TRUE(Near(At(130 + 18, 210), kBackground));
    // The circle leaves its square's corners empty.
    EXPECT_TRUE(Near(At(130 + 13, 210 + 13), kBackground));

    EXPECT_TRUE(Near(At(40 - 28, 60), kGreen));
    EXPECT_TRUE(Near(At(40 + 28, 60), kGreen));
    EXPECT_TRUE(Near(At(40, 60 + 18), kBackground));
}

TEST_F(DrawingTest, HigherSortingOrderDrawsOnTopWhateverTheHierarchy) {
    MakeCamera();
    // The red one is made first, so drawing in order of creation would leave the green one on top.
    MakeSprite("panel", {0, 0, 0}, kRed, 5);
    MakeSprite("panel", {0, 0, 0}, kGreen, 1);
    EXPECT_TRUE(Near(At(100, 150), kRed));
}

TEST_F(DrawingTest, ACameraDrawsOnlyTheLayersItSees) {
    // A mask with bit 3 cleared: the red panel on layer 3 is skipped, the green one is drawn at
    // 100 + 2 * 30 = 160.
    MakeCamera(~(1 << 3));
    MakeSprite("panel", {0, 0, 0}, kRed)->gameObject().SetLayer(3);
    MakeSprite("panel", {2, 0, 0}, kGreen);
    EXPECT_TRUE(Near(At(100, 150), kBackground));
    EXPECT_TRUE(Near(At(160, 150), kGreen));
}

// A level loaded over the island: its camera draws its own scene and what survives loads, not the island.
TEST_F(DrawingTest, ACameraDrawsOnlyItsOwnScenesWorldAndTheSurvivingObjects) {
    MakeSprite("panel", {0, 0, 0}, kRed);
    DontDestroyOnLoad(&MakeSprite("panel", {-2, 0, 0}, kBlue)->gameObject());
    SceneManager::Register("Level", [](Scene&) {
        MakeCamera();
        MakeSprite("panel", {2, 0, 0}, kGreen);
    });
    // Additive, so the first scene stays loaded: the red panel still exists at the centre and is
    // missing just because it belongs to another scene than the camera. The callback has run by
    // the time this returns, as the pixels are read with no step in between.
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    EXPECT_TRUE(Near(At(100, 150), kBackground));
    EXPECT_TRUE(Near(At(160, 150), kGreen));
    EXPECT_TRUE(Near(At(40, 150), kBlue));
}

TEST_F(DrawingTest, NothingOfTheWorldIsDrawnWithoutACameraOrSprite) {
    MakeSprite("panel", {0, 0, 0}, kRed);
    EXPECT_TRUE(Near(At(100, 150), kBackground));
    MakeCamera();
    MakeSprite("", {2, 0, 0}, kGreen);
    EXPECT_TRUE(Near(At(160, 150), kBackground));
    EXPECT_TRUE(Near(At(100, 150), kRed));
}

TEST_F(DrawingTest, ALineRendererJoinsItsWorldPointsInItsColour) {
    MakeCamera();
    auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
    // In pixels the line runs from (100, 30) up to (100, 150), then slants to (160, 210).
    line->SetPositions({{0, -4, 0}, {0, 0, 0}, {2, 2, 0}});
    line->SetColor(kGreen);
    view->Draw();
    // Thin slanted edges land within a pixel or two of their place.
    const auto litNear = [&](int x, int y) {
        // Searches a 7 by 7 block around the point, in the frame drawn above.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (Near(view->PixelAt(x + dx, y + dy), kGreen)) return true;
        return false;
    };
    // The first two points lie on the straight and on the slanted part. The other two lie beside
    // the line and above its bend, where the first part would go if it did not turn.
    EXPECT_TRUE(litNear(100, 60));
    EXPECT_TRUE(litNear(130, 180));
    EXPECT_FALSE(litNear(130, 60));
    EXPECT_FALSE(litNear(100, 200));
}

TEST_F(DrawingTest, ImagesFillTheirScreenRectsOverTheWorld) {
    MakeCamera();
    MakeSprite("panel", {0, 0, 0}, kRed);
    UI::Canvas* canvas = MakeCanvas();
    // Covers 10 pixels to each side and 5 up and down. The red square behind reaches 15, so at 13
    // to the right the world shows again.
    MakeImage(canvas->transform(), {0, 0}, {20, 10}, kBlue);
    EXPECT_TRUE(Near(At(100, 150), kBlue));
    EXPECT_TRUE(Near(At(100 + 9, 150 + 4), kBlue));
    EXPECT_TRUE(Near(At(100 + 13, 150), kRed));
}

TEST_F(DrawingTest, CanvasesDrawBySortingOrderAndWithinOneByHierarchy) {
    // The canvas meant to be on top is made first, so its sorting order has to win over the order
    // of creation.
    UI::Canvas* top = MakeCanvas(10);
    UI::Canvas* bottom = MakeCanvas(0);
    MakeImage(top->transform(), {0, 0}, {40, 40}, kRed);
    MakeImage(bottom->transform(), {0, 0}, {80, 80}, kGreen);
    MakeImage(bottom->transform(), {30, 0}, {20, 20}, kBlue);  // a later sibling: over the green
    // Red spans x 80 to 120, green 60 to 140 and blue 120 to 140. The three samples therefore hit
    // red over green, blue over green, and green alone.
    EXPECT_TRUE(Near(At(100, 150), kRed));
    EXPECT_TRUE(Near(At(130, 150), kBlue));
    EXPECT_TRUE(Near(At(70, 150), kGreen));
}

TEST_F(DrawingTest, ANestedCanvasSortsWithItsParentUnlessItOverridesSorting) {
    UI::Canvas* root = MakeCanvas(0);
    UI::Canvas* over = MakeCanvas(5);
    MakeImage(over->transform(), {0, 0}, {40, 40}, kRed);
    GameObject* nested = MakeRect(root->transform(), {0, 0}, {60, 60});
    auto* inner = nested->AddComponent<UI::Canvas>();
    MakeImage(nested->transform(), {0, 0}, {60, 60}, kGreen);
    // The nested canvas counts as part of its root at order 0, so the canvas at order 5 covers it.
    // Once it overrides sorting, its own order 9 lifts it over both.
    EXPECT_TRUE(Near(At(100, 150), kRed));
    inner->SetOverrideSorting(true);
    inner->SetSortingOrder(9);
    EXPECT_TRUE(Near(At(100, 150), kGreen));
}

TEST_F(DrawingTest, CanvasGroupsFadeWhatIsUnderThem) {
    UI::Canvas* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas->transform(), {0, 0}, {100, 100});
    auto* group = panel->AddComponent<UI::CanvasGroup>();
    MakeImage(panel->transform(), {0, 0}, {40, 40}, kRed);

    group->SetAlpha(0.5f);
    // Half of red over the black background gives 0.5 in the red channel.
    EXPECT_TRUE(Near(At(100, 150), {0.5f, 0, 0, 1}));
    group->SetAlpha(0);
    EXPECT_TRUE(Near(At(100, 150), kBackground));
    // The alpha is still 0 here, so the image coming back in full shows that the group is ignored
    // and not just reset.
    group->SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_TRUE(Near(At(100, 150), kRed));
}

TEST_F(DrawingTest, AScrollViewClipsItsContentToItsViewport) {
    UI::Canvas* canvas = MakeCanvas();
    GameObject* viewport = MakeRect(canvas->transform(), {0, 0}, {60, 60});
    viewport->AddComponent<UI::ScrollRect>();
    // The content spans x 20 to 180 but the viewport only 70 to 130. The sample at 125 is inside
    // both; those at 140 and 60 are within the content and must be cut off.
    MakeImage(viewport->transform(), {0, 0}, {160, 20}, kRed);
    EXPECT_TRUE(Near(At(100 + 25, 150), kRed));
    EXPECT_TRUE(Near(At(100 + 40, 150), kBackground));
    EXPECT_TRUE(Near(At(100 - 40, 150), kBackground));
}

TEST_F(DrawingTest, AFillAmountDrawsPartOfTheImageAlongItsMethod) {
    UI::Canvas* canvas = MakeCanvas();
    UI::Image* bar = MakeImage(canvas->transform(), {0, 0}, {100, 20}, kRed, "bar");
    bar->SetFillMethod(UI::FillMethod::Horizontal);
    // A quarter of the 100 pixels from the left edge at x 50 is filled, up to 75. The sample at 60
    // is red; the one at 90 shows the background, as the rest is not drawn at all.
    bar->SetFillAmount(0.25f);
    EXPECT_TRUE(Near(At(100 - 40, 150), kRed));
    EXPECT_TRUE(Near(At(100 - 10, 150), kBackground));
}

TEST_F(DrawingTest, AProgressFloatOnTheMaterialMakesAGaugeFilledFromTheBottom) {
    UI::Canvas* canvas = MakeCanvas();
    UI::Image* gauge = MakeImage(canvas->transform(), {0, 0}, {20, 100}, kRed, "gauge");
    // The gauge spans y 100 to 200, so a quarter fills it up to 125: 110 is in the full part and
    // 180 in the empty one. The empty part is drawn darker, at 0.35 of the colour, where a fill
    // amount would leave it out.
    gauge->material().SetFloat("_Progress", 0.25f);
    EXPECT_TRUE(Near(At(100, 110), kRed));
    EXPECT_TRUE(Near(At(100, 180), Color{0.35f, 0, 0, 1})) << "the empty part dimmed";
    gauge->material().SetFloat("_Progress", 0);
    EXPECT_TRUE(Near(At(100, 110), Color{0.35f, 0, 0, 1}));
}

TEST_F(DrawingTest, ASliderShowsItsValue) {
    UI::Canvas* canvas = MakeCanvas();
    auto* slider = MakeRect(canvas->transform(), {0, 0}, {100, 20})->AddComponent<UI::Slider>();
    // The slider spans x 50 to 150, so the knob's centre is at 130. The second sample, at 70, is
    // on the track to its left and must not be white.
    slider->SetValue(0.8f);
    // The knob sits at 80% of the way across.
    EXPECT_TRUE(Near(At(50 + 80, 150), Color::white()));
    EXPECT_FALSE(Near(At(50 + 20, 150 + 5), Color::white()));
}

TEST_F(DrawingTest, TextIsDrawnInItsColourAndItsTagsAreNot) {
    // Without a font there is no text to count, so the test is skipped on such a machine and does
    // not fail.
    if (!view->scene().painter().HasFont())
        GTEST_SKIP() << "no font at " << Render::Painter::DefaultFontPath();
    UI::Text* text = MakeGreenText();

    const auto greenPixels = [&] {
        view->Draw();
        int count = 0;
        // These rows are those of the text's rect. A pixel counts from half brightness on, which
        // leaves out the faint edges of the letters.
        for (int y = 130; y < 170; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (view->PixelAt(x, y).g > 0.5f) ++count;
        return count;
    };
    text->SetText("Norvanes");
    const int plain = greenPixels();
    EXPECT_GT(plain, 50);
    // The colour in the tag is the text's own green, so the count can stay exactly the same. Tags
    // drawn as letters would raise it, and so would bold letters with thicker strokes.
    text->SetText("<color=#00FF00><b>Norvanes</b></color>");
    EXPECT_EQ(greenPixels(), plain);
    text->SetText("");
    EXPECT_EQ(greenPixels(), 0);
}

TEST_F(DrawingTest, WrappedTextTallerThanItsRectIsDrawnSmallerInsideIt) {
    if (!view->scene().painter().HasFont())
        GTEST_SKIP() << "no font at " << Render::Painter::DefaultFontPath();
    UI::Text* text = MakeGreenText();
    text->SetText("The first launch needs an internet connection. Connect to the internet and tap Play.");
    view->Draw();
    int inside = 0, outside = 0;
    // The whole view is scanned, and the conditional picks which counter goes up: rows 130 to 169
    // belong to the rect, the others must stay empty.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (view->PixelAt(x, y).g > 0.5f) ++(y >= 130 && y < 170 ? inside : outside);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(DrawingTest, AButtonWithoutALabelShowsItsName) {
    if (!view->scene().painter().HasFont())
        GTEST_SKIP() << "no font at " << Render::Painter::DefaultFontPath();
    UI::Image* image = MakeImage(MakeCanvas()->transform(), {0, 0}, {160, 60}, kBlue, "panel");
    image->gameObject().AddComponent<UI::Button>();
    // Counts by the red channel: the blue panel and the black background both have none, so just
    // the light label is counted. The loops cover the button's rect, x 20 to 180 and y 120 to 180.
    const auto lightPixels = [&] {
        view->Draw();
        int count = 0;
        for (int y = 120; y < 180; ++y)
            for (int x = 20; x < 180; ++x)
                if (view->PixelAt(x, y).r > 0.5f) ++count;
        return count;
    };
    EXPECT_GT(lightPixels(), 20);
    // A long name is drawn smaller, on one line across the button's middle.
    image->gameObject().SetName("SettingsAndMoreSettings");
    const int inside = lightPixels();
    int outside = 0;
    // Stricter than the button's own rect: the name must stay within y 135 to 165, which a second
    // line or a full-size name would leave.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (view->PixelAt(x, y).r > 0.5f && (y < 135 || y >= 165 || x < 20 || x >= 180)) ++outside;
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    // A label of its own takes the name's place.
    GameObject::Create("Label", &image->transform())->AddComponent<UI::Text>();
    // The label has no text, yet its presence is enough to stop the name from being drawn.
    EXPECT_EQ(lightPixels(), 0);
}

// A switch shows its state at its right end: a track lit when on with the knob at its right, dark when off
// with the knob at its left; its left part is its panel.
TEST_F(DrawingTest, ASwitchShowsItsState) {
    // On a sprite and on a plain colour alike.
    for (const char* sprite : {"panel", ""}) {
        UI::Image* image = MakeImage(MakeCanvas()->transform(), {0, 0}, {200, 40}, kBlue, sprite);
        auto* toggle = image->gameObject().AddComponent<UI::Toggle>();
        GameObject::Create("Label", &image->transform())->AddComponent<UI::Text>();
        // The track spans 36 pixels ending 8 pixels in from the right; the knob's centre is 10 pixels from
        // its end.
        const float y = kHeight / 2.0f;
        // The image ends at x 200, so the track spans 156 to 192 and the knob's centre is at 182
        // when on and at 166 when off.
        const float knobOn = kWidth - 8 - 10, knobOff = kWidth - 8 - 36 + 10;
        for (const bool on : {true, false}) {
            toggle->SetIsOnWithoutNotify(on);
            SCOPED_TRACE(std::string(on ? "on" : "off") + " over \"" + sprite + "\"");
            EXPECT_TRUE(Near(At(on ? knobOn : knobOff, y), Color::white())) << "the knob";
            // Sampled where the knob would be in the other state, so the knob does not cover the
            // track.
            const Color track = At(on ? knobOff : knobOn, y);
            EXPECT_FALSE(Near(track, kBlue)) << "the track";
            // A lit track is clearly greener than red, a dark one is not; comparing with the state
            // checks both cases in one line.
            EXPECT_EQ(track.g > track.r + 0.2f, on) << "lit when on";
            EXPECT_TRUE(Near(At(40, y), kBlue)) << "the panel";
        }
        // Takes the whole canvas away, or the next round would draw its switch together with this
        // one.
        DestroyImmediate(&image->transform().root().gameObject());
    }
}

// A frame that would draw what the view holds is not drawn again; any change of what is drawn (a moved
// sprite, a text, a colour) or an invalidated view draws the next one, with its pixels.
TEST_F(DrawingTest, AStillFrameIsNotDrawnAgainAndAChangedOneIs) {
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite("panel", {0, 0, 0}, kRed);
    UI::Text* text = MakeGreenText();
    // Draw returns whether it painted a new frame.
    EXPECT_TRUE(view->Draw()) << "the first frame";
    EXPECT_FALSE(view->Draw()) << "nothing changed";
    EXPECT_TRUE(Near(view->PixelAt(100, 150), kRed)) << "the view keeps the frame it holds";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Applied in this order, and each change stays in place for those after it. At the end the
    // sprite is at x 160 and blue.
    const Change changes[] = {
        {"a sprite moved",
         [&] {
             sprite->transform().SetPosition({2, 0, 0});
         }},
        {"a sprite's colour", [&] { sprite->SetColor(kBlue); }},
        {"a text", [&] { text->SetText("Moves 12"); }},
        {"an object hidden", [&] { text->gameObject().SetActive(false); }},
        {"the view invalidated", [&] { view->Invalidate(); }},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(view->Draw()) << change.what;
        // The second call shows that the change was used up by one frame and does not keep the
        // view drawing.
        EXPECT_FALSE(view->Draw()) << change.what << ", then nothing";
    }
    EXPECT_TRUE(Near(view->PixelAt(160, 150), kBlue)) << "the moved sprite in its new colour";
}

}  // namespace

// A text under an opaque fill or a whole-screen dim is not for reading; under a panel that only shades it,
// or a faint veil, it is.
TEST_F(DrawingTest, ATextUnderAnOpaqueFillOrAWholeScreenDimIsHiddenFromReading) {
    if (!view->scene().painter().HasFont())
        GTEST_SKIP() << "no font at " << Render::Painter::DefaultFontPath();
    UI::Text* text = MakeGreenText();
    text->SetText("Norvanes");
    // Turned on before the first draw, so that the scene's list of drawn texts is there to read.
    view->scene().KeepDrawnTexts(true);
    struct Over {
        const char* name;
        Vector2 size;
        float alpha;
        bool hides;
    };
    // The first and third covers fit the text's rect exactly and differ just in alpha, as do the
    // two whole-screen ones. So 0.6 hides the text over the whole screen but not as a panel.
    for (const Over& over : {Over{"an opaque panel", {200, 40}, 1, true},
                             Over{"a whole-screen dim", {kWidth, kHeight}, 0.6f, true},
                             Over{"a shading panel", {200, 40}, 0.6f, false},
                             Over{"a faint veil", {kWidth, kHeight}, 0.3f, false}}) {
        // A canvas of order 1 puts the cover over the text, whose canvas has order 0.
        UI::Image* cover = MakeImage(MakeCanvas(1)->transform(), {0, 0}, over.size, {0, 0, 0, over.alpha});
        view->Draw();
        const auto& drawn = view->scene().drawnTexts();
        // A hidden text stays in the list and is marked, so the size is 1 in all four cases.
        ASSERT_EQ(drawn.size(), 1u) << over.name;
        EXPECT_EQ(drawn[0].hidden, over.hides) << over.name;
        Destroy(cover->canvas()->gameObject());
        // Destroy takes effect at the end of the frame, so a step is needed before the next round;
        // the opaque cover left in place would hide the text in the later cases too.
        TestSupport::Step();
    }
}
