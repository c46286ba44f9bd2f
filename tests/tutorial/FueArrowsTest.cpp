/*
 * Checks the island's hint arrows against a loaded island scene: which arrow shows for a given
 * level, rune count and open window, how a guided tutorial holds it, and how the flags that end a
 * hint pass through the save file. The fixture brings quests, progress and currency to a known
 * state; tests then call the arrow controller or open windows, step frames and look at the arrow
 * objects. Frames must be stepped before looking, because the arrows react over time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/player_data/LocalStorage.h"
#include "engine/Files.h"
#include "journal/UIQuestJournalWindow.h"
#include "shell/SceneLoader.h"
#include "story/QuestSystem.h"
#include "support/IslandFixture.h"
#include "tutorial/FUESystem.h"
#include "ui/UISettingsWindow.h"

using Norvanes::ArrowTarget;

namespace {

constexpr float kFrame = 1.0f / 60;

void Wait(double seconds) {
    // Rounds to whole frames: 0.7 s is 42 frames and 0.1 s is 6.
    TestSupport::Step(kFrame, static_cast<int>(seconds / kFrame + 0.5));
}

// A null arrow counts as not shown, and so does one whose parent is inactive.
bool Shown(const Engine::GameObject* arrow) {
    return arrow && arrow->activeInHierarchy();
}

}  // namespace

// The island after the opening with the first two quests done and the tent's (one rune) available: the
// journal-and-play arrow's conditions hold.
class FueArrowsTest : public IslandFixture {
protected:
    using Quest = Assets::Scripts::Quests::Quest;

    void SetUp() override {
        // A fatal failure inside a called function returns only from that function; the wrapper
        // stops this set-up too, before it uses an island that was not reached.
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        auto& story = Locations::Instance()->LC->QuestSystem();
        // Everything is locked first, so the three quests set below are the only ones that are
        // not, whatever the opening left behind.
        for (const auto& [id, quest] : story.AllQuests) quest->Status = Quest::State::Locked;
        for (const char* id : {"L1D1Q0_Start", "L1D1Q1_ClearTheBeach"})
            story.GetQuestByName(id)->Status = Quest::State::Complete;
        story.GetQuestByName("L1D1Q2_RaiseTheTent")->Status = Quest::State::Available;
        progress->IsIntroVideoShowed = true;
        // Level 6 is above the limit of five, so the journal does not open by itself in tests that
        // do not ask for it.
        progress->BubblesLevel = 6;
        SetRunes(5);
        Wait(0.5);
        log->Clear();
    }

    FueArrowController& Arrows() { return hud->FueArrowController(); }
    FueArrowController::FueArrow_JournalAndPlay& Hint() { return Arrows().JournalAndPlay; }
    UIQuestJournalWindow& Journal() { return *hud->GetWindow<UIQuestJournalWindow>(); }
    static void SetRunes(int runes) {
        GameController* game = Core::Instance()->GameController();
        // Reset and then add, so the balance is exactly `runes` whatever it was before; 0 leaves
        // it empty.
        game->ResetCurrency(SoftCurrencyType::Runes, "test", true);
        game->AddCurrency(runes, SoftCurrencyType::Runes, "test", true);
    }
    // The save file as the next start reads it.
    static std::shared_ptr<SaveUserData> SavedFile() {
        const auto bytes = Engine::Files::ReadBytes(Engine::Application::PersistentDataPath() /
                                                    StorageController::SAVE_FILENAME);
        // Null when there is no file to read, so callers assert the result before using it.
        return bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
    }
};

TEST_F(FueArrowsTest, BackFromALevelTheJournalOpensByItselfUpToLevelFiveElseAnArrowShows) {
    struct Case {
        int level;
        int runes;
        bool opens;
        const char* arrow;
    };
    // The tent costs one rune. Level 3 with 5 runes opens the journal and points at the task;
    // level 6 with the same runes only points at the journal button; level 3 with none points at
    // the play button.
    const Case cases[] = {
        {3, 5, true, "QuestElement"}, {6, 5, false, "Journal"}, {3, 0, false, "PlayButton"}};
    for (const Case& c : cases) {
        // Labels a failure with level and runes in one number: 305, 605 or 300.
        SCOPED_TRACE(c.level * 100 + c.runes);
        progress->BubblesLevel = c.level;
        SetRunes(c.runes);
        // Set again in each pass, so that every case counts as a return from the level scene.
        core->SceneLoader()->LastSceneName = SceneNames::kLevel;
        log->Clear();
        Hint().CheckShow(ArrowTarget::NONE);
        // The check acts after a delay: nothing is open at 0.7 s, and by 0.8 s the journal is open
        // or an arrow stands in its place.
        Wait(0.7);
        EXPECT_FALSE(Journal().IsWindowVisible());
        Wait(0.1);
        EXPECT_EQ(Journal().IsWindowVisible(), c.opens);
        EXPECT_TRUE(Shown(Hint().CurrentArrow()));
        EXPECT_TRUE(
            log->ContainsSubstring(std::string("[x] FueArrow_JournalAndPlay >> arrow at ") + c.arrow));
        // Closed and given a second to settle, so that an open window does not carry over into the
        // next case.
        if (c.opens) Journal().CloseWindow();
        Wait(1.0);
    }
}

TEST_F(FueArrowsTest, TheTaskCardArrowShowsOnlyOnTheTasksTab) {
    Journal().OpenWindow();
    Wait(0.5);
    const Engine::GameObject* card = Hint()._arrowQuestElement.Get();
    ASSERT_TRUE(card);
    EXPECT_EQ(Hint().CurrentArrow(), card);
    EXPECT_TRUE(Shown(card));
    // With the journal open, the arrow on its button gives way to the one on the task card.
    EXPECT_FALSE(Shown(Hint()._arrowJournal.Get()));
    Journal().SwitchTab(Journal().SouvenirsTab());
    Wait(0.1);
    EXPECT_FALSE(Shown(card));
    Journal().SwitchTab(Journal().TaskstTab());
    Wait(0.1);
    EXPECT_TRUE(Shown(card));
    // Closed, the journal button's arrow takes over.
    Journal().CloseWindow();
    Wait(1.0);
    EXPECT_TRUE(Shown(Hint()._arrowJournal.Get()));
    EXPECT_FALSE(Shown(card));
}

TEST_F(FueArrowsTest, AGuidedTutorialFreezesTheArrowUntilItEnds) {
    Hint().CheckShow(ArrowTarget::Journal);
    Wait(0.1);
    const Engine::GameObject* arrow = Hint()._arrowJournal.Get();
    ASSERT_TRUE(Shown(arrow));
    ASSERT_TRUE(FUE::FUESystem::StartTutorial("tutorial_8a", {}));
    auto* settings = hud->GetWindow<UISettingsWindow>();
    settings->OpenWindow();
    Wait(0.2);
    EXPECT_TRUE(Shown(arrow));  // a window opened, the arrow kept its state
    // Steps frames until the tutorial has ended, since its length is not fixed here.
    ASSERT_TRUE(TestSupport::StepUntil([] { return !FUE::FUESystem::FUEManager()->IsActive; }));
    Wait(0.1);
    // Once released, the arrow catches up with the settings window opened in the meantime and
    // hides; closing that window brings it back.
    EXPECT_FALSE(Shown(arrow));
    settings->CloseWindow();
    Wait(1.0);
    EXPECT_TRUE(Shown(arrow));
}

TEST_F(FueArrowsTest, TheLastQuestOfTheDayEndsTheHintAtOnceAndTheSaveKeepsIt) {
    Hint().CheckShow(ArrowTarget::Journal);
    Wait(0.1);
    ASSERT_TRUE(Shown(Hint().CurrentArrow()));
    // Completing a quest other than the configured last one must leave the flag unset.
    Arrows().Callback_CompletedQuest("L1D1Q2_RaiseTheTent");
    EXPECT_FALSE(progress->FueArrow_ReachedLastQuest_JournalAndPlay);
    Arrows().Callback_CompletedQuest(Hint().CONDITION_LAST_QUEST_NAME);
    EXPECT_TRUE(progress->FueArrow_ReachedLastQuest_JournalAndPlay);
    EXPECT_TRUE(Hint().IsFueEnded());
    // Closing the journal and asking directly are both ways to bring the arrow back; neither may
    // work once the hint has ended.
    Arrows().Callback_JournalWindowClosed();
    Hint().CheckShow(ArrowTarget::Journal);
    Wait(0.5);
    for (const Engine::GameObject* arrow :
         {Hint()._arrowJournal.Get(), Hint()._arrowPlay.Get(), Hint()._arrowQuestElement.Get()})
        EXPECT_FALSE(Shown(arrow));
    // Not in the file until the next save; from then on a start reads it there.
    ASSERT_TRUE(SavedFile());
    EXPECT_FALSE(SavedFile()->Block<ProgressData>().FueArrow_ReachedLastQuest_JournalAndPlay);
    core->StorageController()->SaveAll();
    ASSERT_TRUE(SavedFile());
    EXPECT_TRUE(SavedFile()->Block<ProgressData>().FueArrow_ReachedLastQuest_JournalAndPlay);
}

TEST_F(FueArrowsTest, TheSiegeArrowFollowsTheFlagOfARestoredSave) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        // Saving first makes sure there is a file to read back and edit.
        core->StorageController()->SaveAll();
        std::shared_ptr<SaveUserData> restored = SavedFile();
        ASSERT_TRUE(restored);
        // Enabled in both passes, so that the ended flag alone decides the result.
        restored->Block<ProgressData>().AssaultOnTheVillage_IsEnable = true;
        restored->Block<ProgressData>().FueArrow_SiegeFue_Ended = ended;
        // Hands over a copy of the edited save; the siege check that follows must go by its flags.
        core->StorageController()->ForcedSave(std::make_unique<SaveUserData>(*restored));
        log->Clear();
        Arrows().Siege.CheckShow();
        Wait(0.1);
        EXPECT_EQ(Shown(Arrows().Siege._arrowSiege.Get()), !ended);
        EXPECT_EQ(log->Contains("[x] FueArrow_Siege >> arrow shown"), !ended);
        // Ends the running check before the next pass replaces the save again.
        Arrows().Siege.Stop_CheckShow();
    }
}
