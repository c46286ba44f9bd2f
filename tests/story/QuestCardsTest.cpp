#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/player_data/StorageController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "journal/UINotEnoughRunesWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "online/UIUpdatePosterPopup.h"
#include "story/QuestSystem.h"
#include "story/UIQuestsContainer.h"
#include "story/UIRuneEffects.h"
#include "support/Flights.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "ui/UICurrencyController.h"

namespace {

using Assets::Scripts::Quests::Quest;
using Assets::Scripts::Quests::QuestGroup;

// A day with a one-quest card, a group of three, a free quest, a timed one and a price in two currencies.
constexpr const char* kStory =
    R"(<quests><mainstory><chapter id="training" locationindex="1"><day dayIndex="1">
  <quest id="Single" questsOnStart="" questsOnFinish="" priceStars="3" icon="no_such_icon"/>
  <quest id="Wood1" questsOnStart="" questsOnFinish="Wood2" groupID="Wood" priceStars="1"/>
  <quest id="Wood2" questsOnStart="" questsOnFinish="Wood3" groupID="Wood" priceStars="2"/>
  <quest id="Wood3" questsOnStart="" questsOnFinish="" groupID="Wood" priceStars="2"/>
  <quest id="Free" questsOnStart="" questsOnFinish=""/>
  <quest id="Timed" questsOnStart="" questsOnFinish="" priceStars="1" duration="60"/>
  <quest id="Mixed" questsOnStart="" questsOnFinish="" priceStars="3">
    <levelcurrency><currency type="Coins" value="100"/></levelcurrency>
  </quest>
</day></chapter></mainstory></quests>)";

class QuestCardsTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        story = &Locations::Instance()->LC->QuestSystem();
        ASSERT_TRUE(story->ReadXml(kStory));
        story->CurrentChaperId = "training";
        for (const char* id : {"Wood2", "Wood3"}) Named(id).Status = Quest::State::Locked;
        for (const char* id : {"Single", "Wood1", "Free", "Timed", "Mixed"})
            Named(id).Status = Quest::State::Available;
        list = Engine::GameObject::Create("List")->AddComponent<UIQuestsContainer>();
        list->Init(hud->GetWindow<UIQuestJournalWindow>()->questJournal.Get());
        list->SetQuestPack(story->GetCurrentChapter()->GetCurrentDay());
        ASSERT_TRUE(list->QuestPack);
        log->Clear();
    }
    Quest& Named(const std::string& id) { return *story->GetQuestByName(id); }
    UIMinusRune* MinusRune() const { return hud->gameObject().GetComponentInChildren<UIMinusRune>(); }
    UIQuestElement& Card(const std::string& groupId) {
        UIQuestElement* card = list->GetQuestElement(groupId);
        EXPECT_TRUE(card) << groupId;
        return *card;
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool Shown(const UICurrencyItem* item) { return item && item->gameObject().activeSelf(); }

    UIQuestJournalWindow& Journal() { return *hud->GetWindow<UIQuestJournalWindow>(); }
    UIJournal_TasksTab& Tab() { return *Journal().questJournal; }
    // The tab's own list, refreshed as the journal opens on the tab.
    UIQuestsContainer& OpenTasks() {
        hud->OpenJournal();
        TestSupport::Step(1.0f / 60, 60);
        EXPECT_TRUE(Journal().IsWindowCompletelyOpen());
        return *static_cast<UIQuestsContainer*>(Tab().questsContainer.Get());
    }
    static void SetBalance(int runes, int coins) {
        GameController* game = Core::Instance()->GameController();
        const std::pair<SoftCurrencyType, int> balances[] = {{SoftCurrencyType::Runes, runes},
                                                             {SoftCurrencyType::Coins, coins}};
        for (const auto& [type, amount] : balances) {
            game->ResetCurrency(type, "test", true);
            game->AddCurrency(amount, type, "test", true);
        }
    }
    static int Balance(SoftCurrencyType type) {
        return Core::Instance()->GameController()->GetCurrency(type);
    }
    bool NotEnoughRunesShown() {
        auto* popup = hud->GetWindow<UINotEnoughRunesPopup>();
        return popup && popup->IsWindowVisible();
    }

    Assets::Scripts::Quests::QuestSystem* story = nullptr;
    UIQuestsContainer* list = nullptr;
};

