#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

using namespace UiTesting;
using TestSupport::Step;

namespace {

class Raycast : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = MakeRect("Button", canvas->transform(), {}, {200, 100})->AddComponent<Button>();
        button->onClick().Subscribe([this] { ++clicks; });
    }

    // A full-screen panel over the button, with a canvas group.
    CanvasGroup* AddOverlay() {
        GameObject* overlay = MakeRect("Overlay", canvas->transform(), {}, {1080, 1920});
        overlay->AddComponent<PointerProbe>(events, "overlay");
        return overlay->AddComponent<CanvasGroup>();
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(Raycast, BlockingGroupOnTopTakesThePressUntilItLetsRaysThrough) {
    CanvasGroup* overlay = AddOverlay();
    Step();

    EXPECT_FALSE(button->Press());
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "overlay.enter", "overlay.down", "overlay.up", "overlay.click", "overlay.exit",
                          "overlay.enter", "overlay.down", "overlay.up", "overlay.click", "overlay.exit"}));

    overlay->SetBlocksRaycasts(false);
    EXPECT_TRUE(button->Press());
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);

    // A graphic that is no raycast target lets the press through as well; a disabled group counts for
    // nothing.
    overlay->SetBlocksRaycasts(true);
    overlay->gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_TRUE(button->Press());
    overlay->gameObject().GetComponent<Image>()->SetRaycastTarget(true);
    overlay->SetBlocksRaycasts(false);
    overlay->SetEnabled(false);
    EXPECT_FALSE(button->Press());
}

TEST_F(Raycast, NonInteractableGroupRefusesPressesBelowIt) {
    GameObject* panel = MakeRect("Panel", canvas->transform(), {}, {600, 600});
    button->transform().SetParent(&panel->transform(), false);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Step();

    Input::InjectPointerDown(kCentre);
    Step();
    EXPECT_FALSE(button->IsPressed());
    Input::InjectPointerUp(kCentre);
    Step();
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0);

    // A group of its own that ignores its parents makes the button interactable again.
    auto* own = button->gameObject().AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->Press());
    own->SetInteractable(false);
    EXPECT_FALSE(button->Press());

    own->SetInteractable(true);
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Raycast, LaterSiblingIsOnTop) {
    auto* other = MakeRect("Other", canvas->transform(), {120, 0}, {300, 100})->AddComponent<Button>();
    int otherClicks = 0;
    other->onClick().Subscribe([&] { ++otherClicks; });
    Step();

    EXPECT_FALSE(button->Press());
    EXPECT_EQ(otherClicks, 1);

    other->transform().SetAsFirstSibling();
    EXPECT_TRUE(button->Press());
    EXPECT_TRUE(other->Press());  // its centre is outside the button
    EXPECT_EQ(otherClicks, 2);

    // A child draws over its parent: a press on the child's image goes to the child's handler.
    GameObject* child = MakeRect("Child", button->transform(), {}, {50, 50});
    child->AddComponent<PointerProbe>(events, "child");
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(events.back(), "child.exit");
}

TEST_F(Raycast, CanvasSortingOrderDecidesBetweenCanvases) {
    Canvas* popup = MakeCanvas("Popup", 5);
    MakeRect("Shade", popup->transform(), {}, {1080, 1920});
    Step();
    EXPECT_FALSE(button->Press());

    canvas->SetSortingOrder(10);
    EXPECT_TRUE(button->Press());

    // Without a raycaster a canvas is not hit at all.
    canvas->SetSortingOrder(0);
    popup->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(button->Press());
}

// Canvases of one sorting order draw in hierarchy order, a nested one among its parent's graphics.
TEST_F(Raycast, CanvasesOfOneOrderDrawInHierarchyOrder) {
    Canvas* later = MakeCanvas("Later");
    MakeRect("Cover", later->transform(), {}, {1080, 1920});
    Step();
    EXPECT_FALSE(button->Press());
    later->transform().SetAsFirstSibling();
    EXPECT_TRUE(button->Press());

    // A nested canvas before the button lies below it; after it, above it.
    later->transform().SetParent(&canvas->transform(), false);
    later->transform().SetAsFirstSibling();
    EXPECT_TRUE(button->Press());
    later->transform().SetAsLastSibling();
    EXPECT_FALSE(button->Press());
}

