/*
 * Prepares an island whose journal holds a five-quest story in place of the shipped one, with
 * short ways to its window, cards, badges and currency balances. SetUp reaches the island first,
 * then swaps the story, sets the quest states, and clears the log last, so tests search only
 * entries of their own.
 */
#pragma once

#include <string>
#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/QuestSystem.h"
#include "story/UIQuestsContainer.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"

// The island with a small story of its own in the journal: a three-rune card, a group of two, a free quest
// and a price in runes and coins.
class JournalFixture : public IslandFixture {
protected:
    using Quest = Assets::Scripts::Quests::Quest;
    using JournalTabsTypes = Norvanes::Journal::JournalTabsTypes;

    // Wood1 and Wood2 share a groupID, so their one card is found by "Wood", while a quest without
    // a groupID is found by its own id, as "Single" is.
    static constexpr const char* kStory =
        R"(<quests><mainstory><chapter id="training" locationindex="1"><day dayIndex="1">
  <quest id="Single" questsOnStart="" questsOnFinish="" priceStars="3"/>
  <quest id="Wood1" questsOnStart="" questsOnFinish="Wood2" groupID="Wood" priceStars="1"/>
  <quest id="Wood2" questsOnStart="" questsOnFinish="" groupID="Wood" priceStars="2"/>
  <quest id="Free" questsOnStart="" questsOnFinish=""/>
  <quest id="Mixed" questsOnStart="" questsOnFinish="" priceStars="3">
    <levelcurrency><currency type="Coins" value="100"/></levelcurrency>
  </quest>
</day></chapter></mainstory></quests>)";

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        story = &Locations::Instance()->LC->QuestSystem();
        // The shipped story's cards go before that story does.
        List().SetQuestPack(nullptr);
        ASSERT_TRUE(story->ReadXml(kStory));
        story->CurrentChaperId = "training";
        // With Wood2 locked behind Wood1 and the rest available, the journal has four cards to
        // show: Single, Wood, Free and Mixed.
        Named("Wood2").Status = Quest::State::Locked;
        for (const char* id : {"Single", "Wood1", "Free", "Mixed"})
            Named(id).Status = Quest::State::Available;
        badges = hud->journalNotificationsController.Get();
        ASSERT_TRUE(badges);
        analytics.OpenChannel();
        log->Clear();
    }

    // The result is dereferenced at once, so pass only ids that the story holds.
    Quest& Named(const std::string& id) { return *story->GetQuestByName(id); }
    UIQuestJournalWindow& Journal() { return *hud->GetWindow<UIQuestJournalWindow>(); }
    UIJournal_TasksTab& Tasks() { return *Journal().questJournal; }
    // The cast is unchecked and relies on the tasks tab's container being a UIQuestsContainer.
    UIQuestsContainer& List() { return *static_cast<UIQuestsContainer*>(Tasks().questsContainer.Get()); }
    UIQuestElement& Card(const std::string& groupId) { return *List().GetQuestElement(groupId); }
    void Open() {
        Journal().OpenWindow();
        // Thirty frames of 1/60 second give the window half a second to finish opening before a
        // test looks at it.
        TestSupport::Step(1.0f / 60, 30);
    }
    void Close() {
        Journal().CloseWindow();
        TestSupport::Step(1.0f / 60, 30);
    }
    // Each currency is reset before the amount is added, so SetBalance(5, 0) leaves exactly five
    // runes and no coins whatever was there.
    static void SetBalance(int runes, int coins) {
        GameController* game = Core::Instance()->GameController();
        for (const auto& [type, amount] :
             {std::pair{SoftCurrencyType::Runes, runes}, std::pair{SoftCurrencyType::Coins, coins}}) {
            game->ResetCurrency(type, "test", true);
            game->AddCurrency(amount, type, "test", true);
        }
    }
    static int Balance(SoftCurrencyType type) {
        return Core::Instance()->GameController()->GetCurrency(type);
    }
    // A missing spawner counts as unlit, so a check for an unlit badge also passes when there is
    // no such spawner.
    static bool Lit(const UINotificationSpawner* spawner) { return spawner && spawner->notification; }
    // An unlit badge gives an empty text, so one comparison covers both the number and the lit
    // state.
    static std::string Shows(const UINotificationSpawner* spawner) {
        return Lit(spawner) ? spawner->notification->number->text() : "";
    }

    Assets::Scripts::Quests::QuestSystem* story = nullptr;
    UIJournalNotificationsController* badges = nullptr;
    TestSupport::AnalyticsRecorder analytics;
};
