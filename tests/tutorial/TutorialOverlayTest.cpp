#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineTest.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/FUEManager.h"
#include "tutorial/GameMenuManagerImpl.h"
#include "tutorial/TargetFinderByPath.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialParts.h"
#include "tutorial/UIBGController.h"
#include "tutorial/UIPointerController.h"
#include "tutorial/UIPopupController.h"
#include "tutorial/UITargetController.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransformUtility;

namespace {

// One step list, whatever the key.
class OneListLoader : public FUE::Core::TutorialLoader {
public:
    std::optional<std::string> LoadJSONData(const std::string& key) override {
        if (key != "probe") return std::nullopt;
        return list;
    }
    std::vector<std::string> GetAllTutorialKeys() override { return {"probe"}; }
    std::string list;
};

// Counts the animation triggers it is asked for.
class RecordingAnimation : public FUE::UI::AnimationController {
public:
    void PlayAnimation(const std::string& key) override { calls.push_back(key); }
    void Reset() override { calls.push_back("reset"); }
    std::vector<std::string> calls;
};

// A target that takes taps through the pointer-event interface only.
class TapCounter : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData&) override { ++taps; }
    int taps = 0;
};

class TutorialOverlayTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        hud = GameObject::Create("UIGameController");
        hud->AddComponent<Engine::UI::Canvas>();
        hud->AddComponent<Engine::UI::GraphicRaycaster>();
        canvas = &FUE::TutorialCanvas::Build();
        manager = canvas->GetComponent<FUE::Core::FUEManager>();
        targets = canvas->GetComponent<FUE::UITargetController>();
        pointers = canvas->GetComponent<FUE::UIPointerController>();
        popups = canvas->GetComponent<FUE::UIPopupController>();
    }

    // A button of the HUD at that rect (anchored to the lower left corner), drawn as an image.
    GameObject& Element(const std::string& name, GameObject& parent, Vector2 at, Vector2 size) {
        GameObject* element = GameObject::Create(name, &parent.transform());
        element->transform().SetAnchorMin({0, 0});
        element->transform().SetAnchorMax({0, 0});
        element->transform().SetAnchoredPosition(at);
        element->transform().SetSizeDelta(size);
        element->AddComponent<Engine::UI::Image>();
        return *element;
    }
    static Engine::UI::Rect Screen(const GameObject& object) {
        return RectTransformUtility::ScreenRect(object.transform());
    }

    GameObject* hud = nullptr;
    GameObject* canvas = nullptr;
    FUE::Core::FUEManager* manager = nullptr;
    FUE::UITargetController* targets = nullptr;
    FUE::UIPointerController* pointers = nullptr;
    FUE::UIPopupController* popups = nullptr;
};

void ExpectSameRect(const Engine::UI::Rect& a, const Engine::UI::Rect& b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.width, b.width, 0.01f);
    EXPECT_NEAR(a.height, b.height, 0.01f);
}

}  // namespace

// The copy lies over the element and follows it as the list scrolls and its rows move; the button area too.
TEST_F(TutorialOverlayTest, TheLitCopyFollowsAScrolledListElement) {
    GameObject& list = Element("List", *hud, {540, 600}, {800, 900});
    GameObject& row = Element("Row", list, {100, 200}, {600, 120});
    GameObject& icon = Element("Icon", row, {20, 10}, {100, 100});
    targets->ShowTargets({"UIGameController/List/Row"}, {true}, {false}, [] {});
    ASSERT_EQ(targets->ActiveTargets().size(), 1u);
    FUE::FUETarget& lit = *targets->ActiveTargets().front();
    ExpectSameRect(Screen(*lit.Copy()), Screen(row));
    ExpectSameRect(Screen(*lit.ButtonArea()), Screen(row));

    list.transform().SetAnchoredPosition({540, 750});
    icon.transform().SetAnchoredPosition({300, 10});
    TestSupport::Step();
    ExpectSameRect(Screen(*lit.Copy()), Screen(row));
    ExpectSameRect(Screen(*lit.ButtonArea()), Screen(row));
    ExpectSameRect(Screen(lit.Copy()->transform().GetChild(0)->gameObject()), Screen(icon));
}

