#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/settings/BuiltInSettings.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIThanksForUpdatePopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/AnalyticsRecorder.h"
#include "support/Flights.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "ui/UICurrencyController.h"

using R = TestSupport::AnalyticsRecorder;

namespace {

constexpr float kFrame = 0.01f;

int FlyingCoinsUnder(const Engine::GameObject& popup) {
    int count = 0;
    for (int i = 0; i < popup.transform().childCount(); ++i)
        if (popup.transform().GetChild(i)->gameObject().name() == "UICoinsRewardPopup.Coin(Clone)") ++count;
    return count;
}

}  // namespace

class CoinsRewardPopupTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
        progress->LastAppVersion = "0.0.1";
    }

    // Opens the popup from the source with that many coins and steps until it is open.
    UICoinsRewardPopup* Open(const std::string& sourceId, int coins) {
        UICoinsRewardPopup* popup = hud->GetWindow<UICoinsRewardPopup>();
        popup->Coins = coins;
        popup->OpenWindow(sourceId);
        EXPECT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
        return popup;
    }
    // Steps until the popup has closed; the most coins seen flying at once, -1 when it stays open.
    int RunToClose(const Engine::Ref<UICoinsRewardPopup>& popup, float& seconds) {
        int most = 0;
        seconds = 0;
        for (int frame = 0; frame < 1000; ++frame) {
            if (!popup || !popup->IsWindowVisible()) return most;
            most = std::max(most, FlyingCoinsUnder(popup->gameObject()));
            TestSupport::Step(kFrame);
            seconds += kFrame;
        }
        return -1;
    }
    UICurrencyItem* CoinsItem() const {
        return hud->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
    }

    GameController* game = nullptr;
};

// Each source's opening raises its pending flag, the chest's sequence lets at most four coins fly while the
// counters move by the whole amount, and the close grants the coins once, lowers the flag and records the
// running version.
TEST_F(CoinsRewardPopupTest, EachSourceGrantsOnceAtTheEndOfTheChestSequence) {
    struct Case {
        const char* source;
        bool ProgressData::*flag;
        int coins;
        int flying;
    };
    for (const Case& c :
         {Case{"facebook_reward", &ProgressData::isFBRewardWaiting, 200, 4},
          Case{"update", &ProgressData::isUpdateRewardWaiting, 3, 3},
          Case{"find_the_pig", &ProgressData::isPigRewardWaiting, 1, 1}, Case{"quest", nullptr, 7, 4}}) {
        SCOPED_TRACE(c.source);
        progress->LastAppVersion = "0.0.1";
        const int before = game->GetCoins();
        const Engine::Ref<UICoinsRewardPopup> popup(Open(c.source, c.coins));
        if (c.flag) {
            EXPECT_TRUE(progress->*c.flag);
        }
        EXPECT_EQ(popup->coinsCount->text(), std::to_string(c.coins));
        EXPECT_TRUE(popup->_tapOnTheChestText->activeSelf());
        popup->Apply();
        EXPECT_FALSE(popup->_tapOnTheChestText->activeSelf());
        float seconds = 0;
        EXPECT_EQ(RunToClose(popup, seconds), c.flying);
        EXPECT_EQ(game->GetCoins(), before + c.coins);
        EXPECT_EQ(CoinsItem()->coinsCountTextMP->text(), std::to_string(before + c.coins));
        if (c.flag) {
            EXPECT_FALSE(progress->*c.flag);
        }
        EXPECT_EQ(progress->LastAppVersion, BuiltInSettings::GetGeneralSettings().version);
        EXPECT_TRUE(log->ContainsSubstring("[x] UICoinsRewardPopup >> " + std::string(c.source) + ": " +
                                           std::to_string(c.coins) + " coins granted"));
        TestSupport::Step(0.5f);
    }
}

