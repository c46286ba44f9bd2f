#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/localization/Language.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIQuestJournalWindow.h"
#include "support/IslandFixture.h"
#include "support/ShippedResources.h"
#include "tutorial/CoreFUELevelsList.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/FUESystem.h"
#include "tutorial/GameMenuManagerImpl.h"
#include "tutorial/TargetFinderByPath.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/UIPointerController.h"
#include "tutorial/legacy/FUEGameMenuController.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/FUEUtils.h"
#include "tutorial/legacy/TutorialData.h"

using FUE::TutorialCanvas;
using FUE::Core::TutorialData;

namespace {

constexpr float kStep = 1.0f / 30;

struct ShippedList {
    std::string name;
    std::string folder;
    TutorialData data;
};

// Every shipped step list as a canvas's data controller reads it; a list it refuses fails the test.
std::vector<ShippedList> ShippedLists(FUE::Core::FUEDataController& data) {
    std::vector<ShippedList> lists;
    for (const char* folder :
         {TutorialCanvas::kMetaFolder, TutorialCanvas::kCoreFolder, TutorialCanvas::kCycleFolder})
        for (const auto& text : Engine::Resources::LoadAll<Engine::TextAsset>(folder)) {
            std::optional<TutorialData> list = data.LoadFromJSON(text->Name());
            EXPECT_TRUE(list) << text->Name();
            if (list) lists.push_back({text->Name(), folder, std::move(*list)});
        }
    return lists;
}

bool IsCycle(const ShippedList& list) {
    return list.folder == std::string(TutorialCanvas::kCycleFolder);
}

// A player can end the step: its confirm, a clickable target, a touch anywhere, its wait or its command.
bool HasEnd(const TutorialData::StepData& step) {
    bool clickable = false;
    for (std::size_t i = 0; i < step.targetKeys.size(); ++i)
        clickable = clickable || FUE::Core::FlagAt(step.targetsToClick, i);
    return step.showConfirmBtn || step.clickAnywhere || step.waitTime > 0 || !step.menuCommand.empty() ||
           clickable;
}

class ShippedTutorialsTest : public TestSupport::ShippedResourcesTest {
protected:
    std::vector<ShippedList> ShippedLists() {
        return ::ShippedLists(*TutorialCanvas::Build().GetComponent<FUE::Core::FUEDataController>());
    }
};

}  // namespace