// One card per group with an open quest; a group of three shows its stages and its current member, and a
// card whose stages refresh moves to the top.
TEST_F(QuestCardsTest, CardsFollowTheirGroupsCurrentQuest) {
    list->AddAvalailableQuests(false);
    for (const char* id : {"Single", "Wood", "Free", "Timed", "Mixed"})
        EXPECT_TRUE(list->GetQuestElement(id));
    EXPECT_FALSE(Shown(Card("Single").goStages));
    EXPECT_EQ(Card("Wood").questId, "Wood1");
    EXPECT_EQ(Card("Wood").gameObject().name(), "Wood1");
    EXPECT_EQ(Card("Wood").stagesTextElement->text(), "0 / 3");
    EXPECT_TRUE(Shown(Card("Wood").goStages));

    Named("Wood1").Status = Quest::State::Complete;
    Named("Wood2").Status = Quest::State::Available;
    list->AddAvalailableQuests(false);
    EXPECT_EQ(Card("Wood").questId, "Wood2");
    EXPECT_EQ(Card("Wood").stagesTextElement->text(), "1 / 3");
    EXPECT_EQ(Card("Wood").stagesSlider->value(), 1);
    EXPECT_EQ(Card("Wood").stagesSlider->maxValue(), 3);
    EXPECT_EQ(Card("Wood").transform().GetSiblingIndex(), 0);
    // Its last open member is the one the start animation hides the card for.
    EXPECT_FALSE(Card("Wood").ShouldHideQuestElement());
    Named("Wood2").Status = Quest::State::Complete;
    Named("Wood3").Status = Quest::State::Available;
    list->AddAvalailableQuests(false);
    EXPECT_TRUE(Card("Wood").ShouldHideQuestElement());
    EXPECT_FALSE(Card("Timed").ShouldHideQuestElement());
}

// The buttons by state: prices while Available (a free quest only finishes), the timer and the pay-to-finish
// item while a build runs, the finish button once it has run out or after a restart.
TEST_F(QuestCardsTest, ButtonsFollowTheQuestsState) {
    list->AddAvalailableQuests(false);
    UIQuestElement& free = Card("Free");
    EXPECT_TRUE(Shown(free.goFinishZeroQuest));
    EXPECT_FALSE(Shown(free.PriceItem(SoftCurrencyType::Runes)));

    UIQuestElement& timed = Card("Timed");
    ASSERT_TRUE(timed.PriceItem(SoftCurrencyType::Runes));
    EXPECT_TRUE(Shown(timed.PriceItem(SoftCurrencyType::Runes)));
    EXPECT_EQ(timed.PriceItem(SoftCurrencyType::Runes)->coinsCountTextMP->text(), "1");
    EXPECT_EQ(timed.PriceItem(SoftCurrencyType::Runes)->type, SoftCurrencyType::Runes);
    EXPECT_FALSE(Shown(timed.goFinishZeroQuest));
    EXPECT_TRUE(timed.IsQuestWithTimer());
    EXPECT_EQ(timed.GetQuestFullTime(), 60);

    struct Case {
        bool timerActive;
        bool timer, finishByCoins, finish;
    };
    for (const Case c : {Case{true, true, true, false}, Case{false, false, false, true}}) {
        SCOPED_TRACE(c.timerActive);
        Named("Timed").Status = Quest::State::Building;
        Named("Timed").TimerActive = c.timerActive;
        timed.UpdateElement();
        EXPECT_EQ(timed.IsQuestInProgress(), c.timerActive);
        EXPECT_FALSE(Shown(timed.PriceItem(SoftCurrencyType::Runes)));
        EXPECT_FALSE(Shown(timed.newUiItem.Get()));
        EXPECT_EQ(Shown(timed.goTimer), c.timer);
        EXPECT_EQ(Shown(timed.finishCoinsButton.Get()), c.finishByCoins);
        EXPECT_EQ(Shown(timed.goFinishZeroQuest), c.finish);
    }
}

