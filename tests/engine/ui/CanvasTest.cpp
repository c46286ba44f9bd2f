/*
 * Checks how a canvas turns the screen resolution into a scale factor, how rects under it map to
 * screen pixels and back, and what a nested canvas takes from its root. The tests share the
 * fixture's canvas, change the resolution through the static Screen class and read the results at
 * once, without stepping a frame. Screen points are in pixels, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransformUtility.h"

using namespace UiTesting;

namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, ScaleFollowsTheScreenAgainstTheReferenceResolution) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // The reference is 1080x1920. Match 0 takes the width ratio, 1 the height ratio and 0.5 their
    // geometric mean: at 2160x1920 the ratios are 2 and 1, which gives the square root of 2.
    const Case cases[] = {
        {1080, 1920, 0, 1},
        {540, 960, 0, 0.5f},
        {2160, 1920, 0, 2},
        {2160, 1920, 1, 1},
        {2160, 1920, 0.5f, 1.41421356f},
    };
    for (const Case& k : cases) {
        Screen::SetResolution(k.width, k.height);
        canvas->SetMatchWidthOrHeight(k.match);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), k.scale) << k.width << "x" << k.height << " match " << k.match;
        EXPECT_FLOAT_EQ(canvas->rectSize().x * k.scale, static_cast<float>(k.width));
    }
    // With no reference size to divide by, the scale falls back to 1.
    canvas->SetReferenceResolution({0, 0});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(CanvasTest, RectsMapToTheScreenThroughAnchorsPivotsAndScale) {
    Screen::SetResolution(540, 960);  // half the reference: one unit is half a pixel
    GameObject* panel = MakeRect("Panel", canvas->transform(), {100, 0}, {400, 200});
    panel->transform().SetLocalScale({2, 1, 1});
    GameObject* stretched = MakeRect("Stretched", panel->transform(), {0, 0}, {-20, -20});
    stretched->transform().SetAnchorMin({0, 0});
    stretched->transform().SetAnchorMax({1, 1});
    GameObject* corner = MakeRect("Corner", panel->transform(), {10, -10}, {40, 40});
    corner->transform().SetAnchorMin({0, 1});
    corner->transform().SetAnchorMax({0, 1});
    corner->transform().SetPivot({0, 1});

    // The panel's centre is at (270 + 100 / 2, 480) and it covers 400 * 2 / 2 by 200 / 2 pixels,
    // so its lower left corner is (320 - 200, 480 - 50).
    EXPECT_EQ(RectTransformUtility::ScreenRect(panel->transform()), (Rect{120, 430, 400, 100}));
    EXPECT_EQ(RectTransformUtility::GetRect(stretched->transform()), (Rect{-190, -90, 380, 180}));
    EXPECT_EQ(RectTransformUtility::ScreenRect(stretched->transform()), (Rect{130, 435, 380, 90}));
    EXPECT_EQ(RectTransformUtility::ScreenRect(corner->transform()), (Rect{130, 505, 40, 20}));
    EXPECT_EQ(RectTransformUtility::ScreenPointToLocalPoint(panel->transform(), {420, 530}),
              (Vector2{100, 100}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(corner->transform(), {150, 515}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(corner->transform(), {150, 500}));
}

TEST_F(CanvasTest, NestedCanvasKeepsTheRootScaleAndSortsWithItUnlessItOverrides) {
    canvas->SetSortingOrder(3);
    GameObject* inner = MakeRect("Inner", canvas->transform(), {0, 0}, {300, 300}, false);
    auto* nested = inner->AddComponent<Canvas>();
    nested->SetSortingOrder(9);
    Screen::SetResolution(540, 960);

    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 0.5f);
    EXPECT_EQ(nested->rectSize(), (Vector2{300, 300}));
    // The nested canvas's own order of 9 has no effect until it overrides sorting.
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->effectiveSortingOrder(), 9);
}

}  // namespace