// The states on the fake clock: the block grows to 1.2 in steps of 0.02 every 0.02 s, the chest opens for
// 1 s, the amount shows 0.3 s, each coin leaves 0.2 s after the last and the popup closes 1.15 s later. The
// HUD counter sits over the popup, its button off, only while the coins fly.
TEST_F(CoinsRewardPopupTest, TheSequenceKeepsItsTimingsAndGivesTheHudCounterBack) {
    const Engine::Ref<UICoinsRewardPopup> popup(Open("quest", 2));
    UICurrencyItem* item = CoinsItem();
    Engine::Transform* home = item->transform().parent();
    popup->Apply();
    float seconds = 0;
    while (popup->_goChest->activeSelf() && seconds < 1) {
        TestSupport::Step(kFrame);
        seconds += kFrame;
    }
    EXPECT_NEAR(seconds, 0.2f, 0.03f) << "scaled up";
    EXPECT_GE(popup->templateTR->transform().localScale().x, UICoinsRewardPopup::kScaleTop);
    EXPECT_TRUE(popup->_animChest->gameObject().activeSelf());
    EXPECT_EQ(popup->_goItem->alpha(), 0);
    TestSupport::Step(kFrame, 95);
    EXPECT_EQ(popup->_goItem->alpha(), 0);
    TestSupport::Step(kFrame, 10);
    EXPECT_EQ(popup->_goItem->alpha(), 1) << "the amount after the chest's second";
    EXPECT_FALSE(popup->_animChest->gameObject().activeSelf());
    TestSupport::Step(kFrame, 35);
    EXPECT_EQ(item->transform().parent(), &popup->_parentForRewardTarget->transform());
    EXPECT_FALSE(item->gameObject().GetComponent<Engine::UI::Button>()->interactable());
    // Two coins (0.4 s) and the settling (1.15 s) from 1.3 s after the chest opened; it is 1.4 s now.
    TestSupport::Step(kFrame, 140);
    EXPECT_TRUE(popup->IsWindowVisible());
    TestSupport::Step(kFrame, 10);
    EXPECT_FALSE(popup && popup->IsWindowVisible());
    EXPECT_EQ(item->transform().parent(), home);
    EXPECT_TRUE(item->gameObject().GetComponent<Engine::UI::Button>()->interactable());
}

// The coins are drawn flying from the chest's coins to the HUD's coins icon, and the HUD counter stays where
// it is drawn while it sits over the popup.
TEST_F(CoinsRewardPopupTest, TheCoinsAreDrawnFlyingFromTheChestToTheHudIcon) {
    const Engine::Ref<UICoinsRewardPopup> popup(Open("quest", 2));
    UICurrencyItem* item = CoinsItem();
    const Engine::Vector2 home = GameObjectExtensions::ScreenPoint(item->gameObject());
    popup->Apply();
    Engine::GameObject* coin = nullptr;
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] { return (coin = TestSupport::ChildNamed(popup->transform(), "UICoinsRewardPopup.Coin")); }, 400,
        kFrame));
    EXPECT_LT(Engine::Vector2::Distance(GameObjectExtensions::ScreenPoint(item->gameObject()), home), 0.5f);
    const Engine::Vector2 from = GameObjectExtensions::ScreenPoint(popup->_coinsImage->gameObject());
    const Engine::Vector2 to = GameObjectExtensions::ScreenPoint(item->GetIconTransform()->gameObject());
    TestSupport::ExpectFlight(TestSupport::TraceFlight(*coin), from, to);
    float seconds = 0;
    RunToClose(popup, seconds);
    EXPECT_LT(Engine::Vector2::Distance(GameObjectExtensions::ScreenPoint(item->gameObject()), home), 0.5f);
}
// No coins: none flies and the popup closes 1.45 s after the amount shows; only the special event of
// "find_the_pig" is reported, with the amount 0.
TEST_F(CoinsRewardPopupTest, ZeroCoinsFlyNoneAndReportOnlyThePigsSpecialEvent) {
    for (const char* source : {"find_the_pig", "update"}) {
        SCOPED_TRACE(source);
        const R analytics;
        const int before = game->GetCoins();
        const Engine::Ref<UICoinsRewardPopup> popup(Open(source, 0));
        popup->Apply();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->_goItem->alpha() == 1; }, 300, kFrame));
        float seconds = 0;
        EXPECT_EQ(RunToClose(popup, seconds), 0);
        EXPECT_NEAR(seconds, 1.45f, 0.03f);
        EXPECT_EQ(game->GetCoins(), before);
        const auto special = analytics.Find("BackOffice", "SpecialEvent");
        EXPECT_EQ(special.size(), std::string(source) == "find_the_pig" ? 1u : 0u);
        if (!special.empty()) {
            EXPECT_EQ(R::Int(special[0], "RewardAmount1"), 0);
        }
        EXPECT_TRUE(analytics.Find("BackOffice", "CurrencyReceived").empty());
        EXPECT_TRUE(analytics.Find("DevToDev", "currencyAccrual").empty());
        EXPECT_TRUE(analytics.Find("BackOffice", "EventsProductMovement").empty());
        TestSupport::Step(0.5f);
    }
}