// A tap on the lit copy reaches the element's button, else its pointer-event handler, else its first child
// button; the step advances only when the target is clickable.
TEST_F(TutorialOverlayTest, ATapReachesTheElementAndAdvancesOnlyWhenClickable) {
    GameObject& own = Element("Own", *hud, {100, 100}, {200, 200});
    int ownClicks = 0;
    own.AddComponent<Engine::UI::Button>()->onClick().Subscribe([&] { ++ownClicks; });
    GameObject& handled = Element("Handled", *hud, {400, 100}, {200, 200});
    auto* counter = handled.AddComponent<TapCounter>();
    GameObject& parent = Element("Parent", *hud, {700, 100}, {200, 200});
    int childClicks = 0;
    Element("Child", parent, {0, 0}, {50, 50}).AddComponent<Engine::UI::Button>()->onClick().Subscribe([&] {
        ++childClicks;
    });
    int advances = 0;
    targets->ShowTargets({"UIGameController/Own", "UIGameController/Handled", "UIGameController/Parent"},
                         {false, true}, {}, [&] { ++advances; });
    const std::vector<FUE::FUETarget*> lit = targets->ActiveTargets();
    ASSERT_EQ(lit.size(), 3u);
    for (FUE::FUETarget* target : lit)
        EXPECT_TRUE(target->ButtonArea()->GetComponent<Engine::UI::Button>()->Press());
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(advances, 1);  // only the second target's flag is set; flags beyond the list are false
}

// Two equal paths light two different elements; a missing one is logged and skipped.
TEST_F(TutorialOverlayTest, EqualPathsLightTwoElementsAndAMissingOneIsLogged) {
    GameObject& first = Element("Btn", *hud, {100, 100}, {100, 100});
    GameObject& second = Element("Btn", *hud, {300, 100}, {100, 100});
    targets->ShowTargets({"UIGameController/Btn", "UIGameController/Btn", "UIGameController/Gone"}, {}, {},
                         [] {});
    const std::vector<FUE::FUETarget*> lit = targets->ActiveTargets();
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(lit[0]->Target(), &first);
    EXPECT_EQ(lit[1]->Target(), &second);
    EXPECT_TRUE(log->Contains("FUE Target not found. Target key: UIGameController/Gone"));
    EXPECT_FALSE(log->Contains("[FUE] Stop Tutorial!"));
    targets->HideTargets();
    TestSupport::Step();
    EXPECT_TRUE(targets->ActiveTargets().empty());
    EXPECT_EQ(canvas->transform().Find("Targets")->childCount(), 1);  // the template alone
}

// A step waiting for a click on a target that is not there stops the tutorial (not completed) a frame later,
// and its end callback runs.
TEST_F(TutorialOverlayTest, AMissingClickableTargetStopsTheTutorial) {
    auto* loader = canvas->AddComponent<OneListLoader>();
    loader->list =
        R"({"key":"probe","stepsData":[{"targetKeys":["UIGameController/Gone"],"targetsToClick":[true]}]})";
    canvas->GetComponent<FUE::Core::FUEDataController>()->_loader = loader;
    int ends = 0;
    manager->StartTutorial("probe", [&] { ++ends; });
    ASSERT_TRUE(manager->IsActive);
    EXPECT_TRUE(log->Contains("[FUE] Stop Tutorial!"));
    EXPECT_EQ(ends, 0);
    TestSupport::Step();
    EXPECT_FALSE(manager->IsActive);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(canvas->GetComponent<FUE::Core::FUEDataController>()->_saver->IsCompleted("probe"));
}

