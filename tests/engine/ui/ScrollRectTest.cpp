#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

using namespace UiTesting;
using TestSupport::Step;

namespace {

// A 400x400 viewport whose 400x1200 content starts with its top edge at the viewport's top.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* view = MakeRect("Scroll", canvas->transform(), {}, {400, 400});
        scroll = view->AddComponent<ScrollRect>();
        content = &MakeRect("Content", view->transform(), {}, {400, 1200}, false)->transform();
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        scroll->onValueChanged().Subscribe([this](Vector2 p) { seen.push_back(p.y); });
        Step();
    }

    void Drag(Vector2 from, Vector2 by) {
        Input::InjectPointerDown(from);
        Step();
        Input::InjectPointerMove(from + by);
        Step();
        Input::InjectPointerUp(from + by);
        Step();
    }

    ScrollRect* scroll = nullptr;
    Transform* content = nullptr;
    std::vector<float> seen;
};

TEST_F(ScrollRectTest, DragMovesContentWithinTheViewport) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    Drag(kCentre, {30, 200});
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 200}));  // not horizontally: the content fits
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);

    // Past the end the content stops at the bottom; back down it stops at the top.
    Drag(kCentre, {0, 1000});
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 800}));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    Drag(kCentre, {0, -1500});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0, 1}));

    scroll->SetVertical(false);
    Drag(kCentre, {0, 100});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesContentAndFollowsCanvasScale) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 400}));

    // At half the reference resolution a pixel is two canvas units.
    Screen::SetResolution(540, 960);
    scroll->SetVerticalNormalizedPosition(1);
    Drag({270, 480}, {0, 100});
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 200}));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
}

}  // namespace