// 1000 coins per rune, plus the price's own coins.
TEST_F(QuestCardsTest, TheCoinPriceCountsRunesAndCoins) {
    list->AddAvalailableQuests(false);
    EXPECT_EQ(Card("Single").CoinsPrice(), 3000);
    EXPECT_EQ(Card("Mixed").CoinsPrice(), 3100);
    EXPECT_EQ(Card("Free").CoinsPrice(), 0);
    EXPECT_EQ(Card("Mixed").PriceItem(SoftCurrencyType::Coins)->coinsCountTextMP->text(), "100");
}

TEST_F(QuestCardsTest, AMissingIconShowsTheStandInAndIsLogged) {
    list->AddAvalailableQuests(false);
    EXPECT_EQ(Card("Single").questImage->sprite(), UIQuestElement::kStandInIcon);
    EXPECT_TRUE(log->ContainsSubstring("UI/QuestIcons/no_such_icon.png"));
}

// A finished group's card goes; one added meanwhile waits at scale 0 and shows when it has gone, at the end
// of the list. Headers come with their pack's first card and go with its last.
TEST_F(QuestCardsTest, FinishedCardsGoAndWaitingCardsShow) {
    list->AddQuestElement(*story->AllQuestGroups.Find("Single"), false);
    list->AddQuestElement(*story->AllQuestGroups.Find("Free"), true);
    QuestGroup packed("Packed", "Harbour");
    packed.AddQuest(Named("Mixed"));
    list->AddQuestElement(packed, false);
    ASSERT_TRUE(list->GetPackElement("Harbour"));
    EXPECT_EQ(Card("Free").transform().localScale().x, 0);

    Engine::Ref<Engine::GameObject> single = &Card("Single").gameObject();
    Named("Single").Status = Quest::State::Complete;
    list->RemoveCompletedQuests();
    EXPECT_FALSE(list->GetQuestElement("Single"));
    EXPECT_TRUE(Shown(Journal().InputBlocker));
    EXPECT_EQ(Card("Free").transform().GetSiblingIndex(),
              Card("Free").transform().parent()->childCount() - 1);
    EXPECT_TRUE(list->GetQuestElement("Packed"));
    TestSupport::Step(0.1f, 15);
    EXPECT_TRUE(single);
    EXPECT_EQ(Card("Free").transform().localScale().x, 0);
    TestSupport::Step(0.1f, 2);
    EXPECT_FALSE(single);
    EXPECT_FALSE(Shown(Journal().InputBlocker));
    TestSupport::Step(0.1f, 9);
    EXPECT_EQ(Card("Free").transform().localScale().x, 1);
    EXPECT_EQ(Card("Free").gameObject().GetComponent<Engine::UI::CanvasGroup>()->alpha(), 1);

    list->RemoveQuestElement(packed, false);
    EXPECT_FALSE(list->GetPackElement("Harbour"));
    list->SetQuestPack(nullptr);
    EXPECT_FALSE(list->GetQuestElement("Free"));
}

// Each sound of the cards is in the shipped interface table and plays at its moment: the spawn's at its start
// and its end, the rune's with its flight and the done one as a finished card goes.
TEST_F(QuestCardsTest, TheCardsSoundsAreShippedAndPlayAtTheirMoments) {
    const std::shared_ptr<AudioContainer> table =
        AudioManager::Instance()->GetAudioContainer(AudioManager::kUiAudioContainer);
    ASSERT_TRUE(table);
    for (const char* clip : {"newtask_appear_1", "newtask_appear_2", "ui_task_get", "task_done"}) {
        const AudioData& data = table->GetAudioData(clip);
        ASSERT_TRUE(data.clip) << clip;
        EXPECT_GT(data.clip->length(), 0) << clip;
        EXPECT_GT(data.volumeScale, 0) << clip;
    }
    const auto played = [] {
        std::vector<std::string> clips;
        for (const Engine::AudioPlayRecord& record : Engine::AudioSource::played())
            if (record.source == "UIAudioSource") clips.push_back(record.clip);
        Engine::AudioSource::ClearPlayed();
        return clips;
    };
    using Clips = std::vector<std::string>;
    list->AddQuestElement(*story->AllQuestGroups.Find("Single"), false);
    played();
    Card("Single").PlaySpawnAnimation();
    EXPECT_EQ(played(), Clips{"newtask_appear_1"});
    TestSupport::Step(0.1f, 5);
    EXPECT_EQ(played(), Clips{});
    TestSupport::Step(0.1f, 5);
    EXPECT_EQ(played(), Clips{"newtask_appear_2"});
    Card("Single").PlayFlyingCurrencyRunes([] {});
    EXPECT_EQ(played(), Clips{"ui_task_get"});
    TestSupport::Step(0.1f, 15);
    played();
    Named("Single").Status = Quest::State::Complete;
    list->RemoveCompletedQuests();
    EXPECT_EQ(played(), Clips{"task_done"});
}

