#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/JournalFixture.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "ui/SlotIcon.h"
#include "ui/UIProgressBar.h"

namespace {

using TestSupport::AnalyticsRecorder;

class TasksTabTest : public JournalFixture {
protected:
    float Bar() { return Tasks().dailyQuestProgress->_slider->value(); }
};

// Short of one rune of three: the journal closes for the not-enough-runes popup, and nothing is spent or
// reported.
TEST_F(TasksTabTest, ShortOfRunesOffersThePopupAndSpendsNothing) {
    SetBalance(2, 0);
    Open();
    analytics.Clear();
    Card("Single").OnButtonCompleteByRuneClick();
    TestSupport::Step(1.0f / 60, 30);
    auto* popup = hud->GetWindow<UINotEnoughRunesPopup>();
    EXPECT_TRUE(popup && popup->IsWindowVisible());
    EXPECT_FALSE(Journal().IsWindowVisible());
    EXPECT_EQ(Balance(SoftCurrencyType::Runes), 2);
    EXPECT_FALSE(Named("Single").InProgress);
    EXPECT_TRUE(analytics.Find("BackOffice", "CurrencySpent").empty());
    EXPECT_TRUE(analytics.Find("BackOffice", "Tutorial_v2").empty());
}

// A price of runes and coins spends both, counts the runes between levels and reports only the runes, with
// the balance after the spend.
TEST_F(TasksTabTest, ARuneStartSpendsEveryCurrencyAndReportsTheRunes) {
    SetBalance(5, 500);
    GameController* game = Core::Instance()->GameController();
    game->Analytics_RunesSpent_BetweenPlayBubble = 1;
    Open();
    analytics.Clear();
    Card("Mixed").OnButtonCompleteByRuneClick();
    EXPECT_EQ(Balance(SoftCurrencyType::Runes), 2);
    EXPECT_EQ(Balance(SoftCurrencyType::Coins), 400);
    EXPECT_EQ(game->Analytics_RunesSpent_BetweenPlayBubble, 4);
    EXPECT_EQ(progress->Analytics_CurrentQuestIdRunning, "Mixed");
    const auto spent = analytics.Find("BackOffice", "CurrencySpent");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(AnalyticsRecorder::Int(spent[0], "CurrencyType"), 2);
    EXPECT_EQ(AnalyticsRecorder::Int(spent[0], "CurrencySpent"), 3);
    EXPECT_EQ(AnalyticsRecorder::Int(spent[0], "CurrencyBalance"), 2);
    EXPECT_EQ(AnalyticsRecorder::Text(spent[0], "ItemId"), "quest");
    EXPECT_TRUE(TestSupport::StepUntil([this] { return Named("Mixed").InProgress; }, 180));
}

// From the payment to the quest's start no save reaches the file, whoever asks: a kill meanwhile loses the
// spend with the start. The start writes both in one save.
TEST_F(TasksTabTest, TheSpendReachesTheFileWithTheStart) {
    StorageController* storage = core->StorageController();
    for (const bool runes : {true, false}) {
        SCOPED_TRACE(runes);
        SetBalance(5, 5000);
        const char* group = runes ? "Single" : "Mixed";
        Open();
        int saves = 0;
        const auto counting = storage->OnSaveAll.Subscribe([&saves] { ++saves; });
        if (runes)
            Card(group).OnButtonCompleteByRuneClick();
        else
            Card(group).OnButtonCompleteByCoinsClick();
        const int before = saves;
        storage->SaveAll();
        TestSupport::Step(1.0f / 60, 6);
        storage->SaveAll();
        EXPECT_EQ(saves, before) << "a save wrote the spend alone";
        bool startedInTheSave = false;
        const auto checking = storage->OnSaveAll.Subscribe([&] {
            startedInTheSave = Named(group).InProgress && (runes ? Balance(SoftCurrencyType::Runes) == 2
                                                                 : Balance(SoftCurrencyType::Coins) == 1900);
        });
        ASSERT_TRUE(TestSupport::StepUntil([&] { return Named(group).InProgress; }, 180));
        EXPECT_EQ(saves, before + 1);
        EXPECT_TRUE(startedInTheSave);
        storage->OnSaveAll.Unsubscribe(counting);
        storage->OnSaveAll.Unsubscribe(checking);
        TestSupport::Step(1.0f / 60, 60);
    }
}

// A refresh without a change shows the day's progress without gliding; after a completion the bar glides
// from completed − 1. The change check of a new tab: a first count is no change (so the refresh after the
// day's last quest never animates), a new one is.
TEST_F(TasksTabTest, TheProgressBarGlidesOnlyAfterACompletion) {
    Named("Free").Status = Quest::State::Complete;
    Open();
    Close();
    Open();
    EXPECT_FALSE(Tasks().previosQuestCompleted);
    EXPECT_EQ(Bar(), 1);
    EXPECT_EQ(Tasks().dailyQuestProgress->_slider->maxValue(), 5);
    EXPECT_EQ(Tasks().dayNumberText->text(), "Day 1");
    EXPECT_EQ(Tasks().bubbleShooterLevel->text(), std::to_string(progress->BubblesLevel));
    EXPECT_TRUE(log->Contains("[x] UIJournal_TasksTab >> day 1: 1 of 5 done"));
    Close();
    Named("Single").Status = Quest::State::Complete;
    Journal().OpenWindow();
    EXPECT_TRUE(Tasks().previosQuestCompleted);
    EXPECT_NEAR(Bar(), 1, 0.01);
    TestSupport::Step(0.1f, 8);
    EXPECT_EQ(Bar(), 2);

    auto* fresh = Engine::GameObject::Create("Fresh")->AddComponent<UIJournal_TasksTab>();
    const struct {
        int count;
        bool changed;
    } steps[] = {{3, false}, {3, false}, {2, true}, {2, false}};
    for (const auto& step : steps)
        EXPECT_EQ(fresh->PreviosQuestCompleted(step.count), step.changed) << step.count;
}

// The cycle waits 1 s, then plays each card's price animation in turn and waits its length, twice as long for
// a single card.
TEST_F(TasksTabTest, TheCardCycleWaitsTwiceTheAnimationForASingleCard) {
    using Norvanes::InterfaceAnimations::SlotIcon;
    for (const char* id : {"Wood1", "Free", "Mixed"}) Named(id).Status = Quest::State::Complete;
    // The shipped story's cards finish going first.
    TestSupport::Step(0.1f, 30);
    Journal().OpenWindow();
    SlotIcon* icon = Card("Single").CurrencyWidget()->GetComponent<SlotIcon>();
    ASSERT_TRUE(icon);
    std::vector<float> starts;
    bool playing = false;
    for (float t = 0; t < 6; t += 0.05f) {
        const bool now = icon->_sequence && icon->_sequence.IsPlaying();
        if (now && !playing) starts.push_back(t);
        playing = now;
        TestSupport::Step(0.05f, 1);
    }
    ASSERT_EQ(starts.size(), 2u) << ::testing::PrintToString(starts);
    EXPECT_NEAR(starts[0], UIJournal_TasksTab::kCycleDelay, 0.11);
    EXPECT_NEAR(starts[1] - starts[0], 2 * SlotIcon::DURATION, 0.11);
    // Closed, the tab's cycle stops.
    Close();
    icon->ResetSequence();
    TestSupport::Step(0.1f, 50);
    EXPECT_FALSE(icon->_sequence);
}

// With the story's last quest reached the update card stands in, logged, and the cycle stops.
TEST_F(TasksTabTest, TheLastQuestShowsTheUpdateCard) {
    progress->LatestAvailableQuestID = Core::Instance()->GameController()->GameSettings().maxQuestID;
    Open();
    EXPECT_TRUE(log->Contains("Can't get new quest"));
    EXPECT_TRUE(List()._updateCard->gameObject().activeSelf());
    EXPECT_FALSE(List().GetFirstQuestElement());
}

}  // namespace
