#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/player_data/ProgressData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "journal/JournalHudElements.h"
#include "journal/JournalTabs.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/Chapter.h"
#include "story/QuestSystem.h"
#include "story/UIQuestNotificationController.h"
#include "story/UIQuestsContainer.h"
#include "story/UISpeedUpPopup.h"
#include "support/IslandFixture.h"
#include "ui/PopupCallbackParameters.h"
#include "ui/UINotification.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// What a batch showed: per card its slot (the nearest once it has flown in), its start and its title; when
// the callback came and how often.
struct Flights {
    std::vector<int> slots;
    std::vector<double> starts;
    std::vector<std::string> titles;
    int callbacks = 0;
    double doneAt = -1;
};

// The shipped game on its island, with its HUD's new-task cards.
class QuestNotificationsTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        cards = hud->notController.Get();
        ASSERT_TRUE(cards);
        log->Clear();
    }

    // Steps until no card is left, noting each card of the batch from its first frame.
    Flights Watch(double shownAt, int maxFrames = 300) {
        Flights flights;
        struct Seen {
            Engine::Ref<UIQuestNotification> card;
            std::size_t index;
        };
        std::vector<Seen> seen;
        auto scan = [&] {
            for (UIQuestNotification* card : cards->root->GetComponentsInChildren<UIQuestNotification>()) {
                bool known = false;
                for (const Seen& s : seen) known = known || s.card.Get() == card;
                if (known) continue;
                seen.push_back({card, flights.slots.size()});
                flights.slots.push_back(-1);
                flights.starts.push_back(Engine::Time::time() - shownAt);
                flights.titles.push_back(card->textElement->text());
            }
            for (const Seen& s : seen) {
                if (!s.card || flights.slots[s.index] >= 0 ||
                    Engine::Time::time() - shownAt - flights.starts[s.index] <
                        UIQuestNotification::kFlyIn + 0.05)
                    continue;
                flights.slots[s.index] = NearestSlot(s.card->transform().localPosition());
            }
        };
        scan();
        for (int i = 0; i < maxFrames &&
                        (i == 0 || !cards->root->GetComponentsInChildren<UIQuestNotification>().empty());
             ++i) {
            TestSupport::Step(kFrame);
            scan();
        }
        return flights;
    }
    Flights Fly(const std::vector<std::string>& ids) {
        auto flights = std::make_shared<Flights>();
        const double shownAt = Engine::Time::time();
        cards->Show(ids, [flights, shownAt] {
            ++flights->callbacks;
            flights->doneAt = Engine::Time::time() - shownAt;
        });
        Flights seen = Watch(shownAt);
        seen.callbacks = flights->callbacks;
        seen.doneAt = flights->doneAt;
        return seen;
    }
    int NearestSlot(Engine::Vector3 at) const {
        int best = -1;
        float bestDistance = 1e9f;
        for (std::size_t i = 0; i < cards->positions.size(); ++i) {
            const Engine::Vector3 slot = cards->positions[i]->transform().localPosition();
            const float distance = std::hypot(slot.x - at.x, slot.y - at.y);
            if (distance < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = distance;
            }
        }
        return bestDistance < 1 ? best : -1;
    }
    UIQuestNotificationController* cards = nullptr;
};

// A single card uses slot 0 and a batch of three slots 1 to 3, 0.3 s apart; titles in the player's language;
// the callback comes once, when the last card has flown: about 1.1 s and 1.7 s after the start.
TEST_F(QuestNotificationsTest, BatchesFlyIntoTheirSlotsAndCallBackOnceAtTheEnd) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<int> slots;
        std::vector<std::string> titles;
        double done;
    };
    const Case cases[] = {
        {{"L1D1Q1_ClearTheBeach"}, {0}, {"Clear the beach"}, 1.1},
        {{"L1D1Q1_ClearTheBeach", "L1D1Q2_RaiseTheTent", "L1D1Q3_GatherWood"},
         {1, 2, 3},
         {"Clear the beach", "Raise the tent", "Gather wood"},
         1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        const Flights flights = Fly(c.ids);
        EXPECT_EQ(flights.slots, c.slots);
        EXPECT_EQ(flights.titles, c.titles);
        ASSERT_EQ(flights.starts.size(), c.ids.size());
        for (std::size_t i = 0; i < flights.starts.size(); ++i)
            EXPECT_NEAR(flights.starts[i], 0.3 * static_cast<double>(i), 2 * kFrame) << i;
        EXPECT_EQ(flights.callbacks, 1);
        EXPECT_NEAR(flights.doneAt, c.done, 3 * kFrame);
        // The island's own start-up may warn meanwhile (login, animators); the cards must not.
        for (const Engine::LogEntry& entry : log->Entries())
            EXPECT_FALSE(entry.type == Engine::LogType::Warning &&
                         entry.message.find("UIQuestNotificationController") != std::string::npos)
                << entry.message;
    }
}

// An id naming no quest shows no card but counts; a batch larger than the slots sends the rest to the last
// slot; an empty batch calls back at once. Each is logged, and the callback always comes, once.
TEST_F(QuestNotificationsTest, MissingQuestsAndTooFewSlotsStillCallBack) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<int> slots;
        const char* warning;
    };
    const Case cases[] = {
        {{"Ghost"}, {}, "no card for the new task \"Ghost\", which names no quest"},
        {{"L1D1Q1_ClearTheBeach", "Ghost", "L1D1Q3_GatherWood"}, {1, 3}, "which names no quest"},
        {{"L1D1Q1_ClearTheBeach", "L1D1Q2_RaiseTheTent", "L1D1Q3_GatherWood", "L1D1Q4_SplitTheLogs",
          "L1D1Q5_LightTheFire"},
         {1, 2, 3, 4, 4},
         "5 new tasks for 5 slots; the last slot serves the rest"},
        {{}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        log->Clear();
        const Flights flights = Fly(c.ids);
        EXPECT_EQ(flights.slots, c.slots);
        EXPECT_EQ(flights.callbacks, 1);
        if (c.warning) {
            EXPECT_TRUE(log->ContainsSubstring(c.warning));
        }
    }
}