// A card destroyed during its done animation still lets the journal take touches and the waiting cards spawn.
TEST_F(QuestCardsTest, ACardGoneMidwayStillEndsItsDoneAnimation) {
    list->AddQuestElement(*story->AllQuestGroups.Find("Single"), false);
    list->AddQuestElement(*story->AllQuestGroups.Find("Free"), true);
    Engine::GameObject& single = Card("Single").gameObject();
    list->RemoveQuestElement(*story->AllQuestGroups.Find("Single"), true);
    TestSupport::Step(1.0f / 60, 6);
    Engine::Destroy(single);
    TestSupport::Step(1.0f / 60, 2);
    EXPECT_FALSE(Shown(Journal().InputBlocker));
    TestSupport::Step(0.1f, 9);
    EXPECT_EQ(Card("Free").transform().localScale().x, 1);
}

// The cards of a story read anew go with it, even those of a card's done animation and of the journal left
// open, and the list lays out the new story's cards at the next opening.
TEST_F(QuestCardsTest, ReadingTheStoryAnewLetsEveryCardOfTheOldOneGo) {
    UIQuestsContainer& tasks = OpenTasks();
    UIQuestElement* going = tasks.GetQuestElement("Single");
    ASSERT_TRUE(going);
    tasks.RemoveQuestElement(*going->Group(), true);
    ASSERT_TRUE(tasks.GetQuestElement("Wood"));
    list->AddAvalailableQuests(false);
    ASSERT_TRUE(list->GetQuestElement("Wood"));

    ASSERT_TRUE(story->ReadXml(kStory));
    story->CurrentChaperId = "training";
    EXPECT_FALSE(tasks.GetFirstQuestElement());
    EXPECT_FALSE(list->GetFirstQuestElement());
    EXPECT_FALSE(list->QuestPack);
    for (const UIQuestElement* card : tasks.elementsRoot->GetComponentsInChildren<UIQuestElement>())
        EXPECT_FALSE(card->Group() || card->GetQuest());
    tasks.RemoveAllQuests();
    TestSupport::Step(1.0f / 60, 120);
    EXPECT_TRUE(tasks.elementsRoot->GetComponentsInChildren<UIQuestElement>().empty());

    Journal().CloseWindow();
    TestSupport::Step(1.0f / 60, 60);
    OpenTasks();
    ASSERT_TRUE(tasks.GetQuestElement("Wood"));
    EXPECT_EQ(tasks.GetQuestElement("Wood")->Group(), story->AllQuestGroups.Find("Wood"));
}

// Opening the journal shows the day's number and its cards; reopened, a finished group's card has gone.
TEST_F(QuestCardsTest, TheTasksTabListsTheCurrentDayAndRefreshesWhenOpened) {
    UIQuestsContainer& tasks = OpenTasks();
    EXPECT_EQ(Tab().dayNumberText->text(), "Day 1");
    EXPECT_FALSE(tasks._updateCard->gameObject().activeSelf());
    for (const char* id : {"Single", "Wood", "Free", "Timed", "Mixed"})
        EXPECT_TRUE(tasks.GetQuestElement(id)) << id;
    Journal().CloseWindow();
    TestSupport::Step(1.0f / 60, 60);
    Named("Single").Status = Quest::State::Complete;
    OpenTasks();
    EXPECT_FALSE(tasks.GetQuestElement("Single"));
    EXPECT_TRUE(tasks.GetQuestElement("Wood"));
}

// Once the story's last quest has opened, the list shows the update card instead of adding cards.
TEST_F(QuestCardsTest, TheUpdateCardStandsInOnceTheLastQuestHasOpened) {
    const std::string& last = Core::Instance()->GameController()->GameSettings().maxQuestID;
    ASSERT_FALSE(last.empty());
    Core::Instance()->StorageController()->Progress()->LatestAvailableQuestID = last;
    UIQuestsContainer& tasks = OpenTasks();
    ASSERT_TRUE(tasks._updateCard);
    EXPECT_TRUE(tasks._updateCard->gameObject().activeSelf());
    EXPECT_EQ(tasks._updateCard->text->text(), "More tasks are coming with the next update!");
    EXPECT_FALSE(tasks.GetFirstQuestElement());
}