// The reports of a grant, in order, with the balance after it.
TEST_F(CoinsRewardPopupTest, TheGrantReportsTheSpecialEventThenTheCoinsReceivedAccruedAndMoved) {
    const int balance = game->GetCoins() + 50;
    const R analytics;
    const Engine::Ref<UICoinsRewardPopup> popup(Open("find_the_pig", 50));
    popup->CloseWindow();
    std::vector<std::string> order;
    for (const std::string& name : analytics.Names())
        if (name == "BackOffice/SpecialEvent" || name == "BackOffice/CurrencyReceived" ||
            name == "DevToDev/CurrencyReceived" || name == "DevToDev/currencyAccrual" ||
            name == "BackOffice/EventsProductMovement")
            order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"BackOffice/SpecialEvent", "BackOffice/CurrencyReceived",
                                               "DevToDev/CurrencyReceived", "DevToDev/currencyAccrual",
                                               "BackOffice/EventsProductMovement"}));
    const auto special = analytics.Find("BackOffice", "SpecialEvent");
    ASSERT_EQ(special.size(), 1u);
    EXPECT_EQ(R::Text(special[0], "TaskId"), "FindThePig");
    EXPECT_EQ(R::Text(special[0], "TaskActionId"), "reward_received");
    EXPECT_EQ(R::Text(special[0], "RewardId1"), "Coins");
    EXPECT_EQ(R::Int(special[0], "RewardAmount1"), 50);
    const auto received = analytics.Find("BackOffice", "CurrencyReceived");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(R::Int(received[0], "CurrencyReceived"), 50);
    EXPECT_EQ(R::Text(received[0], "SourceTypeId"), "event");
    EXPECT_EQ(R::Text(received[0], "ItemId"), "find_the_pig");
    EXPECT_EQ(R::Int(received[0], "CurrencyBalance"), balance);
    const auto moved = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(R::Text(moved[0], "ProductType"), "coins");
    EXPECT_EQ(R::Int(moved[0], "ProductAmount"), 50);
    EXPECT_EQ(R::Int(moved[0], "ProductBalance"), balance);
    EXPECT_EQ(R::Text(moved[0], "Action"), "rewarded");
    EXPECT_EQ(R::Text(moved[0], "TriggerId"), "find_the_pig");
    EXPECT_EQ(R::Text(moved[0], "TriggerSourceId"), "event");
}