// An unknown pointer type takes the first template; the pointer stands on the element raised by the offset
// in 2048ths of the screen height, or on an island object's screen point through the main camera.
TEST_F(TutorialOverlayTest, PointersFallBackToTheFirstTypeAndStandOnTheirTargets) {
    GameObject& button = Element("Btn", *hud, {100, 200}, {100, 100});
    targets->PointOnTargets({"UIGameController/Btn"}, "spiral", 1, "", 1024, 0);
    ASSERT_EQ(pointers->ActivePointers().size(), 1u);
    FUE::FUEPointer& hand = *pointers->ActivePointers().front();
    EXPECT_EQ(hand.gameObject().name(), "Pointer_hand(Clone)");
    const Vector2 at = hand.transform().anchoredPosition();
    EXPECT_NEAR(at.x, 100, 0.01f);
    EXPECT_NEAR(at.y, 200 + 960, 0.01f);
    (void)button;

    GameObject* eye = GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    eye->SetTag("MainCamera");
    GameObject* house = GameObject::Create("House");
    house->transform().SetPosition({2, 1, 0});
    targets->PointOnTargets({"House"}, "arrow_down", 1, "", 0, 0);
    ASSERT_EQ(pointers->ActivePointers().size(), 1u);
    FUE::FUEPointer& arrow = *pointers->ActivePointers().front();
    EXPECT_EQ(arrow.gameObject().name(), "Pointer_arrow_down(Clone)");
    const Engine::Vector3 point = camera->WorldToScreenPoint(house->transform().position());
    EXPECT_NEAR(arrow.transform().anchoredPosition().x, point.x, 0.01f);
    EXPECT_NEAR(arrow.transform().anchoredPosition().y, point.y, 0.01f);

    pointers->StopPointing();
    TestSupport::Step(0.5f);
    EXPECT_FALSE(arrow.gameObject().IsDestroyed());
    TestSupport::Step(0.6f);
    TestSupport::Step();
    EXPECT_TRUE(pointers->ActivePointers().empty());
}

// The popup glides 21.6 % of the rest of the way each frame; reopened within the second after its close it
// stays on and plays its refresh trigger, else it goes off.
TEST_F(TutorialOverlayTest, ThePopupGlidesAndAReopenKeepsItOn) {
    FUE::FUEPopup& popup = *popups->_textPopup;
    auto* animation = canvas->AddComponent<RecordingAnimation>();
    popup._animController = animation;
    popups->ShowPopup("FUE.Probe", 0.8f, true);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_TRUE(popup._confirmBtn->activeSelf());
    TestSupport::Step();
    EXPECT_NEAR(popup.transform().anchorMin().y, 0.5f + 0.3f * 0.216f, 1e-4f);
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_NEAR(popup.transform().anchorMax().y, 0.8f, 1e-3f);
    popups->ShowPopup("FUE.Probe", 0.3f, false);
    EXPECT_FALSE(popup._confirmBtn->activeSelf());

    popups->HidePopup();
    TestSupport::Step(0.5f);
    popups->ShowPopup("FUE.Probe", 0.3f, false);
    TestSupport::Step(0.7f);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    popups->HidePopup();
    TestSupport::Step(1.1f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(animation->calls, (std::vector<std::string>{"reset", "Refresh", "Close", "reset", "Close"}));
}

// A step that holds the world back blocks touches everywhere; one that allows the centre lets the touches in
// the middle of the screen through to what lies under the overlay, and only those.
TEST_F(TutorialOverlayTest, TheBlockerLetsTheMiddleThroughOnlyWhenAStepAllowsIt) {
    GameObject& middle = Element("Middle", *hud, {440, 860}, {200, 200});
    middle.AddComponent<Engine::UI::Button>();
    GameObject& corner = Element("Corner", *hud, {40, 40}, {200, 200});
    corner.AddComponent<Engine::UI::Button>();
    const auto tapped = [](const GameObject& object) {
        Engine::PointerEventData pointer;
        pointer.position = RectTransformUtility::ScreenRect(object.transform()).center();
        const auto hits = Engine::EventSystem::RaycastAll(pointer);
        return hits.empty() || !hits.front().gameObject
                   ? nullptr
                   : hits.front().gameObject->GetComponentInParent<Engine::UI::Button>();
    };
    auto* loader = canvas->AddComponent<OneListLoader>();
    canvas->GetComponent<FUE::Core::FUEDataController>()->_loader = loader;
    for (const bool allow : {false, true}) {
        loader->list = std::string(R"({"key":"probe","stepsData":[{"waitTime":5,"allowCenterInput":)") +
                       (allow ? "true" : "false") + "}]}";
        ASSERT_TRUE(manager->StartTutorial("probe", {}));
        TestSupport::Step();
        EXPECT_EQ(tapped(middle) == middle.GetComponent<Engine::UI::Button>(), allow) << allow;
        EXPECT_NE(tapped(corner), corner.GetComponent<Engine::UI::Button>()) << allow;
        manager->StopTutorial();
        TestSupport::Step();
        EXPECT_EQ(tapped(middle), middle.GetComponent<Engine::UI::Button>()) << allow;
        EXPECT_EQ(tapped(corner), corner.GetComponent<Engine::UI::Button>()) << allow;
    }
}