// A batch started while another flies (its node skipped) drops the other's cards still to come; those in
// flight end without counting, so the new batch calls back when its own cards have flown, the old one never.
TEST_F(QuestNotificationsTest, ANewBatchReplacesTheRestOfTheLast) {
    int oldCalls = 0;
    cards->Show({"L1D1Q1_ClearTheBeach", "L1D1Q2_RaiseTheTent"}, [&oldCalls] { ++oldCalls; });
    TestSupport::Step(kFrame, 12);
    const Flights flights = Fly({"L1D1Q3_GatherWood"});
    EXPECT_EQ(flights.titles, (std::vector<std::string>{"Clear the beach", "Gather wood"}));
    EXPECT_EQ(flights.callbacks, 1);
    EXPECT_NEAR(flights.doneAt, 1.1, 3 * kFrame);
    EXPECT_EQ(oldCalls, 0);
}

// The quest's own title and text where the sheet "Quests" has them, else the common ones; its button hands
// Denied to the opener once and shows the HUD again, and a close without it calls nobody back.
TEST_F(QuestNotificationsTest, TheSpeedUpPopupTakesTheQuestsOwnTextsWhereTheSheetHasThem) {
    auto* popup = hud->GetWindow<UISpeedUpPopup>();
    ASSERT_TRUE(popup);
    bool topShown = true;
    hud->handlers.topShown.Subscribe([&topShown](bool shown) { topShown = shown; });
    struct Case {
        const char* quest;
        const char* title;
        const char* text;
        bool byButton;
    };
    const Case cases[] = {
        {"L1D1Q6_FixTheBoat", "The boat is drying",
         "Fresh tar needs time to set. The boat will be ready to sail soon.", true},
        {"L1D1Q2_RaiseTheTent", "Still building",
         "This work takes some time. Come back when the timer runs out, or play a level meanwhile!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        Assets::Scripts::Quests::Quest* quest =
            Locations::Instance()->LC->QuestSystem().GetQuestByName(c.quest);
        ASSERT_TRUE(quest);
        const auto status = quest->Status;
        std::vector<PopupCallbackType> results;
        hud->HideHUD();
        popup->OpenPopup(
            [&results](PopupCallbackParameters result) { results.push_back(result.CallbackType); }, *quest);
        ASSERT_TRUE(TestSupport::StepUntil([popup] { return popup->IsWindowCompletelyOpen(); }));
        EXPECT_EQ(popup->titleTextElement->text(), c.title);
        EXPECT_EQ(popup->descriptionTextElement->text(), c.text);
        EXPECT_EQ(popup->buttonTextElement->text(), "Got it");
        EXPECT_EQ(popup->_targetQuest, quest);
        if (c.byButton)
            popup->gameObject().GetComponentInChildren<Engine::UI::Button>()->onClick().Raise();
        else
            popup->CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([popup] { return popup->IsWindowCompletelyClosed(); }));
        EXPECT_EQ(results,
                  c.byButton ? std::vector{PopupCallbackType::Denied} : std::vector<PopupCallbackType>{});
        EXPECT_TRUE(topShown);
        EXPECT_EQ(quest->Status, status);
    }
}

// While new quests are announced, every card the list adds counts on the tasks tab's badge; a card already
// shown, or one added without the announcement, counts nothing.
TEST_F(QuestNotificationsTest, NewQuestsCountOnTheTasksTabsBadge) {
    UIJournalNotificationsController* badges = hud->journalNotificationsController.Get();
    ASSERT_TRUE(badges);
    auto* tab =
        Engine::GameObject::Create("TasksTabBadge", &hud->transform())->AddComponent<UINotificationSpawner>();
    tab->Name = NotificationsNames::TaskTab;
    tab->UINotificationTemplate = "JournalBadge";
    badges->Notifications.emplace_back(tab);
    auto* list = Engine::GameObject::Create("List")->AddComponent<UIQuestsContainer>();
    list->Init(hud->GetWindow<UIQuestJournalWindow>()->questJournal.Get());
    Assets::Scripts::Quests::Day* day =
        Locations::Instance()->LC->QuestSystem().GetCurrentChapter()->GetCurrentDay();
    ASSERT_TRUE(day);
    list->SetQuestPack(day);
    const int open = static_cast<int>(day->GetAvailableQuestGroups().size());
    ASSERT_GT(open, 0);
    const int before = badges->currentJournalQuestsCount;

    progress->IsNewQueststAvailble = false;
    list->AddAvalailableQuests(false);
    EXPECT_EQ(badges->currentJournalQuestsCount, before);
    list->RemoveAllQuests();
    progress->IsNewQueststAvailble = true;
    list->AddAvalailableQuests(false);
    list->AddAvalailableQuests(false);
    EXPECT_EQ(badges->currentJournalQuestsCount, before + open);
    ASSERT_TRUE(tab->notification);
    EXPECT_EQ(tab->notification->number->text(), std::to_string(before + open));

    // A press on the open tasks tab clears the count and the announcement.
    hud->OpenJournal();
    hud->GetWindow<UIQuestJournalWindow>()->questJournal->UpdateNotifications();
    EXPECT_EQ(badges->currentJournalQuestsCount, 0);
    EXPECT_FALSE(progress->IsNewQueststAvailble);
}

}  // namespace