// A second tap starts nothing; the back key before the tap grants at once; the back key during the flight
// stops the sequence, gives the HUD counter back and grants once, and the rest of the sequence grants
// nothing.
TEST_F(CoinsRewardPopupTest, TapsAndTheBackKeyGrantEachOpeningOnce) {
    UICurrencyItem* item = CoinsItem();
    Engine::Transform* home = item->transform().parent();
    int before = game->GetCoins();
    Engine::Ref<UICoinsRewardPopup> popup(Open("update", 40));
    popup->Apply();
    TestSupport::Step(kFrame, 5);
    popup->Apply();
    float seconds = 0;
    EXPECT_EQ(RunToClose(popup, seconds), 4);
    EXPECT_EQ(game->GetCoins(), before + 40);
    TestSupport::Step(0.5f);

    before = game->GetCoins();
    popup = Open("update", 40);
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_FALSE(popup->IsWindowVisible());
    EXPECT_EQ(game->GetCoins(), before + 40);
    EXPECT_FALSE(progress->isUpdateRewardWaiting);
    TestSupport::Step(0.5f);

    before = game->GetCoins();
    popup = Open("update", 40);
    popup->Apply();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return item->transform().parent() != home; }, 300, kFrame));
    TestSupport::Step(kFrame, 20);
    EXPECT_TRUE(hud->CloseAllOpenedWindow());
    EXPECT_EQ(item->transform().parent(), home);
    EXPECT_TRUE(item->gameObject().GetComponent<Engine::UI::Button>()->interactable());
    EXPECT_EQ(game->GetCoins(), before + 40);
    EXPECT_EQ(CoinsItem()->coinsCountTextMP->text(), std::to_string(before + 40));
    TestSupport::Step(kFrame, 300);
    EXPECT_FALSE(popup);
    EXPECT_EQ(game->GetCoins(), before + 40);
}

// A reward asked for while an opening runs keeps its own amount and opens once the first has closed; both
// flags are raised meanwhile.
TEST_F(CoinsRewardPopupTest, ARewardAskedForWhileOneRunsFollowsIt) {
    const int before = game->GetCoins();
    UICoinsRewardPopup* first = Open("update", 30);
    first->Coins = 80;
    first->OpenWindow(std::string("find_the_pig"));
    EXPECT_EQ(first->Coins, 30);
    EXPECT_EQ(first->SourceId(), "update");
    EXPECT_TRUE(progress->isPigRewardWaiting);
    first->CloseWindow();
    UICoinsRewardPopup* second = nullptr;
    ASSERT_TRUE(TestSupport::StepUntil([&] {
        second = hud->GetWindow<UICoinsRewardPopup>();
        return second->SourceId() == "find_the_pig";
    }));
    EXPECT_EQ(second->Coins, 80);
    EXPECT_EQ(game->GetCoins(), before + 30);
    EXPECT_TRUE(progress->isPigRewardWaiting);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return second->IsWindowCompletelyOpen(); }));
    second->CloseWindow();
    EXPECT_EQ(game->GetCoins(), before + 110);
    EXPECT_FALSE(progress->isPigRewardWaiting);
}

// The thanks for an update offers the balance asset's coins; its get button counts once, and the close opens
// the coins reward with the source "update" and that amount, which grants it once.
TEST_F(CoinsRewardPopupTest, TheThanksForAnUpdateHandsItsCoinsToTheRewardOnce) {
    const int before = game->GetCoins();
    auto* thanks = hud->GetWindow<UIThanksForUpdatePopup>();
    thanks->OpenWindow();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return thanks->IsWindowCompletelyOpen(); }));
    EXPECT_EQ(thanks->_coinsReward, 300) << "the shipped UpdateGame_Balance";
    EXPECT_EQ(thanks->_textCoinsReward->text(), "300 coins");
    const Engine::Ref<UIThanksForUpdatePopup> open(thanks);
    ASSERT_TRUE(TestSupport::Press(thanks->gameObject(), "Get"));
    ASSERT_TRUE(TestSupport::Press(thanks->gameObject(), "Get"));
    UICoinsRewardPopup* reward = hud->GetWindow<UICoinsRewardPopup>();
    EXPECT_EQ(reward->SourceId(), "update");
    EXPECT_EQ(reward->Coins, 300);
    EXPECT_TRUE(progress->isUpdateRewardWaiting);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !open && reward->IsWindowCompletelyOpen(); }));
    reward->CloseWindow();
    EXPECT_EQ(game->GetCoins(), before + 300);
    EXPECT_FALSE(progress->isUpdateRewardWaiting);
    TestSupport::Step(1.0f);
    EXPECT_EQ(game->GetCoins(), before + 300);
}
