/*
 * Checks the geometry of popup windows on a 540 by 960 screen, using screen rectangles and
 * simulated taps instead of drawn pixels. The fixture sets the resolution, registers the scenes
 * and instantiates the canvas, whose controller supplies the template list and the root that
 * windows are parented to. One test walks the registered templates and asks the event system which
 * button a tap reaches; the other builds small windows by hand and passes them through the layout
 * function.
 */
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"
#include "ui/PopupTemplates.h"
#include "ui/UIMainController.h"

using Engine::GameObject;
using Engine::UI::Rect;
using Engine::UI::RectTransformUtility;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool Inside(const Rect& outer, const Rect& inner) {
    return inner.width > 0 && inner.height > 0 && inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.xMax() <= outer.xMax() + 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

// The persistent canvas with every built-in window template, on a portrait phone screen.
class WindowLayoutTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(kWidth, kHeight);
        Game::RegisterScenes();
        canvas = Engine::Instantiate(UIMainController::kCanvasTemplate);
        windows = canvas->GetComponent<UIMainController>();
    }

    // The button a tap at the point reaches: the nearest hit's, or its parents' nearest.
    static Engine::UI::Button* TappedAt(Engine::Vector2 point) {
        Engine::PointerEventData pointer;
        pointer.position = point;
        // Only the front hit counts. If that is a caption on a button, the parent search climbs to
        // the button; if it is something unrelated lying on top, the result is another button or
        // null.
        const auto hits = Engine::EventSystem::RaycastAll(pointer);
        return hits.empty() || !hits.front().gameObject
                   ? nullptr
                   : hits.front().gameObject->GetComponentInParent<Engine::UI::Button>();
    }

    // No canvas group between the object and the window's root lets rays through.
    static bool TakesRays(const GameObject& object, const GameObject& root) {
        // The walk starts at the object itself and stops before the root, so a group on the root
        // has no say here.
        for (const Engine::Transform* t = &object.transform(); t && t != &root.transform(); t = t->parent())
            if (const auto* group = t->gameObject().GetComponent<Engine::UI::CanvasGroup>();
                group && !group->blocksRaycasts())
                return false;
        return true;
    }

    GameObject* canvas = nullptr;
    UIMainController* windows = nullptr;
};

TEST_F(WindowLayoutTest, EveryBuiltInWindowIsAPanelOnTheScreenAndEachOfItsLiveButtonsTakesATapAtItsCentre) {
    const Rect screen{0, 0, kWidth, kHeight};
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(windows->popupsDatabase->popups.empty());
    for (const WindowTemplate& entry : windows->popupsDatabase->popups) {
        SCOPED_TRACE(entry.name);
        GameObject* root = Engine::Instantiate(entry.name, &windows->windowsRoot->transform());
        // A failed ASSERT leaves the whole test, so later templates go unchecked, while a failed
        // EXPECT lets the loop go on.
        ASSERT_NE(root, nullptr);
        const Rect panel = RectTransformUtility::ScreenRect(root->transform());
        EXPECT_TRUE(Inside(screen, panel));
        ASSERT_NE(root->GetComponent<Engine::UI::Image>(), nullptr);
        EXPECT_EQ(root->GetComponent<Engine::UI::Image>()->sprite(), entry.name);
        for (Engine::UI::Button* button : root->GetComponentsInChildren<Engine::UI::Button>()) {
            if (!button->interactable()) continue;                  // a carousel's slots out of view, say
            if (!TakesRays(button->gameObject(), *root)) continue;  // on a tab hidden until it is chosen
            SCOPED_TRACE(button->gameObject().name());
            const Rect r = RectTransformUtility::ScreenRect(button->transform());
            // A row of a scroll view counts where it is in view.
            if (const auto view = Engine::UI::ScrollRect::ClipOf(button->gameObject());
                view && !Inside(*view, r))
                continue;
            EXPECT_TRUE(Inside(panel, r));
            // Compares identity, so a neighbour or overlay covering the centre fails even when it
            // is a button too.
            EXPECT_EQ(TappedAt(r.center()), button);
        }
        // The window must be gone before the next one is made, or it could still take the taps
        // meant for its successor.
        Engine::DestroyImmediate(root);
    }
}

TEST_F(WindowLayoutTest, AWindowsRowsStackDownItsPanelWithinItsMarginsAndAPlacedRootIsKept) {
    GameObject* root = GameObject::Create("Window", &windows->windowsRoot->transform());
    auto* title = PopupTemplates::AddLabel(*root, "Title");
    auto* text = PopupTemplates::AddLabel(*root, "Text");
    // The button sits one level down in a plain group, so the layout has to find rows deeper than
    // the root's direct children.
    GameObject* group = GameObject::Create("Group", &root->transform());
    auto* inner = GameObject::Create("Inner", &group->transform())->AddComponent<Engine::UI::Button>();
    auto* caption = PopupTemplates::AddLabel(inner->gameObject(), "Caption");
    GameObject::Create("Empty", &root->transform());
    PopupTemplates::LayOutWindow(*root, "Window");

    const Rect panel = RectTransformUtility::ScreenRect(root->transform());
    EXPECT_NEAR(panel.center().x, kWidth / 2.0f, 0.5f);
    EXPECT_NEAR(panel.center().y, kHeight / 2.0f, 0.5f);
    // Screen y grows upwards, so yMax is a row's top and y its bottom. Starting from the panel's
    // top, each row must begin strictly below the previous bottom: after a row spanning 700 to
    // 760, the next one's top must be under 700.
    float above = panel.yMax();
    for (const auto* row : {&title->transform(), &text->transform(), &inner->transform()}) {
        const Rect r = RectTransformUtility::ScreenRect(*row);
        EXPECT_TRUE(Inside(panel, r)) << row->gameObject().name();
        EXPECT_LT(r.yMax(), above) << row->gameObject().name();
        EXPECT_GT(r.x, panel.x) << row->gameObject().name();
        above = r.y;
    }
    EXPECT_GT(title->fontSize(), text->fontSize());
    EXPECT_FALSE(title->raycastTarget());
    // The caption covers its button exactly and isn't counted as a row of its own.
    EXPECT_EQ(RectTransformUtility::ScreenRect(caption->transform()),
              RectTransformUtility::ScreenRect(inner->transform()));
    EXPECT_EQ(inner->GetComponent<Engine::UI::Image>()->sprite(), "Button");
    // An object with nothing to show is not given a rectangle by the layout.
    EXPECT_FALSE(root->transform().Find("Empty")->IsRect());

    // A template that places its root keeps its own layout.
    GameObject* placed = GameObject::Create("Placed", &windows->windowsRoot->transform());
    // Filling the root before the layout call is what marks it as placed; it then keeps the full
    // screen and gains no panel image.
    PopupTemplates::Fill(placed->transform());
    PopupTemplates::LayOutWindow(*placed, "Placed");
    EXPECT_EQ(RectTransformUtility::ScreenRect(placed->transform()), (Rect{0, 0, kWidth, kHeight}));
    EXPECT_EQ(placed->GetComponent<Engine::UI::Image>(), nullptr);
}

}  // namespace
