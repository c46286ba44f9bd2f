/*
 * Tests the small UI widgets: the paged scroll view, progress bar, notification badge, colour
 * tags, repeating timer, button pulse, anchored image and shine effect. Each test builds the
 * objects it needs on top of a canvas with a main controller. It then feeds in input events,
 * values or frames and reads the result from the components. Much of the behaviour spreads over
 * frames, so the tests tell apart what changes within a call and what only follows as time is
 * stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "island/CameraController.h"
#include "support/EngineTest.h"
#include "ui/ButtonAnimations.h"
#include "ui/ShineHelper.h"
#include "ui/UIImageWithAnchor.h"
#include "ui/UIMainController.h"
#include "ui/UINotification.h"
#include "ui/UIProgressBar.h"
#include "ui/UIScrollRect.h"
#include "ui/UITextMultyColor.h"
#include "ui/UIUpdater.h"

using Engine::GameObject;
using TestSupport::Step;
using TestSupport::StepUntil;

namespace {

// The page width, used for the drag distances as well, so that these read as fractions of a page.
constexpr float kPage = 800;

class WidgetsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<UIMainController>();
    }

    // A scroll view of `pageCount` pages 800 wide with a dot each; the view's object is its content strip.
    UIScrollRect* MakeScroll(int pageCount, int holders = 0) {
        GameObject* strip = GameObject::Create("Pages");
        strip->transform().MakeRect();
        auto* scroll = strip->AddComponent<UIScrollRect>();
        // The strip is its own content, so the tests read the scroll position from the view's own
        // transform.
        scroll->content = strip;
        GameObject* empty = GameObject::Create("EmptyPage");
        // The pages get no size of their own. This object carries the only page width the view is
        // given.
        empty->transform().SetSizeDelta({kPage, 100});
        scroll->emptyPage = empty;
        for (int i = 0; i < pageCount + holders; ++i) {
            GameObject* page = GameObject::Create("Page", &strip->transform());
            // The active pages come first and the inactive holders after them. Only active ones
            // count as pages, so one page with four holders has a size of 1.
            page->SetActive(i < pageCount);
            scroll->pages.emplace_back(page);
            GameObject* dotObject = GameObject::Create("Dot");
            auto* dot = dotObject->AddComponent<UIScrollRectPageDot>();
            dot->dot = dotObject->AddComponent<Engine::UI::Image>();
            scroll->dots.emplace_back(dot);
        }
        Step();  // Start measures and counts
        return scroll;
    }

    // Plays a whole gesture without a frame in between. The new page can be read at once, while
    // the strip still has to glide there.
    static void Drag(UIScrollRect& scroll, float pixels) {
        Engine::PointerEventData e;
        scroll.OnBeginDrag(e);
        e.delta = {-pixels, 0};  // a finger moving left scrolls forward
        scroll.OnDrag(e);
        scroll.OnEndDrag(e);
    }
};

TEST_F(WidgetsTest, ADragChangesThePageByAtMostOneOnceItPassesATenthOfAPage) {
    UIScrollRect* scroll = MakeScroll(3);
    ASSERT_EQ(scroll->GetSize(), 3);
    struct Case {
        float pixels;
        int page;
    } const cases[] = {
        {kPage * 0.05f, 0}, {kPage * 0.15f, 1}, {kPage * 2.5f, 2}, {-kPage * 2.5f, 1}, {-kPage * 0.05f, 1}};
    // The drags build on each other. On 800 wide pages 40 stays below the limit of 80 and keeps
    // page 0, 120 moves to 1, 2000 moves one page to 2, -2000 goes one back to 1, and -40 changes
    // nothing.
    for (const Case& c : cases) {
        Drag(*scroll, c.pixels);
        EXPECT_EQ(scroll->Current(), c.page) << c.pixels;
    }

    // The content glides to page 1, whose dot turns opaque while the others fade.
    Engine::Transform& strip = scroll->transform();
    // Page 1 lies one page width to the left, at x = -800. The wait is capped at 600 frames so
    // that a stuck glide fails and does not hang.
    ASSERT_TRUE(
        StepUntil([&] { return Engine::Mathf::Approximately(strip.anchoredPosition().x, -kPage); }, 600));
    EXPECT_NEAR(scroll->dots[1]->color.a, 1, 1e-3);
    EXPECT_NEAR(scroll->dots[0]->color.a, 0, 1e-3);
    EXPECT_NEAR(scroll->dots[2]->color.a, 0, 1e-3);

    // And back to the first page.
    Drag(*scroll, -kPage * 0.5f);
    EXPECT_EQ(scroll->Current(), 0);
    EXPECT_TRUE(StepUntil([&] { return Engine::Mathf::Approximately(strip.anchoredPosition().x, 0); }, 600));
}

TEST_F(WidgetsTest, PageIndexesOutOfRangeAreIgnoredAndOnePageShowsNoDot) {
    UIScrollRect* scroll = MakeScroll(3);
    scroll->SetCurrent(1);
    // Valid indexes run from 0 to 2, so -1 and 3 are both just outside.
    scroll->SetCurrent(-1);
    scroll->SetCurrent(3);
    EXPECT_EQ(scroll->Current(), 1);
    // The index is refused, yet the strip still jumps. No frame has passed since SetCurrent(1), so
    // without the jump it would not have reached -800.
    scroll->SetCurrentImmediately(7);
    EXPECT_EQ(scroll->Current(), 1);
    EXPECT_EQ(scroll->transform().anchoredPosition().x, -kPage) << "snapped to the current page";
    scroll->SetLast(true);
    EXPECT_EQ(scroll->Current(), 2);
    EXPECT_TRUE(scroll->dots[2]->gameObject().activeSelf());

    UIScrollRect* single = MakeScroll(1);
    EXPECT_FALSE(single->dots[0]->gameObject().activeSelf());
}

TEST_F(WidgetsTest, AddTabFillsOnlyFreeMiddleHolders) {
    // One page in use and four holders: holders 1 and 2 may be filled, the last two never.
    UIScrollRect* scroll = MakeScroll(1, 4);
    // Each call makes a new object without a parent, so an item that is refused simply stays where
    // it was.
    auto item = [] { return &GameObject::Create("Pack")->transform(); };
    scroll->AddTab(*item(), 0);
    scroll->AddTab(*item(), 3);
    scroll->AddTab(*item(), 4);
    EXPECT_EQ(scroll->GetSize(), 1);
    Engine::Transform* pack = item();
    // Filling the holder also puts it in use, which raises the size from 1 to 2.
    scroll->AddTab(*pack, 2);
    EXPECT_EQ(pack->parent(), &scroll->pages[2]->transform());
    EXPECT_EQ(scroll->GetSize(), 2);
    scroll->AddTab(*item(), 2);  // in use
    EXPECT_EQ(scroll->pages[2]->transform().childCount(), 1);
    scroll->AddTab(*item());  // the first free holder: page 0 is in use but empty of items
    EXPECT_EQ(scroll->pages[0]->transform().childCount(), 1);
}

TEST_F(WidgetsTest, ProgressBarClampsAndGlides) {
    GameObject* object = GameObject::Create("Bar");
    auto* slider = object->AddComponent<Engine::UI::Slider>();
    auto* bar = object->AddComponent<UIProgressBar>();
    bar->textElement = GameObject::Create("Percent")->AddComponent<Engine::UI::Text>();
    // The slider reports its changes to the bar, so the text has to follow the value while it
    // glides as well as at its end.
    slider->onValueChanged().Subscribe([bar, slider](float) { bar->SetValue(*slider); });

    // With a maximum of 10, the target 15 is cut to 10 and the start -3 is raised to 0. The bar
    // shows the start at once and glides from there.
    bar->SetData(10, 15, -3, true, false);
    EXPECT_EQ(slider->maxValue(), 10);
    EXPECT_EQ(slider->value(), 0);
    Step(0.3f);
    Step(0.3f);
    Step(0.1f);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(bar->textElement->text(), "100%");

    // Without the glide the target is set at once and the start value 6 does not show: 2 of 8 is
    // 25%.
    bar->SetData(8, 2, 6, false, false);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(bar->textElement->text(), "25%");
}

TEST_F(WidgetsTest, BadgesAndColourTags) {
    Engine::Templates::Register("Badge", [](GameObject& root) {
        auto* badge = root.AddComponent<UINotification>();
        badge->notifier = GameObject::Create("Dot", &root.transform());
        badge->number = GameObject::Create("Number", &root.transform())->AddComponent<Engine::UI::Text>();
    });
    auto* spawner = GameObject::Create("JournalButton")->AddComponent<UINotificationSpawner>();
    spawner->UINotificationTemplate = "Badge";
    // A count of zero does not make a badge.
    spawner->ShowNotification(0);
    EXPECT_FALSE(spawner->notification);
    // A count of 100 shows an exclamation mark in place of the number.
    spawner->ShowNotification(100);
    ASSERT_TRUE(spawner->notification);
    EXPECT_EQ(spawner->notification->number->text(), "!");
    spawner->ShowNotification(3);
    // Zero leaves an existing badge as it is, so it still reads 3. Only HideNotification takes it
    // away.
    spawner->ShowNotification(0);
    EXPECT_EQ(spawner->notification->number->text(), "3");
    // The later counts reuse the first badge and do not add more.
    EXPECT_EQ(spawner->transform().childCount(), 1);
    spawner->HideNotification();
    EXPECT_FALSE(spawner->notification);

    EXPECT_EQ(UITextMultyColor::GetTagFromColor(UITextMultyColor::COLOR_RED_KEY), "<color=#FF0000>");
    // Each pair is a text and its colour. The tag is written before its text and no closing tag is
    // added, so the next pair simply starts its own colour.
    EXPECT_EQ(UITextMultyColor::GetStringWithColorKeys({"Level ", "#FF0000"}, {"12", "#937CCCFF"}),
              "<color=#FF0000>Level <color=#937CCCFF>12");
}

TEST_F(WidgetsTest, TheRepeatingTimerCallsOncePerPeriodCountedFromTheCall) {
    auto* updater = GameObject::Create("Timer")->AddComponent<UIUpdater>();
    int calls = 0;
    updater->StartUpdater([&calls] { ++calls; }, 1.0f);
    std::vector<int> callsAfterFrame;
    for (int frame = 0; frame < 8; ++frame) {
        Step(0.3f);
        callsAfterFrame.push_back(calls);
    }
    // 0.3 s frames: the first call in the frame that passes 1 s (the 4th); the overshoot is dropped, so the
    // next comes four frames later, not three.
    EXPECT_EQ(callsAfterFrame, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));
    // One long frame covers five periods but brings a single call, because missed periods are not
    // made up.
    Step(5.0f);
    EXPECT_EQ(calls, 3) << "never twice in one frame";
    updater->StopUpdater();
    Step(2.0f);
    EXPECT_EQ(calls, 3);
    // Starting again after a stop works on the same component, here with another callback and
    // period.
    updater->StartUpdater([&calls] { ++calls; }, 0.0f);
    Step(0.01f, 3);
    EXPECT_EQ(calls, 6) << "a period of 0 calls every frame";
}

TEST_F(WidgetsTest, APressPulsesOnceAtATimeAndHoldsTheIslandCamera) {
    Engine::SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {
        GameObject::Create("Camera")->AddComponent<CameraController>()->Init();
    });
    Engine::SceneManager::LoadScene(SceneNames::kIsland);
    CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    GameObject* object = GameObject::Create("HudButton");
    auto* button = object->AddComponent<Engine::UI::Button>();
    auto* animation = object->AddComponent<ButtonAnimations>();
    Engine::PointerEventData e;

    animation->OnPointerDown(e);
    EXPECT_TRUE(camera->IsFreezed());
    EXPECT_TRUE(animation->IsRunning());
    button->onClick().Raise();  // the click after the press is ignored while the pulse runs
    // Polls in frames of 0.01 s so that the growth is seen while the pulse is under way.
    EXPECT_TRUE(StepUntil([&] { return object->transform().localScale().x > 1.0f; }, 30, 0.01f));
    animation->OnPointerUp(e);
    // Releasing frees the camera at once and does not wait for the pulse to finish.
    EXPECT_FALSE(camera->IsFreezed());
    Step(0.1f);
    Step(0.1f);
    Step(0.1f);
    EXPECT_FALSE(animation->IsRunning());
    // Compared exactly, since a leftover in the scale would add up over repeated presses.
    EXPECT_EQ(object->transform().localScale(), (Engine::Vector3{1, 1, 1}));

    // Off the island the camera is left alone.
    Engine::SceneManager::Register(SceneNames::kLevel, [](Engine::Scene&) {});
    // Loading additively keeps the island's camera alive, so it can still be asked. Only the
    // active scene has changed, and that alone must stop the press from freezing the camera.
    Engine::SceneManager::LoadScene(SceneNames::kLevel, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::SetActiveScene("VeviruvUvodeve");
    animation->OnPointerDown(e);
    EXPECT_FALSE(camera->IsFreezed());

    // Disabling drops every click listener.
    int clicks = 0;
    button->onClick().Subscribe([&clicks] { ++clicks; });
    // Disabling clears listeners that others added too. Whoever needs the click again has to
    // subscribe anew.
    animation->SetEnabled(false);
    button->onClick().Raise();
    EXPECT_EQ(clicks, 0);
}

// The sprite's pivot lands on the anchor: at 100 pixels per unit the position is minus the pivot, scaled
// by 100 / pixels per unit, mirrored by a negative scale, and an ignored axis keeps its place.
TEST_F(WidgetsTest, AnImageWithAnchorPlacesItsSpriteByThePivot) {
    Engine::UI::SpriteTable::Register("flag", {{80, 40}, {20, 10}, 100});
    Engine::UI::SpriteTable::Register("banner", {{200, 100}, {50, 0}, 50});
    Engine::UI::SpriteTable::Register("plain", Engine::Vector2{64, 32});
    GameObject* object = GameObject::Create("Anchored");
    object->AddComponent<Engine::UI::Image>();
    auto* anchored = object->AddComponent<UIImageWithAnchor>();
    Engine::Transform& rect = object->transform();

    anchored->SetSprite("flag");
    EXPECT_EQ(object->GetComponent<Engine::UI::Image>()->sprite(), "flag");
    EXPECT_EQ(rect.sizeDelta(), (Engine::Vector2{80, 40}));
    EXPECT_EQ(rect.anchoredPosition(), (Engine::Vector2{-20, -10}));
    anchored->SetSprite("banner");
    // The pivot x of 50 at 50 pixels per unit is scaled by 100 / 50 = 2, which gives -100. The
    // flag sprite, at 100 pixels per unit, used its pivot unscaled.
    EXPECT_EQ(rect.anchoredPosition(), (Engine::Vector2{-100, 0}));
    anchored->SetSprite("plain");
    EXPECT_EQ(rect.anchoredPosition(), (Engine::Vector2{-32, -16})) << "registered by size: the centre";

    rect.SetLocalScale({-1, 1, 1});
    anchored->ignoreY = true;
    rect.SetAnchoredPosition({0, 7});
    anchored->SetSprite("flag");
    // The scale of -1 turns the pivot offset of -20 into 20. The ignored y keeps the 7 set above
    // and does not become -10.
    EXPECT_EQ(rect.anchoredPosition(), (Engine::Vector2{20, 7}));

    // A sprite nobody knows keeps the place (the image logs it).
    anchored->SetSprite("unknown");
    EXPECT_EQ(rect.anchoredPosition(), (Engine::Vector2{20, 7}));
}

// The image gets its own copy of the shine material with the helper's values; the location follows every
// frame, and the animator runs at the shine's speed.
TEST_F(WidgetsTest, TheShineHelperDrivesItsImagesOwnMaterial) {
    GameObject* object = GameObject::Create("Shiny");
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* animator = object->AddComponent<Engine::Animator>();
    auto* shine = object->AddComponent<ShineHelper>();
    // A value the helper knows nothing about. Finding it on the image shows that the whole
    // material was copied and not just the helper's own values.
    shine->shineMaterial.SetFloat("_Tint", 0.25f);
    shine->shineLocation = 0.1f;
    // The image is checked only after a frame has run, as the helper does its work during the
    // step.
    Step(0.01f);
    EXPECT_FLOAT_EQ(image->material().GetFloat("_Tint"), 0.25f);
    EXPECT_FLOAT_EQ(image->material().GetFloat(ShineHelper::kShineLocation), 0.1f);
    // The test sets neither width, power nor speed, so these are the helper's own defaults.
    EXPECT_FLOAT_EQ(image->material().GetFloat(ShineHelper::kShineWidth), 0.035f);
    EXPECT_FLOAT_EQ(image->material().GetFloat(ShineHelper::kPower), 0.5f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.35f);
    // The location must go to the image's copy only. Written to the template, it would reach
    // everything else that uses it.
    EXPECT_FALSE(shine->shineMaterial.HasFloat(ShineHelper::kShineLocation))
        << "the template stays as it was";

    shine->shineLocation = 0.6f;
    Step(0.01f);
    EXPECT_FLOAT_EQ(image->material().GetFloat(ShineHelper::kShineLocation), 0.6f);
}

}  // namespace