// The update card's button closes the journal and opens the poster, which shows the picture it names.
TEST_F(QuestCardsTest, TheUpdateCardClosesTheJournalAndOpensThePoster) {
    Core::Instance()->StorageController()->Progress()->LatestAvailableQuestID =
        Core::Instance()->GameController()->GameSettings().maxQuestID;
    UIQuestsContainer& tasks = OpenTasks();
    const Engine::Ref<UIUpdatePosterPopup> poster(hud->GetWindow<UIUpdatePosterPopup>());
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->iconName, UIUpdatePosterPopup::kPosterSprite);
    poster->iconName = "NextVersionPoster";
    ASSERT_TRUE(TestSupport::Press(tasks._updateCard->gameObject(), "Watch"));
    EXPECT_FALSE(Journal().IsWindowVisible());
    TestSupport::Step(1.0f / 60, 60);
    ASSERT_TRUE(poster);
    EXPECT_TRUE(poster->IsWindowCompletelyOpen());
    EXPECT_EQ(poster->icon->sprite(), "NextVersionPoster");
}

// Short of any currency of the price: the journal closes for the runes popup, whose "Play" plays, or for
// coins the window naming them, and nothing is spent; the journal opens again for a later payment, which
// goes through.
TEST_F(QuestCardsTest, APaymentShortOfTheirPriceOffersThePopupAndSpendsNothing) {
    int plays = 0;
    hud->handlers.startLevel = [&plays] { ++plays; };
    const struct {
        const char* id;
        int runes, coins;
        bool play;  // the popup's "Play", else the coins window's close
    } cases[] = {{"Single", 2, 5000, true}, {"Mixed", 3, 99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SetBalance(c.runes, c.coins);
        OpenTasks().GetQuestElement(c.id)->OnButtonCompleteByRuneClick();
        TestSupport::Step(1.0f / 60, 60);
        auto* coins = hud->GetWindow<UINotEnoughRunesWindow>();
        EXPECT_EQ(NotEnoughRunesShown(), c.play);
        EXPECT_EQ(coins->IsWindowVisible(), !c.play);
        if (!c.play) {
            EXPECT_EQ(coins->currencyType, SoftCurrencyType::Coins);
        }
        EXPECT_FALSE(Journal().IsWindowVisible());
        EXPECT_EQ(Balance(SoftCurrencyType::Runes), c.runes);
        EXPECT_EQ(Balance(SoftCurrencyType::Coins), c.coins);
        EXPECT_FALSE(Named(c.id).InProgress);
        EXPECT_FALSE(Journal().isQuestButtonClick);
        if (c.play)
            hud->GetWindow<UINotEnoughRunesPopup>()->ClickOnContinueButton();
        else
            coins->ButtonCloseAction();
        TestSupport::Step(1.0f / 60, 60);
        EXPECT_EQ(plays, 1);
        EXPECT_FALSE(NotEnoughRunesShown());
        EXPECT_FALSE(coins->IsWindowVisible());
    }
    SetBalance(3, 100);
    OpenTasks().GetQuestElement("Mixed")->OnButtonCompleteByRuneClick();
    EXPECT_TRUE(TestSupport::StepUntil([this] { return Named("Mixed").InProgress; }, 180));
}

// Paid once however often pressed; after the rune's flight "-3" comes over the rune button while the price
// dims, rises and fades, and the quest starts 0.6 s later, with the journal closed and the paid card the one
// the quest's end reads; once the label has gone the price is itself again.
TEST_F(QuestCardsTest, ARunePaymentSpendsOnceAndStartsTheQuestLater) {
    SetBalance(5, 0);
    UIQuestElement& card = *OpenTasks().GetQuestElement("Single");
    card.OnButtonCompleteByRuneClick();
    card.OnButtonCompleteByRuneClick();
    EXPECT_EQ(Balance(SoftCurrencyType::Runes), 2);
    EXPECT_EQ(Tab().element.Get(), &card);
    UIMinusRune* minus = nullptr;
    ASSERT_TRUE(TestSupport::StepUntil([&] { return (minus = MinusRune()) != nullptr; }, 120));
    EXPECT_EQ(minus->TextRunes()->text(), "-3");
    const Engine::Vector3 button = card.PriceItem(SoftCurrencyType::Runes)->transform().position();
    EXPECT_NEAR(minus->transform().position().x, button.x, 0.01f);
    EXPECT_NEAR(minus->transform().position().y, button.y, 0.01f);
    const float y = minus->transform().localPosition().y;
    auto* price = card.newUiItem->gameObject().GetComponent<Engine::UI::CanvasGroup>();
    TestSupport::Step(0.1f, 2);
    EXPECT_NEAR(price->alpha(), 0, 0.01f);
    EXPECT_NEAR(minus->CanvasGroup()->alpha(), 1, 0.01f);
    TestSupport::Step(0.1f, 3);
    EXPECT_FALSE(Named("Single").InProgress);
    EXPECT_GT(minus->transform().localPosition().y, y + 20);
    EXPECT_LT(minus->transform().localPosition().y, y + 40);
    EXPECT_LT(minus->CanvasGroup()->alpha(), 1);
    TestSupport::Step(0.1f, 2);
    EXPECT_TRUE(Named("Single").InProgress);
    EXPECT_FALSE(Journal().isQuestButtonClick);
    TestSupport::Step(0.1f, 2);
    EXPECT_FALSE(MinusRune());
    EXPECT_EQ(price->alpha(), 1);
    EXPECT_EQ(price->transform().localScale().x, 1);
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_FALSE(Journal().IsWindowVisible());
    EXPECT_EQ(Balance(SoftCurrencyType::Runes), 2);
}

// A "-N" whose card goes on the way still goes.
TEST_F(QuestCardsTest, TheMinusRuneGoesWithItsCard) {
    list->AddAvalailableQuests(false);
    Card("Single").ShowMinusRune(3);
    ASSERT_TRUE(MinusRune());
    TestSupport::Step(1.0f / 60, 6);
    Engine::Destroy(Card("Single").gameObject());
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_FALSE(MinusRune());
}

// The rune flies with its trail scaled to the UI camera's aspect over 0.75, fades in and calls back at the
// end of its 1.1 s.
TEST_F(QuestCardsTest, TheFlyingRuneFitsItsTrailToTheScreen) {
    list->AddAvalailableQuests(false);
    hud->UICamera = Engine::GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
    hud->UICamera->SetAspect(1.5f);
    bool done = false;
    Card("Single").PlayFlyingCurrencyRunes([&done] { done = true; });
    auto* effects = hud->gameObject().GetComponentInChildren<UIRuneEffects>();
    ASSERT_TRUE(effects);
    ASSERT_TRUE(effects->Rune());
    EXPECT_EQ(effects->RuneCanvasGroup()->alpha(), 0);
    const auto particles = effects->gameObject().GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_FLOAT_EQ(particles[0]->transform().localScale().x, 2);
    TestSupport::Step(0.1f, 10);
    EXPECT_FALSE(done);
    EXPECT_EQ(effects->RuneCanvasGroup()->alpha(), 1);
    TestSupport::Step(0.1f, 2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(hud->gameObject().GetComponentInChildren<UIRuneEffects>());
}

// A coin and a rune are drawn flying from the HUD's counter to the card's price item of their kind.
TEST_F(QuestCardsTest, TheCurrencyIsDrawnFlyingFromTheHudCounterToTheCardsPrice) {
    list->AddAvalailableQuests(false);
    for (const SoftCurrencyType kind : {SoftCurrencyType::Coins, SoftCurrencyType::Runes}) {
        SCOPED_TRACE(static_cast<int>(kind));
        UIQuestElement& card = Card("Mixed");
        UICurrencyItem* price = card.PriceItem(kind);
        ASSERT_NE(price, nullptr);
        const Engine::Vector2 from = GameObjectExtensions::ScreenPoint(
            hud->currencyController->GetCurrencyItem(kind)->GetIcon()->gameObject());
        const Engine::Vector2 to = GameObjectExtensions::ScreenPoint(price->GetIconTransform()->gameObject());
        if (kind == SoftCurrencyType::Coins)
            card.PlayFlyingCurrencyCoins([] {});
        else
            card.PlayFlyingCurrencyRunes([] {});
        Engine::GameObject* flying = TestSupport::ChildNamed(
            hud->transform(), kind == SoftCurrencyType::Runes ? "RuneEffects" : "FlyingCurrency");
        ASSERT_NE(flying, nullptr);
        TestSupport::ExpectFlight(TestSupport::TraceFlight(*flying), from, to);
    }
}

// Each flight calls back once: a coin to a card whose price has no coins lands on its rune price, and a
// flight whose card goes on the way still calls back.
TEST_F(QuestCardsTest, EveryCurrencyFlightCallsBackOnce) {
    list->AddAvalailableQuests(false);
    int calls = 0;
    Card("Single").PlayFlyingCurrencyCoins([&calls] { ++calls; });
    Card("Mixed").PlayFlyingCurrencyRunes([&calls] { ++calls; });
    TestSupport::Step(1.0f / 60, 120);
    EXPECT_EQ(calls, 2);
    Card("Timed").PlayFlyingCurrencyRunes([&calls] { ++calls; });
    TestSupport::Step(1.0f / 60, 2);
    Engine::Destroy(Card("Timed").gameObject());
    TestSupport::Step(1.0f / 60, 120);
    EXPECT_EQ(calls, 3);
}

// The start animation pops the buttons once the currency has landed and then calls back, also for a card gone
// during the pop.
TEST_F(QuestCardsTest, TheStartAnimationPopsTheButtonsAndCallsBack) {
    list->AddAvalailableQuests(false);
    int calls = 0;
    UIQuestElement& single = Card("Single");
    single.PlayStartQuestAnimation([&calls] { ++calls; }, false);
    TestSupport::Step(0.05f, 13);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(single.buttonPanel->transform().localScale().x, 1);
    TestSupport::Step(0.05f, 6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(single.buttonPanel->transform().localScale().x, 1);
    Card("Mixed").PlayStartQuestAnimation([&calls] { ++calls; }, true);
    TestSupport::Step(0.05f, 24);
    EXPECT_EQ(calls, 1);
    Engine::Destroy(Card("Mixed").gameObject());
    TestSupport::Step(0.05f, 10);
    EXPECT_EQ(calls, 2);
}

// The quest's end reads the card finished last, not the one paid for before it.
TEST_F(QuestCardsTest, FinishingACardMakesItTheOneTheQuestsEndReads) {
    SetBalance(5, 0);
    UIQuestsContainer& tasks = OpenTasks();
    tasks.GetQuestElement("Single")->OnButtonCompleteByRuneClick();
    ASSERT_TRUE(TestSupport::StepUntil([this] { return Named("Single").InProgress; }, 180));
    UIQuestElement& free = *OpenTasks().GetQuestElement("Free");
    ASSERT_TRUE(Shown(free.goFinishZeroQuest));
    free.OnButtonFinishClick();
    EXPECT_EQ(Tab().element.Get(), &free);
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_FALSE(Journal().IsWindowVisible());
}

// 1000 coins per rune plus the price's coins: short, the bank opens and nothing is spent; enough, the quest
// starts.
TEST_F(QuestCardsTest, ACoinPaymentOpensTheBankWhenShortAndStartsTheQuestOtherwise) {
    int banks = 0;
    hud->handlers.bank = [&banks] { ++banks; };
    SetBalance(0, 3099);
    OpenTasks().GetQuestElement("Mixed")->OnButtonCompleteByCoinsClick();
    EXPECT_EQ(banks, 1);
    EXPECT_EQ(Balance(SoftCurrencyType::Coins), 3099);
    EXPECT_FALSE(Named("Mixed").InProgress);
    TestSupport::Step(1.0f / 60, 60);
    SetBalance(0, 4000);
    UIQuestElement& card = *OpenTasks().GetQuestElement("Mixed");
    card.OnButtonCompleteByCoinsClick();
    EXPECT_EQ(banks, 1);
    EXPECT_EQ(Balance(SoftCurrencyType::Coins), 900);
    ASSERT_TRUE(TestSupport::StepUntil([this] { return Named("Mixed").InProgress; }, 120));
    EXPECT_EQ(Tab().element.Get(), &card);
}

}  // namespace
