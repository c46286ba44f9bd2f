/*
 * Drives the legacy tutorial console by calling its methods directly in a started game. One test
 * follows which buttons show as a tutorial starts and stops; the other opens the editor and checks
 * that it lists a tutorial read from a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "support/CoreFixture.h"
#include "support/EngineTest.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "tutorial/legacy/editor/FUEConsole.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"

namespace {

// The console over the legacy engine on the island of a started game.
class FUEConsoleWithEngineTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // A fatal failure here makes gtest skip the test body, so console is not used while null.
        ASSERT_NE(StartEntry(), nullptr);
        console = &FUEConsole::Open();
        TestSupport::Step();
    }

    bool Shows(const Engine::Ref<Engine::GameObject>& button) const { return button->activeInHierarchy(); }

    FUEConsole* console = nullptr;
};

}  // namespace

TEST_F(FUEConsoleWithEngineTest, ButtonsFollowTheEngineAndAStartCallsBack) {
    EXPECT_TRUE(Shows(console->_startBtn));
    EXPECT_FALSE(Shows(console->_stopBtn));
    EXPECT_FALSE(Shows(console->_skipBtn));

    console->StartTutorial();  // no key
    // Steps on before the check, so a start that took effect only in a later frame would be caught
    // too.
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_FALSE(FUE_OLD::FUEManager::Instance().IsFUEActive());

    console->_consoleInput->SetText("journal_tour");
    console->StartTutorial();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return Shows(console->_stopBtn); }));
    EXPECT_TRUE(Shows(console->_skipBtn));
    EXPECT_FALSE(Shows(console->_startBtn));
    // Checked before the stop, so that the same text found afterwards can only come from ending
    // the tutorial.
    EXPECT_FALSE(log->Contains("Tutorial complete"));

    console->StopTutorial();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return Shows(console->_startBtn); }));
    EXPECT_FALSE(Shows(console->_stopBtn));
    EXPECT_TRUE(log->Contains("Tutorial complete"));
}

TEST_F(FUEConsoleWithEngineTest, TheEditorOpensOnTheEnginesSecondChild) {
    std::filesystem::create_directories(FUE_OLD::TutorialFolder::Path());
    // Written before the editor opens; the list is expected to show the key inside the JSON.
    std::ofstream(FUE_OLD::TutorialFolder::Path() / "tour.json") << R"({"key":"tour","stepsData":[{}]})";
    Engine::Transform& canvas = FUE_OLD::FUEManager::Instance().transform();
    ASSERT_GE(canvas.childCount(), 2);
    // Child indexes start at 0, so 1 is the second child, which the count check above guarantees.
    auto* editor = canvas.GetChild(1)->gameObject().GetComponent<FUE_OLD::FUEEditor::FUEEditorManager>();
    ASSERT_NE(editor, nullptr) << "the canvas template builds the editor on its second child";
    // Inactive at first, so being active later shows that OpenFUEEditor did it.
    EXPECT_FALSE(editor->gameObject().activeSelf());

    console->OpenFUEEditor();
    EXPECT_TRUE(editor->gameObject().activeInHierarchy());
    ASSERT_EQ(editor->_tutorialsList.size(), 1u);
    EXPECT_EQ(editor->_tutorialsList[0]->TutorialKey(), "tour");
}
