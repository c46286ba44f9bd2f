/*
 * Tests what the legacy tutorial engine draws over the game: the dim, the lit copies of targets,
 * the popups and the pointers. The base fixture makes the engine's canvas from its template next
 * to a HUD canvas holding the targets, and the tests call the controllers directly through the
 * manager's fields instead of playing a tutorial. Time moves when a test steps it, so a check can
 * stand right after a call, halfway through a fade or just past its end. The pointer tests add a
 * camera and a world object, and the press-target test runs on the loaded island instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LocalizedLabel.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "island/BuildingInteract.h"
#include "island/CharacterInteract.h"
#include "support/EngineTest.h"
#include "support/IslandFixture.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/legacy/FUEBGController.h"
#include "tutorial/legacy/FUECanvasTemplates.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/FUEPointerController.h"
#include "tutorial/legacy/FUEPopupController.h"
#include "tutorial/legacy/FUETargetController.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransformUtility;

namespace {

// One frame at 60 a second. Added to a fade's duration, it carries the clock surely past the end
// of the fade.
constexpr float kFrame = 1.0f / 60;

Vector2 Centre(const GameObject& object) {
    return RectTransformUtility::ScreenRect(object.transform()).center();
}

// The legacy canvas made from its template over a HUD canvas holding the targets.
class LegacyOverlayTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        // Registered before Instantiate below, which is given the path of a template and has to
        // find it.
        FUE::FUECanvasTemplates::Register();
        hud = GameObject::Create("HUD");
        hud->transform().MakeRect();
        hud->AddComponent<Engine::UI::Canvas>();
        hud->AddComponent<Engine::UI::GraphicRaycaster>();
        canvas = Engine::Instantiate(FUE::FUEParams::META_FUE_PREFAB_RESOURCES_PATH);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use canvas
        // and manager without checking them.
        ASSERT_TRUE(canvas);
        manager = canvas->GetComponent<FUE_OLD::FUEManager>();
        ASSERT_TRUE(manager);
    }

    // A button of the HUD drawn as an image, anchored at its lower left corner.
    GameObject& Element(const std::string& name, Vector2 at, Vector2 size) {
        // With both anchors and the pivot at zero, the position is the lower left corner and the
        // size delta is the size itself. Position {100, 300} with size {200, 100} covers x from
        // 100 to 300 and y from 300 to 400 of the HUD, with its centre at {200, 350}.
        GameObject* element = GameObject::Create(name, &hud->transform());
        Engine::Transform& t = element->transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition(at);
        t.SetSizeDelta(size);
        element->AddComponent<Engine::UI::Image>()->SetColor({0.8f, 0.5f, 0.2f, 1});
        // Elements share one counter, so with several of them it tells how many taps arrived but
        // not where.
        element->AddComponent<Engine::UI::Button>()->onClick().Subscribe([this] { ++targetClicks; });
        return *element;
    }

    // These accessors dereference the manager's references unchecked, so they need a manager whose
    // parts are set, as the one made in SetUp is.
    FUE::FUEBGController& Background() const { return *manager->_bgController; }
    FUE::FUEPopupController& Popups() const { return *manager->_popupController; }
    FUE::FUEPointerController& Pointers() const { return *manager->_pointerController; }
    FUE::FUETargetController& Targets() const { return *manager->_targetController; }
    FUE::VisualFUEPopup& Visual() const { return *Popups()._visualPopup; }

    GameObject* hud = nullptr;
    GameObject* canvas = nullptr;
    FUE_OLD::FUEManager* manager = nullptr;
    int targetClicks = 0;
};

TEST_F(LegacyOverlayTest, BothTemplatesCarryTheEngineWithItsPartsAndTheEditor) {
    for (const char* path :
         {FUE::FUEParams::META_FUE_PREFAB_RESOURCES_PATH, FUE::FUEParams::CORE_FUE_PREFAB_RESOURCES_PATH}) {
        // Names the template in a failure message, as both passes run the same checks.
        SCOPED_TRACE(path);
        GameObject* made = Engine::Instantiate(path);
        ASSERT_TRUE(made);
        const auto* engine = made->GetComponent<FUE_OLD::FUEManager>();
        ASSERT_TRUE(engine);
        EXPECT_TRUE(engine->_targetController && engine->_popupController && engine->_pointerController &&
                    engine->_bgController && engine->_clickAnywhereBtn && engine->_inputBlocker);
        // Both cover the whole screen, so if they started shown they would take the taps meant for
        // the game.
        EXPECT_FALSE(engine->_clickAnywhereBtn->activeSelf());
        EXPECT_FALSE(engine->_inputBlocker->activeSelf());
        // Asserted because GetChild(1) below needs a second child.
        ASSERT_GT(made->transform().childCount(), 1);
        const GameObject& editor = made->transform().GetChild(1)->gameObject();
        EXPECT_EQ(editor.name(), "FUEEditor");
        EXPECT_TRUE(editor.GetComponent<FUE_OLD::FUEEditor::FUEEditorManager>());
        EXPECT_FALSE(editor.activeSelf());
        // The higher order puts this canvas in front of the other tutorial canvas, both in drawing
        // and for taps.
        EXPECT_GT(made->GetComponent<Engine::UI::Canvas>()->sortingOrder(),
                  FUE::TutorialCanvas::kSortingOrder);
    }
}

// The whole screen answers the click-anywhere button and swallows taps at the input blocker.
TEST_F(LegacyOverlayTest, TheFullScreenButtonsTakeTapsOnlyWhileShown) {
    GameObject& button = Element("Btn", {100, 100}, {200, 100});
    // Press answers whether the tap got through, so false here means that something lies over the
    // button.
    auto* press = button.GetComponent<Engine::UI::Button>();
    manager->_inputBlocker->SetActive(true);
    EXPECT_FALSE(press->Press());
    manager->_inputBlocker->SetActive(false);
    EXPECT_TRUE(press->Press());
    auto* clickAnywhere = manager->_clickAnywhereBtn->GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(clickAnywhere);
    // The test has subscribed nothing, so the one handler came with the template. A second one
    // would make a single tap count twice.
    EXPECT_EQ(clickAnywhere->onClick().Count(), 1u);
}

// The dim fades in once however often it is shown, and takes the taps for what lies under it exactly while
// shown.
TEST_F(LegacyOverlayTest, TheBackgroundFadesOnceAndTakesTouchesWhileShown) {
    FUE::FUEBGController& bg = Background();
    Engine::UI::Image& image = *bg._bgImage;
    auto* press = Element("Btn", {100, 100}, {200, 100}).GetComponent<Engine::UI::Button>();

    // Hiding a dim that was never shown must leave it at its lowest alpha and open to taps.
    bg.HideBG();
    EXPECT_FALSE(bg.Shown());
    EXPECT_FLOAT_EQ(image.color().a, bg._minAlphaValue);
    EXPECT_FALSE(image.raycastTarget());

    bg.ShowBG();
    // Half the duration has to land strictly between the two alphas. The bounds are read from the
    // controller, so the test still holds when they are tuned.
    TestSupport::Step(bg._fadeDuration / 2);
    const float halfway = image.color().a;
    EXPECT_GT(halfway, bg._minAlphaValue);
    EXPECT_LT(halfway, bg._maxAlphaValue);
    bg.ShowBG();
    EXPECT_FLOAT_EQ(image.color().a, halfway) << "a second show starts no fade";
    // With the half step above, one and a half durations have passed since the first show, so the
    // first fade is over.
    TestSupport::Step(bg._fadeDuration);
    EXPECT_FLOAT_EQ(image.color().a, bg._maxAlphaValue);
    EXPECT_TRUE(bg.Shown());
    EXPECT_FALSE(press->Press());

    bg.HideBG();
    // Taps pass as soon as the dim is told to hide, before its fade out has run.
    EXPECT_TRUE(press->Press());
    TestSupport::Step(bg._fadeDuration + kFrame);
    EXPECT_FLOAT_EQ(image.color().a, bg._minAlphaValue);
    // A second hide on a hidden dim changes nothing.
    bg.HideBG();
    EXPECT_FLOAT_EQ(image.color().a, bg._minAlphaValue);
}

// The engine's own tests build the controllers with nothing set.
TEST_F(LegacyOverlayTest, ControllersWithoutTheirPartsDoNothingHarmful) {
    GameObject* bare = GameObject::Create("Bare");
    auto* bg = bare->AddComponent<FUE::FUEBGController>();
    auto* popups = bare->AddComponent<FUE::FUEPopupController>();
    auto* pointers = bare->AddComponent<FUE::FUEPointerController>();
    auto* targets = bare->AddComponent<FUE::FUETargetController>();
    GameObject& target = Element("Btn", {0, 0}, {10, 10});
    const std::vector<GameObject*> found{&target};
    // Each show is paired with its stop, and frames are stepped in between so that work put off to
    // a later frame also runs inside the check. Lighting up one target without the needed parts
    // still gives a list of one slot holding null, not an empty list, so the slots go on matching
    // the targets. The popup at the end is opened and closed with no label and no rectangle set.
    EXPECT_NO_THROW({
        bg->ShowBG();
        bg->HideBG();
        popups->ShowTextPopup("FUE.Key", 0.3f);
        popups->ShowVisualPopup("FUE.Key", "level_aim", 0.3f, true);
        EXPECT_FALSE(popups->Busy());
        popups->HidePopup();
        pointers->PointWithArrow(found, 1);
        pointers->PointWithHand(found, 1);
        pointers->PointTo(found, target, 1);
        TestSupport::Step(kFrame, 3);
        EXPECT_FALSE(pointers->Busy());
        pointers->StopPointing(false);
        pointers->StopPointing(true);
        targets->Lightup(found, true, [] {});
        TestSupport::Step(kFrame, 3);
        EXPECT_EQ(targets->Clones(), std::vector<FUE_OLD::FUETarget*>{nullptr});
        targets->Lightdown(false);
        targets->SetTargetOnPress(found, [] {});
        targets->ClearTargetsEvents();
        auto* popup = bare->AddComponent<FUE_OLD::FUEPopup>();
        popup->Open("FUE.Key");
        popup->Close();
        TestSupport::Step(kFrame, 3);
    });
    // The stops above must also clear the flags. One left set would make the controller look as if
    // it were still at work.
    EXPECT_FALSE(pointers->Active);
    EXPECT_FALSE(targets->Active);
}

TEST_F(LegacyOverlayTest, AMissingTargetGetsNoCopyAndKeepsItsSlot) {
    GameObject& a = Element("A", {100, 100}, {200, 100});
    GameObject& b = Element("B", {500, 700}, {120, 120});
    // The null stands in the middle, so dropping its slot would move B's copy from index 2 to 1
    // and be noticed.
    Targets().Lightup({&a, nullptr, &b}, false, nullptr);
    const std::vector<FUE_OLD::FUETarget*> clones = Targets().Clones();
    ASSERT_EQ(clones.size(), 3u);
    ASSERT_TRUE(clones[0] && clones[2]);
    EXPECT_EQ(clones[1], nullptr);
    EXPECT_EQ(clones[0]->Target(), &a);
    EXPECT_EQ(clones[2]->Target(), &b);
    // Two objects for three slots: the empty slot gets no placeholder in the scene.
    EXPECT_EQ(Targets()._root->transform().childCount(), 2);
}

// Without a callback the copy takes a tap and does nothing with it; with one, the first tap runs the callback
// and then reaches the target, and a later tap only reaches the target.
TEST_F(LegacyOverlayTest, ACopysTapRunsItsCallbackOnceAndThenReachesTheTarget) {
    GameObject& target = Element("Btn", {100, 100}, {200, 100});
    Targets().Lightup({&target}, false, nullptr);
    TestSupport::Step(kFrame);
    FUE_OLD::FUETarget& quiet = *Targets().Clones()[0];
    // The argument extends the search to inactive objects, so the copy has no button at all, not
    // merely a hidden one.
    EXPECT_EQ(quiet.gameObject().GetComponentInChildren<Engine::UI::Button>(true), nullptr);
    Engine::UI::Button* under = target.GetComponent<Engine::UI::Button>();
    EXPECT_FALSE(under->Press()) << "the copy lies over the target";
    EXPECT_EQ(targetClicks, 0);

    int ended = 0;
    // Lit again with no lightdown between. Slot 0 is read anew below, because the earlier
    // reference belongs to the first lightup.
    Targets().Lightup({&target}, false, [&] { ++ended; });
    TestSupport::Step(kFrame);
    FUE_OLD::FUETarget& lit = *Targets().Clones()[0];
    auto* button = lit.gameObject().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_TRUE(button);
    // The blocked press left the target's count at 0. This tap takes ended and targetClicks to 1;
    // the next one leaves ended at 1 and takes targetClicks to 2.
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(targetClicks, 1);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(targetClicks, 2);
}

// The copy is drawn over its target with the target's labels, and keeps its size and place as they change.
TEST_F(LegacyOverlayTest, ACopyStandsOnItsTargetAndFollowsItsSize) {
    GameObject& target = Element("Btn", {100, 300}, {200, 100});
    GameObject* label = GameObject::Create("Label", &target.transform());
    // A size unlike the target's own, so the check below shows that the child was copied with its
    // own layout.
    label->transform().SetSizeDelta({40, 30});
    label->AddComponent<Engine::UI::Text>()->SetText("Sailing");
    Targets().Lightup({&target}, false, [] {});
    TestSupport::Step(kFrame);
    GameObject& copy = Targets().Clones()[0]->gameObject();
    EXPECT_EQ(copy.transform().GetSiblingIndex(), 0);
    const GameObject& copiedLabel = copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copiedLabel.transform().sizeDelta(), (Vector2{40, 30}));
    ASSERT_TRUE(copiedLabel.GetComponent<Engine::UI::Text>());
    EXPECT_EQ(copiedLabel.GetComponent<Engine::UI::Text>()->text(), "Sailing");
    // Compares screen rectangles, since the copy and its target hang under different canvases and
    // their local values need not agree. The lambda reads both rectangles on each call, so it can
    // be used again after the target has moved.
    const auto expectOver = [&] {
        const auto drawn = RectTransformUtility::ScreenRect(copy.transform());
        const auto under = RectTransformUtility::ScreenRect(target.transform());
        EXPECT_NEAR(drawn.x, under.x, 0.01f);
        EXPECT_NEAR(drawn.y, under.y, 0.01f);
        EXPECT_NEAR(drawn.width, under.width, 0.01f);
        EXPECT_NEAR(drawn.height, under.height, 0.01f);
    };
    expectOver();
    // Size and place change together: the target's centre goes from {200, 350} to {560, 990}. The
    // copy has one frame to catch up.
    target.transform().SetSizeDelta({320, 180});
    target.transform().SetAnchoredPosition({400, 900});
    TestSupport::Step(kFrame);
    expectOver();
}

// The copy fades in, then pulses to 1.2 of its scale and back, 1 s each way, without end.
TEST_F(LegacyOverlayTest, APulsingCopyGrowsAndShrinksWithoutEnd) {
    GameObject& target = Element("Btn", {100, 300}, {200, 100});
    Targets().Lightup({&target}, true, nullptr);
    FUE_OLD::FUETarget& lit = *Targets().Clones()[0];
    auto* image = lit.GetComponent<Engine::UI::Image>();
    // Checked before any time passes: the copy starts invisible, and the controller is busy until
    // the fade in ends.
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_TRUE(Targets().Busy());
    TestSupport::Step(Targets()._fadeDuration + kFrame);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_FALSE(Targets().Busy());
    // 60 frames make 1 s, the length of one leg, so each look falls at a turning point. Four legs
    // show that the pulse goes on after its first return, and the tolerance takes up the frame by
    // which the samples may be off.
    for (const float expected : {1.2f, 1.0f, 1.2f, 1.0f}) {
        TestSupport::Step(kFrame, 60);
        EXPECT_NEAR(lit.transform().localScale().x, expected, 0.02f);
    }
}

TEST_F(LegacyOverlayTest, ACopyDropsTheTweenAnimationsOfItsOwnObject) {
    GameObject& target = Element("Btn", {100, 300}, {200, 100});
    auto* grow = target.AddComponent<Engine::TweenAnimation>();
    grow->kind = Engine::TweenKind::Scale;
    grow->endValue = {3, 3, 1};
    // Keeps the target itself still during the test, which is about the component and not its
    // movement.
    grow->autoplay = false;
    Targets().Lightup({&target}, false, nullptr);
    TestSupport::Step(kFrame, 2);
    GameObject& copy = Targets().Clones()[0]->gameObject();
    EXPECT_EQ(copy.GetComponent<Engine::TweenAnimation>(), nullptr);
    // The component is taken off the copy alone. The target must keep its own for when the
    // tutorial is over.
    EXPECT_NE(target.GetComponent<Engine::TweenAnimation>(), nullptr);
}

// A fading lightdown leaves the controller active until the last copy has faded.
TEST_F(LegacyOverlayTest, CopiesGoOnceTheyHaveFadedOrAtOnce) {
    GameObject& a = Element("A", {100, 100}, {200, 100});
    GameObject& b = Element("B", {500, 700}, {120, 120});
    // The fading way runs first, so the second pass also shows that the same targets can be lit
    // again after a fade.
    for (const bool immediately : {false, true}) {
        SCOPED_TRACE(immediately);
        Targets().Lightup({&a, &b}, false, nullptr);
        TestSupport::Step(Targets()._fadeDuration + kFrame);
        Targets().Lightdown(immediately);
        // Active drops within the call when the copies go at once, and stays up when they fade.
        EXPECT_EQ(Targets().Active, !immediately);
        if (!immediately) {
            EXPECT_TRUE(Targets().Busy());
            // Half the duration leaves the fade unfinished, and the second half plus a frame
            // completes it.
            TestSupport::Step(Targets()._fadeDuration / 2);
            EXPECT_TRUE(Targets().Active);
            TestSupport::Step(Targets()._fadeDuration / 2 + kFrame);
        }
        EXPECT_FALSE(Targets().Active);
        EXPECT_TRUE(Targets().Clones().empty());
        // The list of copies is empty already, but destroyed objects leave their parent when the
        // frame ends, so the children are counted one frame later.
        TestSupport::Step(kFrame);
        EXPECT_EQ(Targets()._root->transform().childCount(), 0);
    }
}

TEST_F(LegacyOverlayTest, ALabelWithoutItsLocalisationShowsTheKeyAndLogsTheError) {
    FUE_OLD::FUEPopup& localized = *Popups()._textPopup;
    Popups().ShowTextPopup("FUE.Legacy.Play", 0.3f);
    // Checked before the plain popup below is opened, as that one logs this very line and the log
    // keeps it.
    EXPECT_FALSE(log->ContainsSubstring("There is no TMPLocalize component on this text!"));
    EXPECT_EQ(localized._contentText->GetComponent<LocalizedLabel>()->key, "FUE.Legacy.Play");
    // Both anchors meet at one point, half way across and 0.3 of the height up, so the popup keeps
    // its own size and its share of the height on any screen.
    EXPECT_EQ(localized.transform().anchorMin(), (Vector2{0.5f, 0.3f}));
    EXPECT_EQ(localized.transform().anchorMax(), (Vector2{0.5f, 0.3f}));

    // A popup whose label has no LocalizedLabel beside it. The key itself becomes the text, so
    // that something readable shows even without a translation.
    GameObject* plain = GameObject::Create("Plain", &canvas->transform());
    auto* popup = plain->AddComponent<FUE_OLD::FUEPopup>();
    popup->_contentText = GameObject::Create("Text", &plain->transform())->AddComponent<Engine::UI::Text>();
    popup->Open("FUE.Raw.Key");
    EXPECT_EQ(popup->_contentText->text(), "FUE.Raw.Key");
    EXPECT_TRUE(log->Contains("There is no TMPLocalize component on this text!"));
}

// The popup scales open, busy meanwhile, and is hidden once it has scaled closed.
TEST_F(LegacyOverlayTest, APopupIsBusyWhileItScalesAndHiddenOnceClosed) {
    FUE_OLD::FUEPopup& popup = *Popups()._textPopup;
    Popups().ShowTextPopup("FUE.Key", 0.5f);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_TRUE(Popups().Busy());
    TestSupport::Step(popup._fadeDuration + kFrame);
    EXPECT_FALSE(Popups().Busy());
    // The popup's own open size is the goal of the scaling, so the test does not assume a scale of
    // 1.
    EXPECT_EQ(popup._popupRect->transform().localScale(), popup._openSize);
    Popups().HidePopup();
    // The controller is inactive as soon as it is told to hide, while the popup stays busy until
    // it has scaled closed. Code that waits for the screen to clear must look at the popup as
    // well.
    EXPECT_FALSE(Popups().Active);
    EXPECT_TRUE(popup.Busy);
    TestSupport::Step(popup._fadeDuration + kFrame);
    EXPECT_FALSE(popup.Busy);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // Hiding again with nothing shown must not bring the popup back.
    Popups().HidePopup();
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

// With its default delay the play button shows 2 s after the popup opens on an animated tutorial, at once
// without one, and never when the step does not end by the button.
TEST_F(LegacyOverlayTest, ThePlayButtonComesAfterTheAnimationsDelayOnlyWhenTheStepEndsByIt) {
    // The flag is passed on as the last argument of ShowVisualPopup and tells whether the play
    // button ends the step. The last two columns hold the button's state just after opening and
    // once the delay is over.
    const struct {
        const char* tutorial;
        bool other;
        bool atOnce, afterDelay;
    } cases[] = {
        {"level_aim", true, false, true}, {"other", true, true, true}, {"level_aim", false, false, false}};
    GameObject& play = *Visual()._playBtn;
    GameObject& aim = *Visual()._tutorials.front();
    // The steps below are counted for a delay of 2 s, so a changed default fails here and not in a
    // puzzling place further down.
    EXPECT_FLOAT_EQ(Visual()._timerBeforePlayBtn, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tutorial) + (c.other ? " other" : ""));
        Popups().ShowVisualPopup("FUE.Key", c.tutorial, 0.4f, c.other);
        EXPECT_EQ(play.activeSelf(), c.atOnce);
        // The animated tutorial is switched on by its name. "other" matches none, so there is no
        // animation to wait for.
        EXPECT_EQ(aim.activeSelf(), std::string(c.tutorial) == "level_aim");
        // 19 steps of 0.1 s reach 1.9 s, just short of the delay, and the 2 steps further down
        // reach 2.1 s. The margin of 0.1 s on either side keeps rounding in the sum from deciding
        // the result.
        TestSupport::Step(0.1f, 19);
        EXPECT_EQ(play.activeSelf(), c.atOnce);
        TestSupport::Step(0.1f, 2);
        EXPECT_EQ(play.activeSelf(), c.afterDelay);
        if (aim.activeSelf()) {
            EXPECT_TRUE(aim.GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Aim"));
        }
        // Closes the popup completely, so that the next case opens from a hidden one and does not
        // inherit a shown button.
        Popups().HidePopup();
        TestSupport::Step(0.5f);
        EXPECT_FALSE(aim.activeSelf());
        EXPECT_FALSE(Visual().gameObject().activeSelf());
    }
}

TEST_F(LegacyOverlayTest, ClosingTheVisualPopupEndsThePendingPlayButton) {
    Popups().ShowVisualPopup("FUE.Key", "level_aim", 0.4f, true);
    // Halfway through the delay of 2 s, so the play button is still pending when the popup closes.
    TestSupport::Step(1.0f);
    Popups().HidePopup();
    // Makes the popup controller active again, with the other popup. A delay left running could
    // now bring its button up over the wrong popup.
    Popups().ShowTextPopup("FUE.Key", 0.4f);
    // Another 3 s, well past the 1 s that was left of the delay.
    TestSupport::Step(0.5f, 6);
    EXPECT_FALSE(Visual()._playBtn->activeSelf());
    EXPECT_FALSE(Visual().gameObject().activeSelf());
}

// Adds what world targets need: a camera tagged as the main one, which turns world positions into
// screen positions, and a house standing away from the origin so that a pointer left at a default
// place would not match it.
class LegacyPointerTest : public LegacyOverlayTest {
protected:
    void SetUp() override {
        LegacyOverlayTest::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        camera = eye->AddComponent<Engine::Camera>();
        eye->SetTag("MainCamera");
        house = GameObject::Create("House");
        house->transform().SetPosition({2, 1, 0});
    }

    std::vector<GameObject*> Shown() const {
        std::vector<GameObject*> shown;
        Engine::Transform& root = Pointers()._root->transform();
        // Destroyed pointers stay children of the root until the frame ends, so they are passed
        // over. The order is that of the children, which in these tests matches the order of the
        // targets.
        for (int i = 0; i < root.childCount(); ++i)
            if (!root.GetChild(i)->gameObject().IsDestroyed())
                shown.push_back(&root.GetChild(i)->gameObject());
        return shown;
    }

    Engine::Camera* camera = nullptr;
    GameObject* house = nullptr;
};

// An interface target is pointed at where it is drawn, an island object where the main camera shows it, and
// both are followed as they move.
TEST_F(LegacyPointerTest, PointersFollowAnInterfaceAndAWorldTarget) {
    GameObject& button = Element("Btn", {100, 300}, {200, 100});
    // One call takes both kinds of target, so the way of finding a position has to be chosen for
    // each target and not for the call.
    Pointers().PointWithArrow({&button, house}, 1.5f);
    const std::vector<GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // Worked out anew at each call, as the house moves between the passes.
    const auto world = [&] {
        const Engine::Vector3 p = camera->WorldToScreenPoint(house->transform().position());
        return Vector2{p.x, p.y};
    };
    // The first pass checks where the pointers come in, and the second checks that they have
    // followed the moves made at the end of the first.
    for (int move = 0; move < 2; ++move) {
        SCOPED_TRACE(move);
        TestSupport::Step(kFrame);
        EXPECT_NEAR(Centre(*shown[0]).x, Centre(button).x, 0.01f);
        EXPECT_NEAR(Centre(*shown[0]).y, Centre(button).y, 0.01f);
        EXPECT_NEAR(Centre(*shown[1]).x, world().x, 0.01f);
        EXPECT_NEAR(Centre(*shown[1]).y, world().y, 0.01f);
        // Takes the button's centre from {200, 350} to {700, 1250}. After the second pass the same
        // values are set again and change nothing.
        button.transform().SetAnchoredPosition({600, 1200});
        house->transform().SetPosition({-1, -2, 0});
    }
    // The scale of 1.5 goes into the size of the pointer's first child, measured against the
    // template. The template must stay unscaled, or each use would enlarge the next.
    const GameObject& arrow = *Pointers()._arrowTemplate;
    EXPECT_EQ(shown[0]->transform().GetChild(0)->sizeDelta(),
              arrow.transform().GetChild(0)->sizeDelta() * 1.5f);
}

// A pointer comes in fading and turning, busy meanwhile, then plays its idle animation.
TEST_F(LegacyPointerTest, APointerComesInThenPlaysItsIdleAnimation) {
    Pointers().PointWithHand({house}, 1);
    auto* pointer = Shown()[0]->GetComponent<FUE_OLD::FUEPointer>();
    ASSERT_TRUE(pointer && pointer->pointerImage);
    EXPECT_TRUE(pointer->pointerImage->gameObject().transform().IsChildOf(pointer->transform()));
    // Read before any time passes, when the pointer has to be invisible still.
    EXPECT_FLOAT_EQ(pointer->pointerImage->color().a, 0);
    TestSupport::Step(Pointers()._fadeDuration / 2);
    EXPECT_TRUE(Pointers().Busy());
    // Halfway in, the image is still turned. The angle is read from the image and not from the
    // pointer's root, which follows the target.
    EXPECT_GT(pointer->pointerImage->transform().localEulerAngles().z, 0);
    TestSupport::Step(Pointers()._fadeDuration / 2 + kFrame);
    EXPECT_FALSE(Pointers().Busy());
    EXPECT_FLOAT_EQ(pointer->pointerImage->color().a, 1);
    // The idle animation sits on the image too, so it has to wait for the entry to end or both
    // would move the same object.
    auto* idle = pointer->pointerImage->GetComponent<Engine::TweenAnimation>();
    ASSERT_TRUE(idle);
    TestSupport::Step(kFrame);
    EXPECT_TRUE(idle->IsPlaying());
}

// A fading stop tidies the pointers up when the last busy one has finished, not before.
TEST_F(LegacyPointerTest, AFadingStopTidiesUpOnlyWhenNoPointerIsBusy) {
    GameObject& button = Element("Btn", {100, 300}, {200, 100});
    Pointers().PointWithArrow({&button, house}, 1);
    TestSupport::Step(0.5f);
    // Kept from before the stop, since the test needs the second pointer itself to send it in
    // again.
    const std::vector<GameObject*> shown = Shown();
    Pointers().StopPointing(false);
    EXPECT_TRUE(Pointers().Busy());
    TestSupport::Step(Pointers()._fadeDuration / 2);
    // The second pointer is sent in again, slowly: it is still busy when the first reports.
    auto* late = shown[1]->GetComponent<FUE_OLD::FUEPointer>();
    late->PointTo(*house, 1);
    // One and a half durations after the stop, the first pointer has long faded, but the late one
    // is still coming in. Tidying up now would destroy it on its way, so both objects must still
    // be there.
    TestSupport::Step(Pointers()._fadeDuration);
    EXPECT_TRUE(Pointers().Active);
    EXPECT_EQ(Shown().size(), 2u);
    // Lets the late pointer's entry of 1 s finish. The second stop then finds nothing to wait for
    // beyond its own fade.
    TestSupport::Step(1);
    Pointers().StopPointing(false);
    TestSupport::Step(Pointers()._fadeDuration + kFrame);
    EXPECT_FALSE(Pointers().Active);
    TestSupport::Step(kFrame);
    EXPECT_TRUE(Shown().empty());

    Pointers().PointWithArrow({&button}, 1);
    // Stopped in the same frame as it began, with the entry still running: an immediate stop waits
    // for no fade.
    Pointers().StopPointing(true);
    EXPECT_FALSE(Pointers().Active);
    TestSupport::Step(kFrame);
    EXPECT_TRUE(Shown().empty());
}

// Uses the island because the controller hooks onto events of real buildings and characters, which
// the overlay canvas does not have.
class LegacyPressTargetTest : public IslandFixture {};

// A building's press complete runs the step's callback after its own; cleared, only its own runs. A character
// raises no press-complete event.
TEST_F(LegacyPressTargetTest, APressTargetFiresOnTheBuildingsPressCompleteUntilCleared) {
    // A fatal failure inside ReachIsland returns from that function alone, so this macro is what
    // ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    auto* building = Engine::FindObjectOfType<BuildingInteract>();
    auto* character = Engine::FindObjectOfType<CharacterInteract>();
    ASSERT_TRUE(building && character);
    int own = 0, step = 0;
    // Stands for the building's other listeners. Clearing has to take off the step's handler and
    // leave this one.
    building->OnPressComplete.Subscribe([&] { ++own; });
    auto* targets = GameObject::Create("Targets")->AddComponent<FUE::FUETargetController>();
    targets->SetTargetOnPress({&building->gameObject(), &character->gameObject()}, [&] { ++step; });
    // Raises the character's click event, which the controller must not take for a press complete,
    // so step stays at 0.
    character->OnCharacterClick.Raise();
    EXPECT_EQ(step, 0);
    building->OnPressComplete.Raise();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(step, 1);
    targets->ClearTargetsEvents();
    // After the clearing, own goes from 1 to 2 while step stays at 1.
    building->OnPressComplete.Raise();
    EXPECT_EQ(own, 2);
    EXPECT_EQ(step, 1);
}

}  // namespace