TEST_F(Raycast, DragTakesThePointerFromThePressedButton) {
    GameObject* list = MakeRect("List", canvas->transform(), {}, {800, 800});
    auto* probe = list->AddComponent<PointerProbe>(events, "list");
    button->transform().SetParent(&list->transform(), false);
    Step();

    Input::InjectPointerDown(kCentre);
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));

    // Within the drag threshold nothing drags.
    Input::InjectPointerMove(kCentre + Vector2{0, EventSystem::dragThreshold() - 1});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{}));

    Input::InjectPointerMove(kCentre + Vector2{0, 40});
    Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(events, (std::vector<std::string>{"list.beginDrag", "list.drag"}));

    Input::InjectPointerMove(kCentre + Vector2{0, 100});
    Input::InjectPointerUp(kCentre + Vector2{0, 120});
    Step();
    // The drag carries the movement since it began; the pointer has left the button for the list around it.
    EXPECT_EQ(probe->dragDelta, (Vector2{0, 120 - (EventSystem::dragThreshold() - 1)}));
    EXPECT_EQ(events, (std::vector<std::string>{"list.beginDrag", "list.drag", "list.enter", "list.drag",
                                                "list.endDrag", "list.exit"}));
    EXPECT_EQ(clicks, 0);

    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
}

TEST_F(Raycast, ReleaseAwayFromThePressedObjectIsNoClick) {
    EventSystem::SetDragThreshold(1000);
    Step();
    Input::InjectPointerDown(kCentre);
    Step();
    Input::InjectPointerMove({100, 100});
    Step();
    EXPECT_FALSE(button->IsPressed());  // held, but the pointer left it
    Input::InjectPointerMove(kCentre);
    Step();
    EXPECT_TRUE(button->IsPressed());
    Input::InjectPointerMove({100, 100});
    Input::InjectPointerUp({100, 100});
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Raycast, TwoPointersAreTrackedApart) {
    auto* other = MakeRect("Other", canvas->transform(), {0, 400}, {200, 100})->AddComponent<Button>();
    int otherClicks = 0;
    other->onClick().Subscribe([&] { ++otherClicks; });
    Step();

    Input::InjectPointerDown(kCentre, 0);
    Input::InjectPointerDown(kCentre + Vector2{0, 400}, 1);
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(other->IsPressed());
    Input::InjectPointerUp(kCentre + Vector2{0, 400}, 1);
    Step();
    EXPECT_EQ(otherClicks, 1);
    EXPECT_TRUE(button->IsPressed());
    Input::InjectPointerUp(kCentre, 0);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Raycast, DisabledEventSystemDispatchesNothing) {
    Step();
    EventSystem::SetEnabled(false);
    Tap(kCentre);
    EXPECT_FALSE(button->Press());
    EventSystem::SetEnabled(true);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Raycast, ThrowingListenerIsLoggedAndDispatchGoesOn) {
    button->onClick().Subscribe([] { throw std::runtime_error("listener failed"); });
    Step();
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log->ContainsSubstring("listener failed"));
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

}  // namespace

// A row of a scroll view's content outside the view takes no tap, which goes to what lies under it: here the
// button. Scrolled into view it takes the tap; a switched-off scroll view clips nothing.
TEST_F(Raycast, ARowScrolledOutOfItsViewTakesNoTap) {
    GameObject* view = MakeRect("Scroll", canvas->transform(), {0, 400}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    Transform& content = MakeRect("Content", view->transform(), {}, {400, 1200}, false)->transform();
    content.SetAnchorMin({0.5f, 1});
    content.SetAnchorMax({0.5f, 1});
    content.SetPivot({0.5f, 1});
    scroll->SetContent(&content);
    // 600 below the content's top: 400 below the view's lower edge, on the button.
    auto* row = MakeRect("Row", content, {0, 0}, {300, 100})->AddComponent<Button>();
    row->transform().SetAnchorMin({0.5f, 1});
    row->transform().SetAnchorMax({0.5f, 1});
    row->transform().SetAnchoredPosition({0, -600});
    int rowClicks = 0;
    row->onClick().Subscribe([&] { ++rowClicks; });
    Step();

    EXPECT_FALSE(row->Press());
    EXPECT_EQ(clicks, 1);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(row->Press());
    scroll->SetVerticalNormalizedPosition(1);
    scroll->SetEnabled(false);
    EXPECT_TRUE(row->Press());
    EXPECT_EQ(rowClicks, 2);
    EXPECT_EQ(clicks, 1);
}
