/*
 * Checks how the rewards for a finished chapter or day are shown and granted. A popup is given a
 * chapter and a day, looks up the gift pack named after them, shows it, and on closing grants the
 * gifts and answers its opener; ChapterRewardNode opens the chest popup for a story quest and
 * completes on that answer. The fixture adds packs of known content to the shared ones and
 * collects answers, while the recorder keeps the analytics events, so that the order and number of
 * both can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/GameController.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "story/ActionStage.h"
#include "story/AllGiftsPacks.h"
#include "story/ChapterRewardNode.h"
#include "story/Quest.h"
#include "story/UIChapterCompletedRewardPopup.h"
#include "story/UIDayCompletedRewardPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "ui/UICurrencyController.h"

namespace {

using namespace Assets::Scripts::Cutscene;
using Assets::Scripts::Quests::Quest;
using R = TestSupport::AnalyticsRecorder;

constexpr float kFrame = 0.01f;

// A farm chapter whose current day shows index 4, with one quest.
constexpr const char* kFarm = R"(<quests><mainstory><chapter id="farm" locationindex="1"><day dayIndex="4">
  <quest id="FarmEnd" questsOnStart="" questsOnFinish=""/>
</day></chapter></mainstory></quests>)";

std::shared_ptr<CurrencyGiftNode> Coins(int value, SoftCurrencyType type = SoftCurrencyType::Coins) {
    auto gift = std::make_shared<CurrencyGiftNode>();
    gift->value = value;
    gift->valueType = type;
    gift->prefab = UICurrencyGift::kTemplate;
    return gift;
}

// The shipped island past its opening, whose gift packs also hold the test's packs.
class ChapterRewardTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        analytics.OpenChannel();
        game = core->GameController();
        AllGiftsPacks& packs = AllGiftsPacks::Game();
        // A pack is found by chapter, day and "Reward" joined without a separator, so chapter
        // "test" and day "10" give "test10Reward"; the farm pack is the one for day 3.
        for (const auto& [name, value] : {std::pair{"test10Reward", 10}, std::pair{"test2Reward", 2},
                                          std::pair{"test0Reward", 0}, std::pair{"farm3Reward", 30}})
            AddPack(packs, name, {Coins(value)});
        auto heart = std::make_shared<LivesGiftNode>();
        heart->value = 1;
        heart->prefab = UILivesGift::kTemplate;
        AddPack(packs, "testDay1Reward", {Coins(20), Coins(5, SoftCurrencyType::Runes), heart});
        AddPack(packs, "emptyReward", {});
        log->Clear();
    }
    static void AddPack(AllGiftsPacks& packs, const std::string& name,
                        std::vector<std::shared_ptr<GiftNode>> gifts) {
        auto pack = std::make_shared<GiftsPack>();
        pack->giftsName = name;
        pack->giftList = std::move(gifts);
        packs.giftsPacks.push_back(pack);
    }

    // The chest popup of that pack opened with an answer handler that counts the answers.
    UIChapterCompletedRewardPopup* Open(const std::string& chapter, const std::string& day) {
        auto* popup = hud->GetWindow<UIChapterCompletedRewardPopup>();
        // Chapter and day must be set before the opening, which picks the pack by them. An opening
        // with nothing to show answers inside OpenPopup, so answers may already be filled when
        // this returns.
        popup->chapter = chapter;
        popup->day = day;
        popup->OpenPopup([this](PopupCallbackParameters answer) { answers.push_back(answer.CallbackType); });
        return popup;
    }
    // The flying coins are direct children of the popup, told from the rest by ".Coin" in their
    // names.
    static int FlyingCoins(const Engine::GameObject& popup) {
        int count = 0;
        for (int i = 0; i < popup.transform().childCount(); ++i)
            if (popup.transform().GetChild(i)->gameObject().name().find(".Coin") != std::string::npos)
                ++count;
        return count;
    }
    UICurrencyItem* CoinsItem() const {
        return hud->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
    }
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& event : analytics.Find("BackOffice", "Tutorial_v2"))
            steps.push_back(R::Text(event, "step_id"));
        return steps;
    }

    TestSupport::AnalyticsRecorder analytics;
    GameController* game = nullptr;
    std::vector<PopupCallbackType> answers;
};

// Ten coins: four fly; the HUD counter counts the ten up in 0.65 s from F - 0.05 s of the flight, the popup's
// amount down to 0 in 0.6 s; the close grants them once, answers Accepted and reports them as the day's.
TEST_F(ChapterRewardTest, TheChestFliesAtMostFourCoinsWhileBothCountersCount) {
    const float flight = game->GameSettings().flyCoinTime;
    const int before = game->GetCoins();
    // The popup is destroyed some time after its close, so a Ref is held and tested before use in
    // the loop.
    const Engine::Ref<UIChapterCompletedRewardPopup> popup(Open("test", "10"));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
    EXPECT_EQ(popup->coinsCount->text(), "10");
    ProgressData* saved = core->StorageController()->Progress();
    // Set to 0 so that another value at the end shows that a save took place after this point.
    saved->SaveTime = 0;
    popup->Apply();
    // A second press must change nothing: below there is one grant, one answer and one report.
    popup->Apply();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->_goItem->alpha() == 1; }, 300, kFrame));
    // The flight starts 0.3 s after the reveal.
    TestSupport::Step(kFrame, 30);
    // The 30 frames above used up the 0.3 s wait, so seconds counts from the start of the flight.
    float seconds = 0;
    int most = 0;
    // -1 means not seen yet, so a time below is kept from the first frame that shows the change.
    float hudStarted = -1;
    float hudDone = -1;
    float amountDone = -1;
    const std::string start = std::to_string(before);
    while (popup && popup->IsWindowVisible() && seconds < 5) {
        TestSupport::Step(kFrame);
        seconds += kFrame;
        most = std::max(most, FlyingCoins(popup->gameObject()));
        const std::string shown = CoinsItem()->coinsCountTextMP->text();
        if (hudStarted < 0 && shown != start) hudStarted = seconds;
        if (hudDone < 0 && shown == std::to_string(before + 10)) hudDone = seconds;
        if (amountDone < 0 && popup->coinsCount->text() == "0") amountDone = seconds;
    }
    EXPECT_EQ(most, 4);
    EXPECT_NEAR(hudStarted, flight - 0.05f, 0.1f);
    EXPECT_NEAR(hudDone - (flight - 0.05f), 0.65f, 0.05f);
    // The amount starts to fall 0.05 s into the flight, so it should read 0 at about 0.65 s.
    EXPECT_NEAR(amountDone - 0.05f, 0.6f, 0.05f);
    EXPECT_EQ(game->GetCoins(), before + 10);
    EXPECT_NE(saved->SaveTime, 0) << "the chest's coins reach the file at the close";
    EXPECT_EQ(answers, std::vector<PopupCallbackType>{PopupCallbackType::Accepted});
    EXPECT_TRUE(log->ContainsSubstring("[x] UIChapterCompletedRewardPopup >> test10Reward: 10 coins"));
    // No location step shows here, as the popup was opened without a node.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"day_completed_window_start", "day_completed_window_reward",
                                                 "day_completed_window_finish"}));
    const auto received = analytics.Find("BackOffice", "CurrencyReceived");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(R::Int(received[0], "CurrencyReceived"), 10);
    EXPECT_EQ(R::Text(received[0], "ItemId"), "complete_day");
    EXPECT_EQ(R::Int(received[0], "CurrencyBalance"), before + 10);
    const auto moved = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(R::Text(moved[0], "TriggerId"), "complete_day");
    EXPECT_EQ(analytics.Find("DevToDev", "currencyAccrual").size(), 1u);
}

// Two coins fly in 1.55 s; no coins fly none, the flight waits 1.15 s and nothing is reported.
TEST_F(ChapterRewardTest, TheFlightLastsTheCoinsGapsAndTheSettling) {
    // The time is taken from the reveal to the close: 0.3 + 1.55 = 1.85 s for two coins and 0.3 +
    // 1.15 = 1.45 s for none. The pack of day 0 holds a gift of zero coins, so unlike an empty
    // pack it does open.
    for (const auto& [day, flightSeconds, reports] :
         {std::tuple{"2", 1.55f, 1u}, std::tuple{"0", 1.15f, 0u}}) {
        SCOPED_TRACE(day);
        analytics.Clear();
        const Engine::Ref<UIChapterCompletedRewardPopup> popup(Open("test", day));
        ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
        popup->Apply();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->_goItem->alpha() == 1; }, 300, kFrame));
        float seconds = 0;
        while (popup && popup->IsWindowVisible() && seconds < 5) {
            TestSupport::Step(kFrame);
            seconds += kFrame;
        }
        // The amount shows 0.3 s before the flight.
        EXPECT_NEAR(seconds, 0.3f + flightSeconds, 0.05f);
        EXPECT_EQ(analytics.Find("BackOffice", "CurrencyReceived").size(), reports);
        EXPECT_EQ(analytics.Find("BackOffice", "EventsProductMovement").size(), reports);
        // Gives the closed popup time to be destroyed, so that the next round opens a new one.
        TestSupport::Step(0.5f);
    }
}

// The node opens its quest's chapter's pack of the current day's index less one, and is done when the chest
// answers; a skipped node opens it still. Each reports the finished location at the opening and the answer.
TEST_F(ChapterRewardTest, TheNodeOpensThePackOfItsChapterAndTheDayBefore) {
    auto& story = Locations::Instance()->LC->QuestSystem();
    ASSERT_TRUE(story.ReadXml(kFarm));
    story.CurrentChaperId = "farm";
    Quest* quest = story.GetQuestByName("FarmEnd");
    ASSERT_TRUE(quest);
    auto* popup = hud->GetWindow<UIChapterCompletedRewardPopup>();
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped);
        analytics.Clear();
        auto node = std::make_shared<ChapterRewardNode>();
        auto stage = std::make_shared<ActionStage>();
        // The node finds its quest through its stage. The quest's day shows 4, so day 3 of "farm"
        // is asked for: the pack farm3Reward with 30 coins.
        stage->ParentQuest = quest;
        node->ParentStage = stage;
        const Engine::Ref<UIChapterCompletedRewardPopup> open(popup);
        // A skipped node is complete at once with the chest still open; a started one completes
        // when the chest answers, which closing it brings about.
        if (skipped)
            node->ForceFinish();
        else
            node->Start();
        EXPECT_EQ(popup->chapter, "farm");
        EXPECT_EQ(popup->day, "3");
        EXPECT_EQ(popup->coinsCount->text(), "30");
        EXPECT_EQ(node->IsCompleted(), skipped);
        popup->CloseWindow();
        EXPECT_TRUE(node->IsCompleted());
        // The chest is closed without Apply, so there is no day_completed_window_reward between
        // the start and the finish.
        EXPECT_EQ(Steps(),
                  (std::vector<std::string>{"day_completed_window_start", "location_finish_start",
                                            "location_finish_start", "day_completed_window_finish"}));
        TestSupport::Step(0.5f);
        EXPECT_FALSE(open) << "destroyed after its close";
        popup = hud->GetWindow<UIChapterCompletedRewardPopup>();
    }
}

// A pack that is missing or holds no gift leaves nothing to open: logged, the popup answers Accepted at once
// and stays closed, and the node completes.
TEST_F(ChapterRewardTest, AMissingOrEmptyPackAnswersAtOnce) {
    for (const auto& [chapter, day] : {std::pair{"nowhere", "1"}, std::pair{"empty", ""}}) {
        SCOPED_TRACE(chapter);
        answers.clear();
        log->Clear();
        auto* popup = Open(chapter, day);
        // No frame is stepped before this check: the answer has to come during OpenPopup.
        EXPECT_EQ(answers, std::vector<PopupCallbackType>{PopupCallbackType::Accepted});
        EXPECT_TRUE(popup->IsWindowCompletelyClosed());
        EXPECT_TRUE(log->ContainsSubstring("[x] UIChapterCompletedRewardPopup >> no gift in the pack " +
                                           std::string(chapter) + day + "Reward"));
    }
    // This stage is given no quest, so there is no chapter to take a pack from; the node must
    // still complete, and do so inside Start.
    auto node = std::make_shared<ChapterRewardNode>();
    node->ParentStage = std::make_shared<ActionStage>();
    node->Start();
    EXPECT_TRUE(node->IsCompleted());
}

// The day's popup shows gift, "+", gift, "+", gift and grants the three in order when it closes, once; the
// answer's own save and the gifts reach the file in one write.
TEST_F(ChapterRewardTest, TheDayPopupShowsEveryGiftAndGrantsThemAtTheClose) {
    progress->Hearts = 2;
    const int coins = game->GetCoins();
    const int runes = game->GetRunes();
    StorageController* storage = core->StorageController();
    std::vector<int> written;  // the coins at each write
    // Notes the coins at each write, which tells both the number of writes and whether the grant
    // came before them.
    const auto saved = storage->OnSaveAll.Subscribe([&] { written.push_back(game->GetCoins()); });
    auto* popup = hud->GetWindow<UIDayCompletedRewardPopup>();
    popup->chapter = "test";
    popup->day = 1;
    popup->OpenPopup([this, storage](PopupCallbackParameters answer) {
        answers.push_back(answer.CallbackType);
        // The handler saves as well, which must not lead to a second write next to the one for the
        // gifts.
        storage->SaveAll();
    });
    ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
    Engine::Transform& row = popup->layout->transform();
    ASSERT_EQ(row.childCount(), 5);
    std::vector<std::string> shown;
    for (int i = 0; i < row.childCount(); ++i) {
        Engine::GameObject& child = row.GetChild(i)->gameObject();
        const UIBaseGift* gift = child.GetComponent<UIBaseGift>();
        const auto* sign = child.GetComponentInChildren<Engine::UI::Text>();
        // A gift is read through its view and a sign through its Text; a child with neither puts
        // its name in the list, so a mismatch says what was there.
        shown.push_back(gift ? gift->text->text() : sign ? sign->text() : child.name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x20", "+", "x5", "+", "x1"}));
    EXPECT_EQ(game->GetCoins(), coins);
    // Writes from the opening are dropped, so the list covers the close alone.
    written.clear();
    popup->CloseWindow();
    popup->CloseWindow();
    // The handler refers to locals of this test, so it is taken off before they go out of scope.
    storage->OnSaveAll.Unsubscribe(saved);
    EXPECT_EQ(answers, std::vector<PopupCallbackType>{PopupCallbackType::Accepted});
    // One entry means one write, and coins + 20 means the coins were already granted when it
    // happened; a save ahead of them would have put the old number here.
    EXPECT_EQ(written, std::vector<int>{coins + 20});
    EXPECT_EQ(game->GetCoins(), coins + 20);
    EXPECT_EQ(game->GetRunes(), runes + 5);
    EXPECT_EQ(progress->Hearts, 3);
    TestSupport::Step(0.5f);
    EXPECT_EQ(row.childCount(), 0);
}

}  // namespace