// Each list is named by its key, has steps, shows texts that exist in every language, points with the
// canvas's own pointers, asks for menu commands the shipped menu list has and offers each step an end a
// player can meet; the features' keys and the levels' keys are all there.
TEST_F(ShippedTutorialsTest, EveryListIsNamedByItsKeyWithRealTextsAndEnds) {
    const std::vector<ShippedList> lists = ShippedLists();
    const Engine::GameObject* canvas = Engine::GameObject::Find(TutorialCanvas::kName);
    ASSERT_NE(canvas, nullptr);
    const std::vector<std::string>& pointers =
        canvas->GetComponent<FUE::UIPointerController>()->_pointerTypes;
    const auto& menu = canvas->GetComponent<FUE::GameMenuManagerImpl>()->_menuBtnsList;
    ASSERT_TRUE(menu);
    std::set<std::string> names;
    for (const ShippedList& list : lists) {
        names.insert(list.name);
        EXPECT_EQ(list.data.key, list.name);
        ASSERT_FALSE(list.data.stepsData.empty()) << list.name;
        for (const TutorialData::StepData& step : list.data.stepsData) {
            // A cycle hint moves on by its wait alone.
            EXPECT_TRUE(IsCycle(list) ? step.waitTime > 0 : HasEnd(step)) << list.name;
            for (const std::string& type : {step.pointerType, step.cameraPointerType})
                if (!type.empty()) {
                    EXPECT_NE(std::find(pointers.begin(), pointers.end(), type), pointers.end())
                        << list.name << " points with " << type;
                }
            if (!step.menuCommand.empty()) {
                EXPECT_FALSE(menu->GetChain(step.menuCommand).empty())
                    << list.name << ": " << step.menuCommand;
            }
            for (const std::string language : {"EN", "RU", "FR", "DE", "ES"}) {
                if (step.popupKey.empty()) continue;
                ASSERT_TRUE(Language::SwitchLanguage(language));
                EXPECT_TRUE(Language::Has(step.popupKey, "UI")) << step.popupKey << " in " << language;
            }
        }
    }
    for (const char* key :
         {"tutorial_2", "tutorial_6", "tutorial_7", "tutorial_8a", "tutorial_10", "tutorial_13",
          "tutorial_16", "tutorial_17", "tutorial_20", "tutorial_level_1", "tutorial_level_2",
          "tutorial_level_3", "tutorial_level_8", "tutorial_level_11", "tutorial_level_20"})
        EXPECT_TRUE(names.contains(key)) << key;
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

// The level list names each level's tutorial; the booster tutorials count once the level is won.
TEST_F(ShippedTutorialsTest, TheLevelListNamesTheLevelsTutorials) {
    const auto levels =
        Engine::Resources::Load<FUE::Core::CoreFUELevelsList>(FUE::Core::CoreFUELevelsList::kResourcePath);
    ASSERT_TRUE(levels);
    std::set<std::string> listed;
    for (const auto& entry : levels->fueForLevelsList) listed.insert(entry.fueKey);
    std::set<std::string> shipped;
    for (const ShippedList& list : ShippedLists()) {
        if (list.folder != std::string(TutorialCanvas::kCoreFolder)) continue;
        shipped.insert(list.name);
        const bool booster = list.name == "tutorial_level_8" || list.name == "tutorial_level_11" ||
                             list.name == "tutorial_level_20";
        EXPECT_EQ(list.data.delayedSave, booster) << list.name;
    }
    EXPECT_EQ(listed, shipped);
    for (const int level : {1, 2, 3, 8, 11, 20})
        EXPECT_EQ(levels->GetFUEKey(level),
                  std::vector<std::string>{"tutorial_level_" + std::to_string(level)});
    EXPECT_TRUE(levels->GetFUEKey(4).empty());
}

namespace {

// Every shipped legacy tutorial, as the legacy engine reads it; a text it refuses fails the test.
std::vector<FUE_OLD::TutorialData> LegacyTutorials() {
    std::vector<FUE_OLD::TutorialData> tutorials;
    for (const auto& text : Engine::Resources::LoadAll<Engine::TextAsset>(FUE::FUEParams::FUE_SAVES_FOLDER)) {
        std::optional<FUE_OLD::TutorialData> tutorial = FUE_OLD::TutorialData::FromJSON(text->Text());
        EXPECT_TRUE(tutorial) << text->Name();
        if (!tutorial) continue;
        EXPECT_EQ(tutorial->key, text->Name());
        tutorials.push_back(std::move(*tutorial));
    }
    return tutorials;
}

}  // namespace

// The legacy tutorials read whole, named by their keys, each with steps; their popup texts and the visual
// popup's play button have texts in every language.
TEST_F(ShippedTutorialsTest, TheLegacyTutorialsReadWithRealTexts) {
    // As in the game, the guided tutorial has read its settings assets of the folder first.
    ShippedLists();
    Engine::Resources::Load<FUE::Core::CoreFUELevelsList>(FUE::Core::CoreFUELevelsList::kResourcePath);
    std::set<std::string> names;
    std::set<std::string> keys{"FUE.Legacy.Play"};
    for (const FUE_OLD::TutorialData& tutorial : LegacyTutorials()) {
        names.insert(tutorial.key);
        EXPECT_FALSE(tutorial.stepsData.empty()) << tutorial.key;
        for (const auto& step : tutorial.stepsData)
            if (!step.popupTextKey.empty()) keys.insert(step.popupTextKey);
    }
    EXPECT_EQ(names, (std::set<std::string>{"journal_tour", "level_aim"}));
    for (const std::string language : {"EN", "RU", "FR", "DE", "ES"}) {
        ASSERT_TRUE(Language::SwitchLanguage(language));
        for (const std::string& key : keys)
            EXPECT_TRUE(Language::Has(key, "UI")) << key << " in " << language;
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

namespace {

class ShippedTutorialsInGameTest : public IslandFixture {};

// The target paths of the lists of these folders not found in the active scene.
std::vector<std::string> Unresolved(const std::vector<ShippedList>& lists,
                                    std::initializer_list<const char*> folders) {
    std::vector<std::string> missing;
    for (const ShippedList& list : lists) {
        if (std::find_if(folders.begin(), folders.end(), [&](const char* f) { return list.folder == f; }) ==
            folders.end())
            continue;
        for (const TutorialData::StepData& step : list.data.stepsData)
            for (const std::string& path : step.targetKeys)
                if (!FUE::TargetFinderByPath::FindTargetOnScene(path, false, {}))
                    missing.push_back(list.name + ": " + path);
    }
    return missing;
}

}  // namespace

// Every target of the island's lists and of the cycle hint is an object of the island, and of the levels'
// lists one of the level.
TEST_F(ShippedTutorialsInGameTest, EveryTargetPathIsFoundInItsScene) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    ASSERT_TRUE(FUE::FUESystem::FUEManager());
    const std::vector<ShippedList> lists = ShippedLists(*FUE::FUESystem::FUEManager()->_dataController);
    EXPECT_EQ(Unresolved(lists, {TutorialCanvas::kMetaFolder, TutorialCanvas::kCycleFolder}),
              std::vector<std::string>{});
    progress->BubblesLevel = 4;
    core->GameController()->StartBubbleLevel();
    ASSERT_TRUE(TestSupport::StepUntil(
        [] { return FieldController::Instance() && FieldController::Instance()->isFieldReady(); }, 600,
        kStep));
    EXPECT_EQ(Unresolved(lists, {TutorialCanvas::kCoreFolder}), std::vector<std::string>{});
}

// The first level's tutorial starts as its task panel closes, holds the field through its steps, which the
// player ends (the confirm, then a touch), and is completed before the first shot; asked again, it runs no
// more.
TEST_F(ShippedTutorialsInGameTest, TheFirstLevelsTutorialRunsOnceBeforeTheFirstShot) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    progress->BubblesLevel = 1;
    core->GameController()->StartBubbleLevel();
    ASSERT_TRUE(TestSupport::StepUntil(
        [] { return FieldController::Instance() && FieldController::Instance()->isFieldReady(); }, 600,
        kStep));
    for (const char* line : {"Try to start tutorial with key: tutorial_level_1",
                             "[FUE] Tutorial with key: tutorial_level_1 started",
                             "[x] norvanes >> tutorial_level_1 step 0: confirm",
                             "[x] norvanes >> tutorial_level_1 step 1: touch",
                             "[FUE] Complete tutorial with key: tutorial_level_1"})
        EXPECT_TRUE(log->Contains(line)) << line;
    EXPECT_FALSE(FUE::FUESystem::FUEManager()->IsActive);
    EXPECT_EQ(progress->fueProgress, "tutorial_level_1.");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("startedFUE"));

    log->Clear();
    FUE::FUESystem::StartCoreTutorial(1, false);
    EXPECT_FALSE(FUE::FUESystem::FUEManager()->IsActive);
    EXPECT_FALSE(log->ContainsSubstring("Try to start tutorial"));
}

// Played on the built island step by step, each menu command of a legacy island tutorial runs without an
// error and every target path of its steps finds an active object as the step would.
TEST_F(ShippedTutorialsInGameTest, TheLegacyJournalTourFindsEveryTarget) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    std::optional<FUE_OLD::TutorialData> tour;
    for (FUE_OLD::TutorialData& tutorial : LegacyTutorials())
        if (tutorial.key == "journal_tour") tour = std::move(tutorial);
    ASSERT_TRUE(tour);
    const std::size_t errors = log->Count(Engine::LogType::Error);
    for (const FUE_OLD::TutorialData::StepData& step : tour->stepsData) {
        if (!step.openMenuCommand.empty()) FUE::FUEGameMenuController::Open(step.openMenuCommand);
        TestSupport::Step(kStep, 30);
        for (const std::string& path : step.targetPaths)
            EXPECT_TRUE(FUE::FUEUtils::FindTargetByPath(path, true, nullptr)) << path;
    }
    EXPECT_EQ(hud->GetWindow<UIQuestJournalWindow>()->enchancemenJournal->SailingSubtab()->IsOpen(), true);
    EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
}
