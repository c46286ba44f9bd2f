/*
 * Tests how the main UI controller makes, registers, reuses and destroys windows, and how a window
 * takes in windows of its own. The fixture fills a popup database with templates and builds a
 * canvas whose controller gets that database and two root objects. A request by class or by
 * template name then goes from the controller through the database to a new window, or back to one
 * already known. The tests read the outcome from the object hierarchy, the window's state and the
 * captured log. Several depend on frames being stepped, since close effects and destruction take
 * time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "support/EngineTest.h"
#include "support/Windows.h"
#include "ui/UIMainController.h"
#include "ui/UIPopupWindow.h"

using Engine::GameObject;
using State = UIBaseWindow::WindowState;
using TestSupport::Step;

namespace {

// These empty classes exist for their runtime types. SpecialSavesPopup derives from SavesPopup, so
// a lookup that accepted subclasses can be told apart from one that wants the exact class.
class SavesPopup : public UIPopupWindow {};
class SpecialSavesPopup : public SavesPopup {};
class Curtain : public UIBaseWindow {};
// A child window that can be cloned from a template object in the scene.
class OfferCard : public UIBaseWindow {
public:
    // Copies the most derived type, so a clone made through a base Component pointer is still an
    // OfferCard.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<OfferCard>(*this); }
};

class UIMainControllerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        database = std::make_shared<PopupsDatabase>();
        // The derived class is added before its base. A lookup that took the first template
        // convertible to SavesPopup would therefore pick the wrong one.
        AddTemplate<SpecialSavesPopup>("SpecialSavesResolverWindow");
        AddTemplate<SavesPopup>("SavesResolverWindow");
        AddTemplate<Curtain>("SceneLoadingScreen");
        // These share the class Curtain with SceneLoadingScreen, so only their names tell them
        // apart when they are loaded.
        for (const char* name : {"A", "B", "C"}) AddTemplate<Curtain>(name);
        // This template adds no component at all, which gives the loading test an object without a
        // window.
        Engine::Templates::Register("Text", [](GameObject&) {});

        GameObject* canvas = GameObject::Create("Canvas");
        // The controller exists before its roots and database are set, so no window may be
        // requested from it until SetUp is done.
        windows = canvas->AddComponent<UIMainController>();
        windows->windowsRoot = GameObject::Create("Windows", &canvas->transform());
        windows->sortedWindowsRoot = GameObject::Create("Sorted", &canvas->transform());
        windows->popupsDatabase = database;
    }

    // A template of a window of class T named and identified `name`, with a close effect of 0.3 s.
    template <class T>
    void AddTemplate(const std::string& name) {
        // The name is captured by value because the lambda is kept by the database and runs when a
        // window is made, long after the caller's temporary string is gone.
        database->Add<T>(name, [name](GameObject& root, T& window) {
            TestSupport::DressWindow(root, window, true, 0.3f, 0.3f);
            window.nameID = name;
        });
    }

    // Shared with the controller, so both see the same templates.
    std::shared_ptr<PopupsDatabase> database;
    // A plain pointer to a component of the canvas object. It dangles once a test destroys that
    // object.
    UIMainController* windows = nullptr;
};

TEST_F(UIMainControllerTest, TheSceneControllerIsTheInstanceAndSurvivesSceneLoads) {
    EXPECT_TRUE(UIMainController::HasInstance());
    EXPECT_EQ(UIMainController::Instance(), windows);
    // A controller that appears later must not take over from the one already in place.
    GameObject::Create("Late")->AddComponent<UIMainController>();
    EXPECT_EQ(UIMainController::Instance(), windows);

    Engine::SceneManager::Register("Island", [](Engine::Scene&) {});
    // The new scene is empty, so the controller can be found afterwards only if it outlived the
    // load.
    Engine::SceneManager::LoadScene("Island");
    EXPECT_EQ(UIMainController::Instance(), windows);
    EXPECT_FALSE(windows->IsDestroyed());
}

TEST_F(UIMainControllerTest, WithoutAControllerTheCanvasTemplateIsMadeElseItFails) {
    // From here on the fixture's windows pointer is dangling, so the rest of the test goes through
    // Instance().
    Engine::DestroyImmediate(&windows->gameObject());
    EXPECT_FALSE(UIMainController::HasInstance());
    try {
        // No canvas template is registered at this point, so the call must throw. ADD_FAILURE
        // reports the case where it returns quietly.
        UIMainController::Instance();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UIMainController is missing on the scene");
    }

    Engine::Templates::Register(UIMainController::kCanvasTemplate,
                                [](GameObject& root) { root.AddComponent<UIMainController>(); });
    UIMainController* made = UIMainController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Canvas/Canvas(Clone)");
    Engine::SceneManager::Register("Island", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Island");
    EXPECT_EQ(UIMainController::Instance(), made);
}

TEST_F(UIMainControllerTest, AWindowByClassIsMadeOnceHiddenAndMadeAfreshAfterItsDestruction) {
    auto* popup = windows->GetWindow<SavesPopup>();
    ASSERT_NE(popup, nullptr);
    // The second request must give the same window, and the count of one shows that no spare
    // object was made on the way.
    EXPECT_EQ(windows->GetWindow<SavesPopup>(), popup);
    EXPECT_EQ(Engine::FindObjectsOfType<SavesPopup>().size(), 1u);
    EXPECT_EQ(typeid(*popup), typeid(SavesPopup));
    EXPECT_EQ(popup->gameObject().name(), "SavesResolverWindow");
    EXPECT_EQ(popup->transform().parent(), &windows->windowsRoot->transform());
    // A window requested by class arrives closed and fully transparent, unlike one loaded by
    // template name, which is left uninitialised in the Open state.
    EXPECT_EQ(popup->CurrentState, State::Closed);
    EXPECT_EQ(popup->group->alpha(), 0.0f);

    // The Ref turns false once its object is destroyed. The plain popup pointer is only compared
    // by address after this and must not be dereferenced.
    Engine::Ref<SavesPopup> first = popup;
    windows->DestroyWindow<SavesPopup>();
    auto* fresh = windows->GetWindow<SavesPopup>();  // the same frame
    // The registry has to forget the destroyed popup at once. Otherwise a request in the same
    // frame would hand out a window that is about to vanish.
    EXPECT_NE(fresh, popup);
    EXPECT_TRUE(fresh->IsWindowCompletelyClosed());
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(windows->GetWindow<SavesPopup>(), fresh);
    windows->DestroyWindow<Curtain>();  // not registered: nothing
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(UIMainControllerTest, OnlyATemplateOfExactlyTheClassMatches) {
    auto* special = windows->GetWindow<SpecialSavesPopup>();
    auto* plain = windows->GetWindow<SavesPopup>();
    EXPECT_EQ(typeid(*special), typeid(SpecialSavesPopup));
    EXPECT_EQ(typeid(*plain), typeid(SavesPopup));

    // Both popup classes derive from UIPopupWindow, but no template has exactly that class, so the
    // answer is null plus a log entry and not one of the derived windows.
    EXPECT_EQ(windows->GetWindow<UIPopupWindow>(), nullptr);
    EXPECT_TRUE(log->Contains("No window template of class UIPopupWindow"));
}

TEST_F(UIMainControllerTest, APersistentPopupDestroysItselfFromItsCloseUnlessReopened) {
    const auto openAndCloseByItself = [this] {
        auto* popup = windows->GetWindow<SavesPopup>();
        popup->OpenWindow();
        // Five frames of 0.1 s outlast the 0.3 s open effect. The close that follows asks for the
        // destruction from its callback, so the popup lives until its close effect ends.
        Step(0.1f, 5);
        popup->CloseWindow([this] { windows->DestroyWindow<SavesPopup>(); });
        return Engine::Ref<SavesPopup>(popup);
    };

    Engine::Ref<SavesPopup> popup = openAndCloseByItself();
    Step(0.1f, 5);
    EXPECT_FALSE(popup);

    popup = openAndCloseByItself();
    // Only 0.1 s of the 0.3 s close effect has passed, so the popup is still registered.
    Step(0.1f);
    ASSERT_EQ(windows->GetWindow<SavesPopup>(), popup.Get());  // still closing: the same window
    popup->OpenWindow();
    // Reopening abandons the pending close. If its callback still ran, the popup would be gone
    // well within this one second.
    Step(0.1f, 10);
    EXPECT_TRUE(popup);
    EXPECT_TRUE(popup->IsWindowCompletelyOpen());
    EXPECT_EQ(windows->GetWindow<SavesPopup>(), popup.Get());
}

TEST_F(UIMainControllerTest, TheFirstWindowOfAnIdentifierStaysRegistered) {
    std::vector<std::string> added;
    windows->OnWindowAdded.Subscribe([&](std::string name) { added.push_back(name); });
    auto* first = TestSupport::MakeWindow<Curtain>("FirstObject", false);
    auto* second = TestSupport::MakeWindow<Curtain>("SecondObject", false);
    // The identifier is shared but the object names differ, so the event, which carries the object
    // name, shows which of the two was registered.
    first->nameID = second->nameID = "LivesFullPopup";

    windows->AddWindow(*first);
    windows->AddWindow(*second);
    EXPECT_EQ(added, std::vector<std::string>{"FirstObject"});
    EXPECT_EQ(windows->GetWindow("LivesFullPopup"), first);
    EXPECT_EQ(windows->GetWindow<Curtain>("LivesFullPopup"), first);
    // A known identifier with the wrong class gives null without logging. The empty log must be
    // checked before the next lookup, whose unknown identifier does log an error.
    EXPECT_EQ(windows->GetWindow<SavesPopup>("LivesFullPopup"), nullptr);
    EXPECT_TRUE(log->Entries().empty());

    EXPECT_EQ(windows->GetWindow("Journal"), nullptr);
    EXPECT_EQ(log->Messages(), std::vector<std::string>{"Windows Journal not found!"});
    EXPECT_EQ(log->Entries()[0].type, Engine::LogType::Error);
}

TEST_F(UIMainControllerTest, LocalIndexesKeepEqualIndexesInLoadOrder) {
    struct Case {
        int index;
        int position;
    };
    // Into {10, 20, 20, 30}, a 20 goes behind both equal entries to position 3, a 10 behind the
    // first entry to 1, a 5 to the front and a 40 to the end.
    const Case cases[] = {{20, 3}, {5, 0}, {40, 4}, {10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // GetLocalIndex also inserts the index it places, so the list is reset for each case.
        // Afterwards it holds five entries.
        windows->indexes = {10, 20, 20, 30};
        EXPECT_EQ(windows->GetLocalIndex(c.index), c.position);
        EXPECT_EQ(windows->indexes[c.position], c.index);
        EXPECT_EQ(windows->indexes.size(), 5u);
    }
}

TEST_F(UIMainControllerTest, LoadedWindowsAreReusedByNameAndSortedByIndex) {
    // With the flag false the window gets no parent, and with an index of -1 it stays out of the
    // sorted root.
    UIBaseWindow* loose = windows->LoadWindowByPrefab("SceneLoadingScreen", false, -1);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().parent(), nullptr);
    EXPECT_EQ(loose->gameObject().name(), "SceneLoadingScreen");
    EXPECT_EQ(loose->CurrentState, State::Open);  // not initialised
    // The miss is logged as an error although the load goes on and yields a window.
    EXPECT_EQ(log->Messages(), std::vector<std::string>{"Windows SceneLoadingScreen not found!"});

    // The second load finds the window by its name and only moves it under the windows root.
    EXPECT_EQ(windows->LoadWindowByPrefab("SceneLoadingScreen", true, -1), loose);
    EXPECT_EQ(loose->transform().parent(), &windows->windowsRoot->transform());
    EXPECT_NE(windows->GetWindow<Curtain>(), loose);  // the registries are independent
    log->Clear();

    std::vector<UIBaseWindow*> loaded;
    // A with 20 comes first, B with 10 goes in front of it, and C with 20 lands behind its equal
    // A. The children end up as B, A, C, and the index list runs parallel to them.
    for (auto [name, index] : std::vector<std::pair<const char*, int>>{{"A", 20}, {"B", 10}, {"C", 20}})
        loaded.push_back(windows->LoadWindowByPrefab(name, true, index));
    const Engine::Transform& sorted = windows->sortedWindowsRoot->transform();
    ASSERT_EQ(sorted.childCount(), 3);
    EXPECT_EQ(sorted.GetChild(0)->gameObject().name(), "B");
    EXPECT_EQ(sorted.GetChild(1)->gameObject().name(), "A");
    EXPECT_EQ(sorted.GetChild(2)->gameObject().name(), "C");
    EXPECT_EQ(windows->indexes, (std::vector<int>{10, 20, 20}));

    EXPECT_EQ(windows->LoadWindowByPrefab("Text", false, -1), nullptr);
    EXPECT_TRUE(log->Contains("Template Text has no window"));
}

TEST_F(UIMainControllerTest, TheLogSwitchFollowsTheAuthoredFlag) {
    windows->isLogEnabled = false;
    // Init applies the flag once. A later change takes effect only when CheckLoggerSettings reads
    // it again.
    windows->Init();
    EXPECT_FALSE(Engine::Debug::IsEnabled());
    windows->isLogEnabled = true;
    windows->CheckLoggerSettings();
    EXPECT_TRUE(Engine::Debug::IsEnabled());
}

TEST_F(UIMainControllerTest, ChildPopupsComeFromThePersistentManager) {
    auto* host = TestSupport::MakeWindow<Curtain>("Host", false);
    host->AddChildPopup("SavesResolverWindow");  // no container: nothing
    EXPECT_EQ(host->GetChildWindow<SavesPopup>(), nullptr);

    host->ContainerForPopups = GameObject::Create("Popups", &host->transform());
    // The container already has a child, so sibling index 0 below proves that the popup is placed
    // before existing children and not appended.
    GameObject::Create("Shade", &host->ContainerForPopups->transform());
    host->AddChildPopup("SavesResolverWindow");
    auto* child = host->GetChildWindow<SavesPopup>();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->transform().parent(), &host->ContainerForPopups->transform());
    EXPECT_EQ(child->transform().GetSiblingIndex(), 0);
    // A child lookup accepts a base class, so UIPopupWindow finds the SavesPopup. The controller's
    // lookup by class does not.
    EXPECT_EQ(host->GetChildWindow<UIPopupWindow>("SavesResolverWindow"), child);
    EXPECT_EQ(host->GetChildWindow<UIPopupWindow>("Other"), nullptr);

    host->AddChildPopup(*child, true);  // the window of the same template: reused
    EXPECT_EQ(Engine::FindObjectsOfType<SavesPopup>().size(), 1u);
    auto* loose = TestSupport::MakeWindow<Curtain>("Loose", false);
    // With false the window becomes a child in the host's list only; its place in the hierarchy
    // does not change.
    host->AddChildPopup(*loose, false);
    EXPECT_EQ(loose->transform().parent(), nullptr);
    EXPECT_EQ(host->GetChildWindow<Curtain>("Loose"), loose);
}

TEST_F(UIMainControllerTest, ChildWindowsAreClonedOnceIntoTheirRoot) {
    auto* host = TestSupport::MakeWindow<Curtain>("Host", false);
    GameObject* slot = GameObject::Create("Slot", &host->transform());
    slot->transform().MakeRect();
    // The wanted root is second in the list, so it has to be found by its name.
    host->AdditionalRoots = {GameObject::Create("Other", &host->transform()), slot};
    auto* card = TestSupport::MakeWindow<OfferCard>("OfferCard", false);
    // The card serves as an inactive template. The clone must be switched on while keeping the
    // card's offset of 40.
    card->gameObject().SetActive(false);
    card->transform().SetAnchoredPosition({40, 0});
    card->nameID = "OfferCard";

    std::vector<std::string> added;
    windows->OnWindowAdded.Subscribe([&](std::string name) { added.push_back(name); });
    OfferCard* clone = host->AddChildWindow(*card, "Slot", Sibling::SetAsFirstSibling, true);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, card);
    EXPECT_EQ(clone->transform().parent(), &slot->transform());
    EXPECT_TRUE(clone->gameObject().activeSelf());
    EXPECT_EQ(clone->transform().anchoredPosition().x, 40.0f);
    EXPECT_EQ(host->GetChildWindow<OfferCard>(), clone);
    EXPECT_EQ(added, std::vector<std::string>{"OfferCard(Clone)"});

    // A clone of this card already exists, so it is returned even though the root and the sibling
    // order differ.
    EXPECT_EQ(host->AddChildWindow(*card, Sibling::SetAsLastSibling, true), clone);
    // A root name that cannot be found gives null even though a clone exists, so reuse does not
    // hide a wrong name.
    EXPECT_EQ(host->AddChildWindow(*card, "Missing", Sibling::SetAsLastSibling, true), nullptr);
    EXPECT_TRUE(log->Contains("Window Host has no root Missing"));
}

}  // namespace
