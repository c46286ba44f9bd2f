/*
 * Drives the tutorial editor as its user would, by search text, row edits, buttons and step
 * setters, and then reads the tutorial folder to see what was written. Tests that need existing
 * tutorials write the files before opening the editor, since its rows come from the folder's
 * listing. An edit on a step rewrites the tutorial's file under its key, unless two rows share the
 * key or the write fails. Refusals and failed writes are checked in the log as well as in the
 * files. One test runs the editor over a live level, and the last compares an example file with
 * the editor's output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LegacyEditorFixture.h"
#include "bubble/field/FieldController.h"
#include "core/GameController.h"
#include "core/interfaces/ILevelScene.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "support/EngineTest.h"
#include "support/IslandFixture.h"
#include "tutorial/legacy/TutorialData.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"
#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/TutorialElement.h"

using FUE::FUEParams;
using FUE_OLD::TutorialData;
using FUE_OLD::TutorialFolder;
using FUE_OLD::FUEEditor::FUEEditorManager;
using FUE_OLD::FUEEditor::StepElement;
using FUE_OLD::FUEEditor::TutorialElement;

namespace {

class LegacyTutorialEditorTest : public LegacyEditorFixture {
protected:
    // Popup texts serve as the steps' identity, so their order shows which step was added, moved
    // or removed. A missing file gives an empty list, the same as a tutorial without steps.
    std::vector<std::string> SavedPopups(const std::string& key) {
        std::vector<std::string> popups;
        if (const std::optional<TutorialData> saved = Saved(key))
            for (const TutorialData::StepData& step : saved->stepsData) popups.push_back(step.popupTextKey);
        return popups;
    }

    // Checks each label against its number while collecting. EXPECT is needed here, since the
    // ASSERT macros return without a value and can't be used in a function that returns one.
    static std::vector<int> Numbers(const TutorialElement& row) {
        std::vector<int> numbers;
        for (const Engine::Ref<StepElement>& step : row._steps) {
            EXPECT_EQ(step->_stepNumberLabel->text(), std::to_string(step->StepNumber()));
            numbers.push_back(step->StepNumber());
        }
        return numbers;
    }
    // The click has to come first: it opens the key's input, and ending the edit is what submits
    // the new key.
    static void Rename(TutorialElement& row, const std::string& key) {
        row.ClickOnKeyLabel();
        row._keyInput->SetText(key);
        row._keyInput->DeactivateInputField();  // as the Return key ends the edit
    }
};

}  // namespace

TEST_F(LegacyTutorialEditorTest, KeysThatCannotNameAFileAreRefused) {
    struct Case {
        const char* key;
        bool valid;
    };
    // Inner spaces are fine, but an empty key, a dot, a colon, either slash and white space at the
    // ends are not: "level aim" passes while " tour" fails.
    const Case cases[] = {{"journal_tour", true}, {"level aim", true}, {"", false},     {"tour.v2", false},
                          {"c:tour", false},      {"a/b", false},      {"a\\b", false}, {" tour", false},
                          {"tour ", false},       {"tour\t", false},   {"..", false}};
    for (const Case& c : cases) {
        // Cleared for each case, or a message from an earlier refusal would count for a later key.
        log->Clear();
        EXPECT_EQ(TutorialFolder::IsValidKey(c.key), c.valid) << '"' << c.key << '"';
        EXPECT_EQ(log->ContainsSubstring("refused"), !c.valid) << '"' << c.key << '"';
    }

    // Neither a new tutorial nor a rename takes one.
    WriteFile("tour.json", TutorialText("tour", {"a"}));
    FUEEditorManager& editor = OpenEditor();
    editor._searchInput->SetText("../escape");
    editor.AddNewTutorial();
    EXPECT_EQ(editor._tutorialsList.size(), 1u);
    editor._searchInput->SetText("");
    TutorialElement& row = Row(editor, "tour");
    // The dot makes this key invalid, so the row keeps "tour" and goes back from input to label.
    Rename(row, "tour.json");
    EXPECT_EQ(row.TutorialKey(), "tour");
    EXPECT_EQ(row._keyLabel->text(), "tour");
    EXPECT_FALSE(row._keyInput->gameObject().activeSelf());
    EXPECT_TRUE(row._keyLabel->gameObject().activeSelf());
    // The one entry is the file written above. An accepted rename would have added another, since
    // renaming leaves the old file in place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TutorialFolder::Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(LegacyTutorialEditorTest, SearchShowsMatchingRowsAndOffersCreationUnlessAKeyMatchesExactly) {
    WriteFile("intro_a.json", TutorialText("intro_a", {"a"}));
    WriteFile("intro_b.json", TutorialText("intro_b", {"b"}));
    WriteFile("shop.json", TutorialText("shop", {"c"}));
    FUEEditorManager& editor = OpenEditor();
    struct Case {
        const char* text;
        std::vector<bool> shown;  // intro_a, intro_b, shop
        bool create;
    };
    // Matching is by part of the key and respects case: "intro" shows two rows and still offers
    // creation, because no key equals it, while "Intro" shows none. Empty text shows every row and
    // offers nothing, as there is no key to create.
    const Case cases[] = {{"intro", {true, true, false}, true},
                          {"intro_b", {false, true, false}, false},
                          {"Intro", {false, false, false}, true},
                          {"", {true, true, true}, false}};
    for (const Case& c : cases) {
        editor._searchInput->SetText(c.text);
        EXPECT_EQ(Row(editor, "intro_a").gameObject().activeSelf(), c.shown[0]) << c.text;
        EXPECT_EQ(Row(editor, "intro_b").gameObject().activeSelf(), c.shown[1]) << c.text;
        EXPECT_EQ(Row(editor, "shop").gameObject().activeSelf(), c.shown[2]) << c.text;
        EXPECT_EQ(editor._createNewTutorialPanel->activeSelf(), c.create) << c.text;
    }
}

TEST_F(LegacyTutorialEditorTest, ANewTutorialIsWrittenWithItsFirstStep) {
    FUEEditorManager& editor = OpenEditor();
    editor._searchInput->SetText("fresh");
    editor.AddNewTutorial();
    editor.AddNewTutorial();  // the key is taken now
    ASSERT_EQ(editor._tutorialsList.size(), 1u);
    EXPECT_FALSE(editor._createNewTutorialPanel->activeSelf());
    // A tutorial without steps exists only as a row; the file appears with the first step.
    EXPECT_FALSE(RawText("fresh"));

    TutorialElement& row = Row(editor, "fresh");
    row.AddStep();
    const std::optional<std::string> text = RawText("fresh");
    ASSERT_TRUE(text);
    // Indented, the step kinds by name.
    EXPECT_NE(text->find("\n    \"key\": \"fresh\""), std::string::npos) << *text;
    EXPECT_NE(text->find("\"stepType\": \"UI\""), std::string::npos) << *text;
    EXPECT_NE(text->find("\"endCondition\": \"ClickOnTarget\""), std::string::npos) << *text;
    // Parsed back from the text to check the defaults of a new step: pointer scale 1 and margin
    // 0.5.
    const std::optional<TutorialData> saved = TutorialData::FromJSON(*text);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->saveImmediately);
    ASSERT_EQ(saved->stepsData.size(), 1u);
    EXPECT_FLOAT_EQ(saved->stepsData[0].pointerScale, 1);
    EXPECT_FLOAT_EQ(saved->stepsData[0].marginFromBottom, 0.5f);
    // The add button stays last, under the new step.
    const Engine::Transform& content = row._stepsContent->transform();
    EXPECT_EQ(&content.GetChild(content.childCount() - 1)->gameObject(), row._addStepBtn.Get());
}

TEST_F(LegacyTutorialEditorTest, TheStepListScrollsToItsBottomOnceTheFrameIsDrawn) {
    WriteFile("long.json", TutorialText("long", std::vector<std::string>(12, "x")));
    TutorialElement& row = Row(OpenEditor(), "long");
    TestSupport::Step();
    row._stepsScrollView->SetVerticalNormalizedPosition(1);
    ASSERT_FLOAT_EQ(row._stepsScrollView->verticalNormalizedPosition(), 1);
    row.AddStep();
    // A normalised position of 1 is the top and 0 the bottom. Right after AddStep the view hasn't
    // moved, because the scroll waits for a frame in which the taller content is laid out.
    EXPECT_FLOAT_EQ(row._stepsScrollView->verticalNormalizedPosition(), 1);
    TestSupport::Step();
    EXPECT_FLOAT_EQ(row._stepsScrollView->verticalNormalizedPosition(), 0);
}

TEST_F(LegacyTutorialEditorTest, InsertingAndDeletingStepsRenumbersAndRewrites) {
    WriteFile("three.json", TutorialText("three", {"a", "b", "c"}));
    TutorialElement& row = Row(OpenEditor(), "three");
    EXPECT_EQ(Numbers(row), (std::vector<int>{0, 1, 2}));

    // The new step goes before the one whose button was pressed, so "a", "b", "c" becomes "", "a",
    // "b", "c" and the later steps move up by one.
    row._steps[0]->_insertBtn->onClick().Raise();
    EXPECT_EQ(Numbers(row), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SavedPopups("three"), (std::vector<std::string>{"", "a", "b", "c"}));
    EXPECT_EQ(row._steps[0]->transform().GetSiblingIndex(), 0);

    // The buttons follow the new numbers: "b"'s now inserts before 2.
    row._steps[2]->_insertBtn->onClick().Raise();
    EXPECT_EQ(SavedPopups("three"), (std::vector<std::string>{"", "a", "", "b", "c"}));
    EXPECT_EQ(row._steps[2]->transform().GetSiblingIndex(), 2);

    // Index 1 holds "a" by now, so this leaves both empty steps in front of "b" and "c", numbered
    // 0 to 3 without a gap.
    row.DeleteStep(*row._steps[1]);
    EXPECT_EQ(Numbers(row), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SavedPopups("three"), (std::vector<std::string>{"", "", "b", "c"}));
}

TEST_F(LegacyTutorialEditorTest, DeletingTheOnlyStepLeavesTheFileAsItWas) {
    WriteFile("one.json", TutorialText("one", {"only"}));
    const std::optional<std::string> before = RawText("one");
    TutorialElement& row = Row(OpenEditor(), "one");
    // Removing the last remaining step empties the row but skips the write, so the file still
    // holds "only".
    row.DeleteStep(*row._steps[0]);
    EXPECT_TRUE(row._steps.empty());
    EXPECT_EQ(RawText("one"), before);
}

TEST_F(LegacyTutorialEditorTest, ASharedKeyMarksBothRowsAndBlocksSavingUntilRenamed) {
    WriteFile("a.json", TutorialText("a", {"a1"}));
    WriteFile("b.json", TutorialText("b", {"b1"}));
    FUEEditorManager& editor = OpenEditor();
    // Both rows are looked up before the rename, since afterwards the key "b" no longer tells them
    // apart.
    TutorialElement& first = Row(editor, "a");
    TutorialElement& second = Row(editor, "b");
    const std::optional<std::string> bBefore = RawText("b");

    Rename(first, "b");
    EXPECT_FALSE(first.IsOkay());
    EXPECT_FALSE(second.IsOkay());
    EXPECT_EQ(first._elementBG->color(), first._wrongColor);
    EXPECT_TRUE(log->Contains("There are more then one tutorial with key b. Fix it!"));
    for (TutorialElement* row : {&first, &second}) {
        log->Clear();
        row->_steps[0]->SetPopupText("edited");
        EXPECT_TRUE(log->Contains("There are more then one tutorial with key b. Fix it!"));
    }
    // The edits stay in memory: the file under "b" is unchanged here, and "edited" turns up under
    // "c" once the key is unique.
    EXPECT_EQ(RawText("b"), bBefore);
    // Nor is a shared key deleted.
    editor.DeleteTutorial(*second._keyLabel);
    EXPECT_TRUE(
        log->Contains("There is more then one tutorials with same Key. Change Key before deleting it!"));
    EXPECT_EQ(editor._tutorialsList.size(), 2u);

    Rename(first, "c");
    // Renaming one row clears the mark on the other too, so a key change has to recheck more than
    // the row renamed.
    EXPECT_TRUE(first.IsOkay());
    EXPECT_TRUE(second.IsOkay());
    EXPECT_EQ(second._elementBG->color(), second._okayColor);
    EXPECT_EQ(SavedPopups("c"), std::vector<std::string>{"edited"});
    EXPECT_EQ(SavedPopups("a"), std::vector<std::string>{"a1"});  // the old file stays
}

TEST_F(LegacyTutorialEditorTest, FilesSharingAKeyAreMarkedWhenListed) {
    // The key comes from the file's content, not from its name, so x.json and y.json clash
    // although the names differ.
    WriteFile("x.json", TutorialText("same", {"x"}));
    WriteFile("y.json", TutorialText("same", {"y"}));
    WriteFile("z.json", TutorialText("other", {"z"}));
    FUEEditorManager& editor = OpenEditor();
    ASSERT_EQ(editor._tutorialsList.size(), 3u);
    EXPECT_FALSE(editor._tutorialsList[0]->IsOkay());
    EXPECT_FALSE(editor._tutorialsList[1]->IsOkay());
    // A key change elsewhere leaves the shared pair marked.
    Rename(*editor._tutorialsList[2], "renamed");
    EXPECT_FALSE(editor._tutorialsList[0]->IsOkay());
    EXPECT_TRUE(editor._tutorialsList[2]->IsOkay());
}

TEST_F(LegacyTutorialEditorTest, DeletingATutorialRemovesItsFileAndRow) {
    WriteFile("gone.json", TutorialText("gone", {"g"}));
    WriteFile("kept.json", TutorialText("kept", {"k"}));
    FUEEditorManager& editor = OpenEditor();
    editor.DeleteTutorial(*Row(editor, "gone")._keyLabel);
    EXPECT_TRUE(log->Contains("Tutorial with key gone was deleted."));
    EXPECT_FALSE(RawText("gone"));
    ASSERT_EQ(editor._tutorialsList.size(), 1u);
    // Reopening lists the folder afresh, which shows that the tutorial is gone from disk and not
    // just from the list.
    editor.CloseFUEEditor();
    TestSupport::Step();
    editor.OpenFUEEditor();
    ASSERT_EQ(editor._tutorialsList.size(), 1u);
    EXPECT_EQ(editor._tutorialsList[0]->TutorialKey(), "kept");
}

TEST_F(LegacyTutorialEditorTest, OpeningWritesNothingAndTheFirstEditWritesSaveImmediatelyFalse) {
    const std::string text = TutorialText("quick", {"q"}, true);
    WriteFile("quick.json", text);
    TutorialElement& row = Row(OpenEditor(), "quick");
    // The raw text is compared, so even a rewrite with the same content but another layout would
    // show.
    EXPECT_EQ(RawText("quick"), text);
    row._steps[0]->SetOpenMenuCommand("Sailing");
    const std::optional<TutorialData> saved = Saved("quick");
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->saveImmediately);
    EXPECT_EQ(saved->stepsData[0].openMenuCommand, "Sailing");
    // Values the edit didn't touch must survive the rewrite.
    EXPECT_EQ(saved->stepsData[0].stepType, FUEParams::FUEStepType::MetaScene);
    EXPECT_FLOAT_EQ(saved->stepsData[0].waitTime, 2);
}

TEST_F(LegacyTutorialEditorTest, EveryStepPropertyWritesTheFile) {
    using Step = TutorialData::StepData;
    struct Case {
        const char* name;
        std::function<void(StepElement&)> set;
        std::function<bool(const Step&)> written;
    };
    // Float values are compared exactly, so they must survive the trip through text: 0.8f has no
    // exact binary form and has to be written with enough digits to read back the same.
    const Case cases[] = {
        {"StepType", [](StepElement& s) { s.SetStepType(FUEParams::FUEStepType::BubbleScene); },
         [](const Step& s) { return s.stepType == FUEParams::FUEStepType::BubbleScene; }},
        {"PopupText", [](StepElement& s) { s.SetPopupText("Tutorial.Hello"); },
         [](const Step& s) { return s.popupTextKey == "Tutorial.Hello"; }},
        {"PopupMargin", [](StepElement& s) { s.SetPopupMargin(0.8f); },
         [](const Step& s) { return s.marginFromBottom == 0.8f; }},
        {"TargetPaths", [](StepElement& s) { s.SetTargetPaths({"HUD/Btn"}); },
         [](const Step& s) { return s.targetPaths == std::vector<std::string>{"HUD/Btn"}; }},
        {"EndCondition", [](StepElement& s) { s.SetEndCondition(FUEParams::FUEStepEndConditionType::Press); },
         [](const Step& s) { return s.endCondition == FUEParams::FUEStepEndConditionType::Press; }},
        {"ShowArrow", [](StepElement& s) { s.SetShowArrow(true); },
         [](const Step& s) { return s.showArrow; }},
        {"ShowHand", [](StepElement& s) { s.SetShowHand(true); }, [](const Step& s) { return s.showHand; }},
        {"PointerScale", [](StepElement& s) { s.SetPointerScale(1.5f); },
         [](const Step& s) { return s.pointerScale == 1.5f; }},
        {"HideWorld", [](StepElement& s) { s.SetHideWorld(true); },
         [](const Step& s) { return s.hideWorld; }},
        {"LightupTarget", [](StepElement& s) { s.SetLightupTarget(true); },
         [](const Step& s) { return s.targetLightup; }},
        {"PulseTarget", [](StepElement& s) { s.SetPulseTarget(true); },
         [](const Step& s) { return s.targetPulse; }},
        {"CameraOnTarget", [](StepElement& s) { s.SetCameraOnTarget(true); },
         [](const Step& s) { return s.cameraOnTarget; }},
        {"VisualTutorial", [](StepElement& s) { s.SetVisualTutorial(true); },
         [](const Step& s) { return s.visualTutorial; }},
        {"WaitTime", [](StepElement& s) { s.SetWaitTime(3.5f); },
         [](const Step& s) { return s.waitTime == 3.5f; }},
        {"OpenMenuCommand", [](StepElement& s) { s.SetOpenMenuCommand("Journal"); },
         [](const Step& s) { return s.openMenuCommand == "Journal"; }},
    };
    FUEEditorManager& editor = OpenEditor();
    editor._searchInput->SetText("props");
    editor.AddNewTutorial();
    TutorialElement& row = Row(editor, "props");
    row.AddStep();
    for (const Case& c : cases) {
        // With the file removed before each setter, finding it again proves that this very setter
        // wrote it.
        ASSERT_TRUE(Engine::Files::Delete(TutorialFolder::Path() / "props.json"));
        c.set(*row._steps[0]);
        const std::optional<TutorialData> saved = Saved("props");
        ASSERT_TRUE(saved) << c.name;
        EXPECT_TRUE(c.written(saved->stepsData[0])) << c.name;
    }
}

TEST_F(LegacyTutorialEditorTest, TargetPathsAreAddedUpdatedAndDeletedInPlace) {
    WriteFile("paths.json", TutorialText("paths", {"p"}));
    StepElement& step = *Row(OpenEditor(), "paths")._steps[0];
    for (const char* path : {"A", "B", "C"}) {
        step.AddTargetPath();
        // A path is added empty and then filled at the last index; for "C" the size is 3, so the
        // index is 2.
        step.UpdateTargetPath(static_cast<int>(step.TargetPaths().size()) - 1, path);
    }
    // Deleting index 1 takes out "B" and leaves "A", "C". Indices 5 and -1 lie outside that list
    // of two and must change nothing.
    step.DeleteTarget(1);
    step.DeleteTarget(5);
    step.UpdateTargetPath(-1, "X");
    const std::optional<TutorialData> saved = Saved("paths");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stepsData[0].targetPaths, (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(log->ContainsSubstring("has no target path 5"));
}

TEST_F(LegacyTutorialEditorTest, AFileThatIsNoTutorialIsSkippedAndTheOthersListed) {
    WriteFile("a_good.json", TutorialText("a_good", {"a"}));
    // There are two ways here to be no tutorial: text that ends in the middle of an array, and
    // well-formed JSON whose step type isn't a known name. Either costs only that file, and a file
    // without the .json ending is passed over.
    WriteFile("b_broken.json", "{\"key\": \"b\", \"stepsData\": [");
    WriteFile("c_kind.json", R"({"key":"c","stepsData":[{"stepType":"Fly"}]})");
    WriteFile("d_good.json", TutorialText("d_good", {"d"}));
    WriteFile("notes.txt", "not listed");
    const std::vector<TutorialData> listed = TutorialFolder::List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].key, "a_good");
    EXPECT_EQ(listed[1].key, "d_good");
    EXPECT_TRUE(log->Contains("[FUE_OLD] Skipped b_broken.json: no tutorial"));
    EXPECT_TRUE(log->Contains("[FUE_OLD] Skipped c_kind.json: no tutorial"));
    EXPECT_EQ(OpenEditor()._tutorialsList.size(), 2u);
}

TEST_F(LegacyTutorialEditorTest, AWriteReplacesTheFileWhole) {
    WriteFile("whole.json", TutorialText("whole", {"old"}));
    StepElement& step = *Row(OpenEditor(), "whole")._steps[0];
    // A write ends with a rename over the old file, so a stop just before it leaves the old text
    // whole. The simulated crash hits one rename, and the next edit is written as usual.
    Engine::Files::SimulateCrashBeforeNextRename();
    step.SetPopupText("new");
    EXPECT_EQ(SavedPopups("whole"), std::vector<std::string>{"old"});
    EXPECT_TRUE(log->ContainsSubstring("[FUE_OLD] Tutorial whole not written"));
    step.SetPopupText("newer");
    EXPECT_EQ(SavedPopups("whole"), std::vector<std::string>{"newer"});
}

TEST_F(LegacyTutorialEditorTest, TheEngineReadsAKeysTextFromTheChosenFolder) {
    const std::filesystem::path chosen = *data / "authoring";
    TutorialFolder::SetPath(chosen);
    std::filesystem::create_directories(chosen);
    std::ofstream(chosen / "tour.json") << TutorialText("tour", {"t"});
    EXPECT_EQ(TutorialFolder::TextOf("tour"), TutorialText("tour", {"t"}));
    EXPECT_FALSE(TutorialFolder::TextOf("missing"));
    EXPECT_FALSE(TutorialFolder::TextOf("../tour"));
    // An empty path brings back the default folder. The setting is static, so leaving the chosen
    // one in place could reach later tests.
    TutorialFolder::SetPath({});
    EXPECT_EQ(TutorialFolder::Path(), *data / "Resources" / "FUEData");
    EXPECT_FALSE(TutorialFolder::TextOf("tour"));
}

namespace {

// A suite of its own, because googletest wants one fixture class per suite and this test needs a
// running island instead of a prepared folder.
class LegacyTutorialEditorInLevelTest : public IslandFixture {};

}  // namespace

// The panel holds a running level while it is open and lets it go when it closes.
TEST_F(LegacyTutorialEditorInLevelTest, TheOpenPanelPausesTheLevel) {
    constexpr float kStep = 1.0f / 30;
    // A fatal failure inside a helper ends just the helper; the wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    progress->BubblesLevel = 5;  // a level without a tutorial of its own
    core->GameController()->StartBubbleLevel();
    // Until the level has loaded there may be no field instance, so that is tested before the
    // field is asked. A paused level counts as not ready, which is how the test sees the pause.
    const auto ready = [] {
        return FieldController::Instance() && FieldController::Instance()->isFieldReady();
    };
    ASSERT_TRUE(TestSupport::StepUntil(ready, 600, kStep));
    FUEEditorManager& editor = FUE_OLD::FUEEditor::BuildFUEEditor(*Engine::GameObject::Create("FUEEditor"));
    editor.OpenFUEEditor();
    TestSupport::Step(kStep, 3);
    EXPECT_FALSE(ready());
    editor.CloseFUEEditor();
    EXPECT_TRUE(TestSupport::StepUntil(ready, 60, kStep));
    // Closing again lets nothing go that the panel did not hold, such as a tutorial step's pause.
    core->Service<ILevelScene>()->PauseForTutorial(true, true);
    editor.CloseFUEEditor();
    TestSupport::Step(kStep, 3);
    EXPECT_FALSE(ready());
}

// The runner's example folder holds "tour.json" as the editor writes it: one step that waits a second.
TEST_F(LegacyTutorialEditorTest, TheExampleTourIsAsTheEditorWritesIt) {
    const std::filesystem::path fixture = NORVANES_SOURCE_DIR "/tests/fixtures/tutorial/FUEData/tour.json";
    const std::optional<std::string> text = Engine::Files::ReadText(fixture);
    ASSERT_TRUE(text);
    WriteFile("tour.json", *text);
    TutorialElement& row = Row(OpenEditor(), "tour");
    ASSERT_EQ(row._steps.size(), 1u);
    EXPECT_EQ(row._steps[0]->EndCondition(), FUEParams::FUEStepEndConditionType::Wait);
    // Setting the wait time to the value it already has is an edit that changes no content, so the
    // file must come out byte for byte as the example.
    row._steps[0]->SetWaitTime(row._steps[0]->WaitTime());
    EXPECT_EQ(RawText("tour"), text);
}
