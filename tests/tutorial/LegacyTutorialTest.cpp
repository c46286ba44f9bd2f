/*
 * Exercises the legacy tutorial code on small hand-made inputs: target lookup by path, the key of
 * a level, menu commands that click buttons, and reading a tutorial from JSON. The lookup and menu
 * tests build an object tree in SetUp, after the base fixture's own, and compare the returned
 * pointers or the recorded clicks; the others work on values made in the test itself. The larger
 * tests are tables run in one loop, so state carries over from row to row: recorded clicks are
 * cleared, and the log's error count is taken just before a call and compared after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/ObjectPath.h"
#include "tutorial/legacy/CoreFUELevelsList.h"
#include "tutorial/legacy/FUEGameMenuController.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/FUEUtils.h"
#include "tutorial/legacy/TutorialData.h"

using Engine::GameObject;
using FUE::FUEParams;
using StepType = FUEParams::FUEStepType;
using EndCondition = FUEParams::FUEStepEndConditionType;

namespace {

// A null parent is passed on as a null transform, which is how the roots Hidden and HUD are made.
GameObject* Child(GameObject* parent, const char* name, bool active = true) {
    GameObject* child = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    child->SetActive(active);
    return child;
}

// A tree whose names collide on purpose: siblings that differ in letter case, one of them
// inactive, a name with a bracketed letter, and two parents of which one name begins with the
// other.
class LegacyTargetPathTest : public TestSupport::EngineTest {
protected:
    // Creation order matters: "[d]" counts siblings in order, so moving or inserting a child under
    // Bar changes what the table must expect.
    void SetUp() override {
        EngineTest::SetUp();
        hidden = Child(nullptr, "Hidden", false);
        inner = Child(hidden, "Inner");
        hud = Child(nullptr, "HUD");
        bar = Child(hud, "Bar");
        first = Child(bar, "Btn");
        // Inactive, so it shifts the count: "[1]btn" passes over one match and gives the third
        // button when only active objects count, but this one when inactive objects count too.
        inactive = Child(bar, "btn", false);
        third = Child(bar, "BTN");
        // Not a match for "btn", since a name is compared from its start; that is why "[2]btn"
        // finds nothing among the active children.
        lettered = Child(bar, "[x]Btn");
        // "Barrel" also begins with "Bar", so it is the next match when Bar is excluded, and the
        // one "[1]Ba" reaches after passing over Bar.
        barrelBtn = Child(Child(hud, "Barrel"), "Btn");
    }

    GameObject* hidden = nullptr;
    GameObject* inner = nullptr;
    GameObject* hud = nullptr;
    GameObject* bar = nullptr;
    GameObject* first = nullptr;
    GameObject* inactive = nullptr;
    GameObject* third = nullptr;
    GameObject* lettered = nullptr;
    GameObject* barrelBtn = nullptr;
};

}  // namespace

// The root as written, children in any case; "[d]" counts the matches that may be taken; an inactive root is
// found; excluded objects are passed over at any depth; a letter in brackets is part of the name.
TEST_F(LegacyTargetPathTest, PathsResolveByDepthCountAndExclusion) {
    // The "Hidden/inner" row shows that the active check looks at a child's own flag: Inner is
    // found although its parent is inactive. The shorter names "[x]" and "Ba" show that the start
    // of a child's name is enough.
    const struct {
        const char* path;
        bool onlyActive;
        std::vector<GameObject*> excluded;
        // Null where the lookup must fail.
        GameObject* found;
    } cases[] = {
        {"Hidden", true, {}, hidden},
        {"Hidden/inner", true, {}, inner},
        {"hud/Bar", true, {}, nullptr},
        {"HUD/bAR/bTN", true, {}, first},
        {"HUD/Bar/[1]btn", true, {}, third},
        {"HUD/Bar/[1]btn", false, {}, inactive},
        {"HUD/Bar/[2]btn", true, {}, nullptr},
        {"HUD/Bar/[x]", true, {}, lettered},
        {"HUD/Bar/[x]Btn", true, {}, lettered},
        {"HUD/Bar/Btn", true, {first}, third},
        {"HUD/Bar/Btn", true, {bar}, barrelBtn},
        {"HUD/[1]Ba/Btn", true, {}, barrelBtn},
        {"HUD/Bar", true, {hud}, nullptr},
        {"HUD/Bar/Btn/More", true, {}, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FUE::FUEUtils::FindTargetByPath(c.path, c.onlyActive, &c.excluded), c.found) << c.path;
    }
    // A null exclusion list is accepted and gives the same result as an empty one.
    EXPECT_EQ(FUE::FUEUtils::FindTargetByPath("HUD/Bar/Btn", true, nullptr), first);
    // Both messages come from failing rows of the table above, as the log has been collecting
    // since SetUp; "hud/Bar" fails because the root's letter case counts.
    EXPECT_TRUE(log->Contains("There is no target element with path - hud/Bar"));
    EXPECT_TRUE(log->Contains("Path to target is invalid!"));
}

// The first entry of the level's number in plain decimal; a leading zero or blank is another text.
TEST(LegacyLevelsListTest, TheFirstEntryOfTheLevelsDecimalGivesTheKey) {
    FUE_OLD::CoreFUELevelsList list;
    list.fueForLevelsList = {
        {"first", "3"}, {"second", "3"}, {"zero", "07"}, {"blank", " 7"}, {"late", "12"}};
    // Two entries carry "3"; the earlier one wins.
    EXPECT_EQ(list.GetFUEKey(3), "first");
    EXPECT_EQ(list.GetFUEKey(12), "late");
    // Level 7 becomes the text "7", which equals neither "07" nor " 7", so neither entry is taken.
    EXPECT_EQ(list.GetFUEKey(7), std::nullopt);
    EXPECT_EQ(list.GetFUEKey(5), std::nullopt);
}

namespace {

// The journal's buttons at the menu paths, each click recorded; there is no dragon or guardians button, as on
// the island.
class LegacyMenuCommandsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* path : {FUEParams::PATH_TO_JOURNAL_BTN, FUEParams::PATH_TO_JOURNAL_CLOSE_BTN,
                                 FUEParams::PATH_TO_TASKS_BTN, FUEParams::PATH_TO_ENHANCEMENT_BTN,
                                 FUEParams::PATH_TO_SOUVENIRS_BTN, FUEParams::PATH_TO_SHOP_BTN,
                                 FUEParams::PATH_TO_SAILING_BTN, FUEParams::PATH_TO_MARKET_BTN,
                                 FUEParams::PATH_TO_BUILDINGS_BTN, FUEParams::PATH_TO_DRAKKAR_BTN}) {
            // The handler keeps its own copy of the text, because it runs long after this loop's
            // variables are gone.
            const std::string text = path;
            TestSupport::MakeAtPath(text)->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
                [this, text] { clicks.push_back(text); });
        }
    }

    // Paths in the order of the clicks, so comparing the whole vector checks the order and also
    // that nothing else was clicked.
    std::vector<std::string> clicks;
};

}  // namespace

// The journal button first, then the member's buttons in order; a name that is no member (letter case
// counts) and a missing button are logged, the other clicks still happen.
TEST_F(LegacyMenuCommandsTest, CommandsClickTheJournalThenTheirButtonsInOrder) {
    using P = FUEParams;
    // The "5" row sets menu commands apart from step types: a number as text is no substitute for
    // a member's name here, while the JSON reader accepts one.
    const struct {
        const char* command;
        std::vector<std::string> clicks;
        // Null means that the command must log no error at all.
        const char* error;
    } cases[] = {
        {"Journal", {P::PATH_TO_JOURNAL_BTN}, nullptr},
        {"Sailing", {P::PATH_TO_JOURNAL_BTN, P::PATH_TO_ENHANCEMENT_BTN, P::PATH_TO_SAILING_BTN}, nullptr},
        {"Market", {P::PATH_TO_JOURNAL_BTN, P::PATH_TO_ENHANCEMENT_BTN, P::PATH_TO_MARKET_BTN}, nullptr},
        {"Souvenirs", {P::PATH_TO_JOURNAL_BTN, P::PATH_TO_SOUVENIRS_BTN}, nullptr},
        {"Buildings", {P::PATH_TO_JOURNAL_BTN, P::PATH_TO_SHOP_BTN}, nullptr},
        {"Drakkar", {P::PATH_TO_JOURNAL_BTN, P::PATH_TO_SHOP_BTN, P::PATH_TO_DRAKKAR_BTN}, nullptr},
        {"Dragon",
         {P::PATH_TO_JOURNAL_BTN, P::PATH_TO_ENHANCEMENT_BTN},
         "Path to button is invalid - "
         "[UIGameController/Popups/UIQuestJournalWindow/base/Tabs/EnchancementTab/"
         "ButtonsSubtabs/Button_DragonTraining]"},
        {"Lighthouse", {P::PATH_TO_JOURNAL_BTN}, "Menu item with name Lighthouse is not defined!"},
        {"sailing", {P::PATH_TO_JOURNAL_BTN}, "Menu item with name sailing is not defined!"},
        {"5", {P::PATH_TO_JOURNAL_BTN}, "Menu item with name 5 is not defined!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        clicks.clear();
        // The log is not cleared between rows, so an earlier row's error would spoil a check
        // against zero; only the growth during this call counts.
        const std::size_t errors = log->Count(Engine::LogType::Error);
        FUE::FUEGameMenuController::Open(c.command);
        EXPECT_EQ(clicks, c.clicks);
        if (c.error) {
            EXPECT_TRUE(log->Contains(c.error));
        } else {
            EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
        }
    }
}

// A hidden tab button and an object without a button each fail their click alone; CloseAll clicks the close
// button.
TEST_F(LegacyMenuCommandsTest, AFailedClickIsLoggedAndTheNextStillHappens) {
    // "Sailing" clicks journal, enhancement and sailing in turn; hiding the middle button must
    // drop that click alone.
    GameObject::Find(FUEParams::PATH_TO_ENHANCEMENT_BTN)->SetActive(false);
    FUE::FUEGameMenuController::Open("Sailing");
    EXPECT_EQ(clicks,
              (std::vector<std::string>{FUEParams::PATH_TO_JOURNAL_BTN, FUEParams::PATH_TO_SAILING_BTN}));
    EXPECT_TRUE(log->Contains(std::string("Path to button is invalid - [") +
                              FUEParams::PATH_TO_ENHANCEMENT_BTN + "]"));

    clicks.clear();
    // An object on the way to the buttons: the path resolves, so the complaint is about the
    // missing component and not about the path.
    FUE::FUEGameMenuController::ClickOnBtn("UIGameController/Popups");
    EXPECT_TRUE(log->Contains("There is no Button component on button object."));
    FUE::FUEGameMenuController::CloseAll();
    // A single entry also proves that the failed click before it recorded nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{FUEParams::PATH_TO_JOURNAL_CLOSE_BTN}));
}

namespace {

// The argument is raw JSON text placed between the step's braces, so "stepType": 3 becomes {"key":
// "k", "stepsData": [{"stepType": 3}]}. Nothing is escaped, which lets a row pass a value of the
// wrong kind.
std::string OneStep(const std::string& members) {
    return R"({"key": "k", "stepsData": [{)" + members + "}]}";
}

}  // namespace

// A step's type and end condition by member name, or by value as decimal text or number; anything else
// refuses the whole text.
TEST(LegacyTutorialDataTest, StepTypesReadByNameOrNumber) {
    // There is no fixture here to supply a log, so the capture has to exist before the first text
    // is read.
    const Engine::LogCapture log;
    // The limits are tested one past the end: 3 is a step type and "4" is not, 5 is an end
    // condition and 6 is not. The longest number is 2^64 - 1, which would turn into -1 if it were
    // squeezed into a signed integer. A null step type reads like a missing one.
    const struct {
        const char* members;
        // Empty when the text must be refused; type and end are set or empty together, so the loop
        // may read both once data is present.
        std::optional<StepType> type;
        std::optional<EndCondition> end;
    } cases[] = {
        {R"("stepType": "MetaScene", "endCondition": "Press")", StepType::MetaScene, EndCondition::Press},
        {R"("stepType": "2", "endCondition": "5")", StepType::MetaScene, EndCondition::Other},
        {R"("stepType": 3, "endCondition": 1)", StepType::BubbleScene, EndCondition::ClickAnywhere},
        {R"("stepType": "UICommand")", StepType::UICommand, EndCondition::ClickOnTarget},
        {R"("stepType": null, "endCondition": "Wait")", StepType::UI, EndCondition::Wait},
        {R"("stepType": "metascene")", std::nullopt, std::nullopt},
        {R"("stepType": "Meta")", std::nullopt, std::nullopt},
        {R"("stepType": "")", std::nullopt, std::nullopt},
        {R"("stepType": "4")", std::nullopt, std::nullopt},
        {R"("stepType": "-1")", std::nullopt, std::nullopt},
        {R"("stepType": " 1")", std::nullopt, std::nullopt},
        {R"("stepType": 1.5)", std::nullopt, std::nullopt},
        {R"("stepType": -1)", std::nullopt, std::nullopt},
        {R"("stepType": true)", std::nullopt, std::nullopt},
        {R"("endCondition": 6)", std::nullopt, std::nullopt},
        {R"("endCondition": 18446744073709551615)", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        const std::optional<FUE_OLD::TutorialData> data = FUE_OLD::TutorialData::FromJSON(OneStep(c.members));
        // An assertion, because the lines below dereference both the data and the expected values.
        ASSERT_EQ(data.has_value(), c.type.has_value());
        if (!data) continue;
        ASSERT_EQ(data->stepsData.size(), 1u);
        EXPECT_EQ(data->stepsData[0].stepType, *c.type);
        EXPECT_EQ(data->stepsData[0].endCondition, *c.end);
    }
    // The reason names the place of the bad value, with the step's index, and quotes the value.
    EXPECT_TRUE(log.ContainsSubstring("[FUE_OLD] Unreadable tutorial: stepsData[0].stepType \"metascene\""));
}

// All fifteen keys read; keys left out leave empty, false or 0.
TEST(LegacyTutorialDataTest, StepKeysReadAndMissingOnesLeaveZero) {
    // The second step is an empty object, so one text covers both the filled and the missing keys.
    const auto full = FUE_OLD::TutorialData::FromJSON(R"({"key": "journal_tour", "saveImmediately": true,
        "stepsData": [{"popupTextKey": "fue_hi", "marginFromBottom": 0.25, "stepType": "UICommand",
        "targetPaths": ["HUD/Bar", "HUD/Bar"], "endCondition": "Wait", "showArrow": true, "showHand": true,
        "pointerScale": 1.5, "hideWorld": true, "targetLightup": true, "targetPulse": true,
        "cameraOnTarget": true, "visualTutorial": true, "waitTime": 2, "openMenuCommand": "Sailing"}, {}]})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->key, "journal_tour");
    EXPECT_TRUE(full->saveImmediately);
    ASSERT_EQ(full->stepsData.size(), 2u);
    const FUE_OLD::TutorialData::StepData& step = full->stepsData[0];
    EXPECT_EQ(step.popupTextKey, "fue_hi");
    EXPECT_FLOAT_EQ(step.marginFromBottom, 0.25f);
    EXPECT_EQ(step.stepType, StepType::UICommand);
    // A repeated path is kept, in order, and not merged.
    EXPECT_EQ(step.targetPaths, (std::vector<std::string>{"HUD/Bar", "HUD/Bar"}));
    EXPECT_EQ(step.endCondition, EndCondition::Wait);
    EXPECT_TRUE(step.showArrow && step.showHand && step.hideWorld && step.targetLightup && step.targetPulse &&
                step.cameraOnTarget && step.visualTutorial);
    EXPECT_FLOAT_EQ(step.pointerScale, 1.5f);
    // Written as the whole number 2 in the text: a float key takes an integer, though not the
    // string "2", which the last test sees refused.
    EXPECT_FLOAT_EQ(step.waitTime, 2.0f);
    EXPECT_EQ(step.openMenuCommand, "Sailing");

    const FUE_OLD::TutorialData::StepData& empty = full->stepsData[1];
    EXPECT_TRUE(empty.popupTextKey.empty() && empty.targetPaths.empty() && empty.openMenuCommand.empty());
    EXPECT_EQ(empty.stepType, StepType::UI);
    EXPECT_EQ(empty.endCondition, EndCondition::ClickOnTarget);
    EXPECT_FALSE(empty.showArrow || empty.showHand || empty.hideWorld || empty.targetLightup ||
                 empty.targetPulse || empty.cameraOnTarget || empty.visualTutorial);
    EXPECT_EQ(empty.marginFromBottom, 0.0f);
    EXPECT_EQ(empty.pointerScale, 0.0f);
    EXPECT_EQ(empty.waitTime, 0.0f);

    // Even the key and the step list may be missing; an empty object is still a tutorial.
    const auto bare = FUE_OLD::TutorialData::FromJSON("{}");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->key.empty() && bare->stepsData.empty() && !bare->saveImmediately);
    EXPECT_FALSE(FUE_OLD::TutorialData("made", {{}}).saveImmediately);
}

// Texts that are no tutorial are refused with a logged reason.
TEST(LegacyTutorialDataTest, UnreadableTextsAreRefused) {
    const Engine::LogCapture log;
    // The first four are no JSON object, the last is cut off before its closing brace, and the
    // rest hold a value of the wrong kind. A 1 does not pass for true.
    for (const char* text :
         {"", "not json", "[]", "\"k\"", R"({"stepsData": {}})", R"({"stepsData": [3]})",
          R"({"saveImmediately": 1})", R"({"key": 5})", R"({"stepsData": [{"waitTime": "2"}]})",
          R"({"stepsData": [{"targetPaths": "HUD"}]})", R"({"key": "k")"}) {
        SCOPED_TRACE(text);
        const std::size_t errors = log.Count(Engine::LogType::Error);
        EXPECT_FALSE(FUE_OLD::TutorialData::FromJSON(text));
        // Exactly one more error: a refusal logs its reason once, with no follow-up messages.
        EXPECT_EQ(log.Count(Engine::LogType::Error), errors + 1);
    }
}
