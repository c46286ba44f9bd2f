/*
 * Drives the tutorial's menu commands, analytics log and text lookup on small hand-built scenes.
 * For the commands, a button list maps names to scene paths and holds chains of those names; a
 * command picks a chain, and each name leads through the path finder to a button whose click is
 * recorded. Tests fill the shared list after setup, then compare the recorded clicks and the log.
 * The text tests use a separate fixture and need a language selected first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localization/Language.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/ShippedResources.h"
#include "tutorial/GameMenuManagerImpl.h"
#include "tutorial/TargetFinderByPath.h"
#include "tutorial/TutorialParts.h"

using Engine::GameObject;

namespace {

// Shows `later` one frame after its click.
class ShowNextFrame : public Engine::Component {
public:
    Engine::Routine Show() {
        co_await Engine::NextFrame();
        // Checked after the wait, so a routine with no object set simply ends.
        if (later) later->SetActive(true);
    }
    Engine::Ref<GameObject> later;
};

class TutorialCommandsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hud = GameObject::Create("UIGameController");
        // Held by both the fixture and the menu, so entries a test adds later are the ones the
        // menu reads.
        buttons = std::make_shared<FUE::MenuBtnsList>();
        GameObject* host = GameObject::Create("FUECanvas");
        menu = host->AddComponent<FUE::GameMenuManagerImpl>();
        menu->_targetFinder = host->AddComponent<FUE::TargetFinderByPath>();
        menu->_menuBtnsList = buttons;
    }
    // A button under the HUD that records its clicks by name.
    GameObject& Button(const std::string& path, GameObject& parent) {
        GameObject* object = GameObject::Create(path, &parent.transform());
        // The name is captured by value because the click can come long after the parameter is
        // gone.
        object->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
            [this, path] { clicks.push_back(path); });
        return *object;
    }

    GameObject* hud = nullptr;
    std::shared_ptr<FUE::MenuBtnsList> buttons;
    FUE::GameMenuManagerImpl* menu = nullptr;
    // In click order, under object names rather than command names: the "CloseAll" entry is
    // recorded as "Close".
    std::vector<std::string> clicks;
};

}  // namespace

// A chain's clicks run in the one call: a button that one of them opens only the next frame is not there yet
// (logged), and the clicks after it are still tried.
TEST_F(TutorialCommandsTest, AChainClicksInOneCallAndGoesOnPastAFailure) {
    GameObject& journal = Button("Journal", *hud);
    GameObject& window = *GameObject::Create("Window", &hud->transform());
    GameObject& tab = Button("Tab", window);
    tab.SetActive(false);
    Button("Close", *hud);
    GameObject::Create("Plain", &hud->transform());
    auto* opener = journal.AddComponent<ShowNextFrame>();
    opener->later = &tab;
    // A second subscriber beside the recording one, so a Journal click is both recorded and starts
    // the delayed opening.
    journal.GetComponent<Engine::UI::Button>()->onClick().Subscribe(
        [opener] { opener->StartRoutine(opener->Show()); });
    buttons->menuBtns = {{"Journal", "UIGameController/Journal"},
                         {"Tab", "UIGameController/Window/Tab"},
                         {"Plain", "UIGameController/Plain"},
                         {"Missing", ""},
                         {"CloseAll", "UIGameController/Close"}};
    // A chain is chosen by its last name: "Tab" runs the second entry, although the first contains
    // Tab as well.
    buttons->menuHierarchy = {"Journal-Tab-Plain-Missing-CloseAll", "Journal-Tab"};

    menu->DoCommand("Tab");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Journal"}));
    EXPECT_TRUE(log->Contains("Path to button is invalid - [UIGameController/Window/Tab]"));
    // One frame lets the routine resume and show Tab, which the next command relies on.
    TestSupport::Step();
    ASSERT_TRUE(tab.activeSelf());

    clicks.clear();
    // Of five names three click: Plain has no button and Missing has an empty path, yet CloseAll
    // after them still runs.
    menu->DoCommand("CloseAll");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Journal", "Tab", "Close"}));
    EXPECT_TRUE(log->Contains("There is no Button component on button object."));

    clicks.clear();
    menu->DoCommand("Shop");  // ends no chain
    // Clicks Close alone, without going through Journal and Tab first.
    menu->CloseAll();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
}

// Each report is a log line; the step reports say nothing.
TEST_F(TutorialCommandsTest, AnalyticsLogEachReport) {
    auto* analytics = hud->AddComponent<FUE::FUEAnalyticsImpl>();
    analytics->FUEWasStarted("tutorial_2");
    analytics->FUEWasEnded("tutorial_2");
    analytics->LastFUEWasCompleted("tutorial_20");
    analytics->FUEWasSkipped("tutorial_6");
    analytics->FUEStepWasStarted("tutorial_2", 0);
    analytics->FUEStepCompleted("tutorial_2", 0);
    // The whole log is compared, so an extra line from a step report, or a changed order, fails
    // here.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"[FUE Analytics] FUE was started tutorial_2",
                                                         "[FUE Analytics] FUE was ended tutorial_2",
                                                         "[FUE Analytics] Last FUE was completed tutorial_20",
                                                         "[FUE Analytics] FUE was skipped tutorial_6"}));
}

namespace {

class TutorialTextsTest : public TestSupport::ShippedResourcesTest {};

}  // namespace

// Texts come from the canvas's sheet, "Common" when it names none; an empty key gives nothing and a missing
// text shows its key.
TEST_F(TutorialTextsTest, TextsComeFromTheSheetAndShowTheirKeyWhenMissing) {
    ASSERT_TRUE(Language::SwitchLanguage("EN"));
    GameObject* host = GameObject::Create("FUECanvas");
    auto* texts = host->AddComponent<FUE::FUELocalizationImpl>();
    EXPECT_EQ(texts->GetLocalization(""), "");
    // No sheet is set yet and "Common" lacks this key, so it comes back between markers.
    EXPECT_EQ(texts->GetLocalization("FUE.Tutorial2.Welcome"), "#!#FUE.Tutorial2.Welcome#!#");
    // Changing the title on the live component is enough: the same key is found on the next call.
    texts->_sheetTitle = "UI";
    EXPECT_EQ(texts->GetLocalization("FUE.Tutorial2.Welcome"), Language::Get("FUE.Tutorial2.Welcome", "UI"));
    EXPECT_NE(texts->GetLocalization("FUE.Tutorial2.Welcome").find("Welcome"), std::string::npos);
    EXPECT_EQ(texts->GetLocalization("FUE.NoSuchText"), "#!#FUE.NoSuchText#!#");
}
