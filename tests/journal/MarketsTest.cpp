#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "bubble/level/UIAdvancedTaskForLevelWindow.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Application.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/UIBubbles.h"
#include "journal/JournalTabs.h"
#include "journal/MarketSettings.h"
#include "journal/UIMarketCoinButton.h"
#include "journal/UIMarketElement.h"
#include "journal/UIQuestJournalWindow.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"

namespace {

constexpr int kDay = 86400;

// The shipped island with the shipped two markets (daily coins 50/100/200 and 80/160/300, levels to win 5
// then 8, and 6 then 9), the markets unlocked and no market record.
class MarketsTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        progress->IsMarketUnlock = true;
        progress->MarketItems.clear();
        SetCoins(0);
    }

    UIQuestJournalWindow& Journal() { return *hud->GetWindow<UIQuestJournalWindow>(); }
    UIEnchancement_Market& Markets() { return *Journal().enchancemenJournal->MarketSubtab(); }
    UIMarketCoinButton& Pickup(int market) { return *hud->bubbles->MarketCoinButtons.at(market); }
    static int Now() { return DateTimeUtils::GetCurrentTime(); }
    static int Coins() { return Core::Instance()->GameController()->GetCoins(); }
    static void SetCoins(int coins) {
        GameController* game = Core::Instance()->GameController();
        game->ResetCurrency(SoftCurrencyType::Coins, "test", true);
        game->AddCurrency(coins, SoftCurrencyType::Coins, "test", true);
    }
    MarketItem_Data& Record(int id, int level, int won, int nextReward, bool completed = false) {
        return progress->MarketItems.emplace_back(
            MarketItem_Data{id, level, won, nextReward, false, completed});
    }
    // The journal open on the market subtab.
    void Open() {
        Journal().OpenWindow();
        TestSupport::Step(1.0f / 60, 30);
        Journal().SwitchTab(Journal().EnchancementTab());
        Journal().enchancemenJournal->SwitchSubTab(&Markets());
        TestSupport::Step();
    }
    void Close() {
        Journal().CloseWindow();
        TestSupport::Step(1.0f / 60, 30);
    }
    std::vector<UIMarketElement*> Cards() {
        std::vector<UIMarketElement*> cards;
        Engine::Transform& root = Markets().root->transform();
        for (int i = 0; i < root.childCount(); ++i)
            if (auto* card = root.GetChild(i)->gameObject().GetComponent<UIMarketElement>())
                if (!card->gameObject().IsDestroyed()) cards.push_back(card);
        return cards;
    }
    static bool Active(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The card's faces shown, in order: "Play", "Upgrade", "Max", "Get", "Time".
    static std::string Faces(const UIMarketElement& card) {
        std::string faces;
        const std::pair<const char*, const Engine::Ref<Engine::GameObject>*> all[] = {
            {"Play", &card._playButtonObject},
            {"Upgrade", &card._UpgradeButtonObject},
            {"Max", &card._MaxLevelTextObject},
            {"Get", &card._GetButtonObject},
            {"Time", &card._TimeButtonObject}};
        for (const auto& [name, object] : all)
            if (Active(*object)) faces += faces.empty() ? name : std::string(" ") + name;
        return faces;
    }
    // Steps until the pickup's next check has run.
    static void Check() { TestSupport::Step(0.05f, 6); }
    // A new run of the game on the same data folder, without a save on the way out.
    void Restart() {
        Engine::Application::Reset();
        TestSupport::UseServerBaseUrl(server->BaseUrl());
        Game::RegisterScenes();
        TestSupport::TutorialPlayer::Join();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
    }
};

// Locked markets show the cover and no card, records or not; unlocked, a card per record.
TEST_F(MarketsTest, LockedMarketsShowTheCoverEvenWithRecords) {
    Record(0, 1, 0, 0);
    progress->IsMarketUnlock = false;
    Open();
    EXPECT_EQ(Markets().locked->alpha(), 1.0f);
    EXPECT_TRUE(Cards().empty());
    Close();
    progress->IsMarketUnlock = true;
    Record(1, 1, 0, Now() + kDay);
    Open();
    EXPECT_EQ(Markets().locked->alpha(), 0.0f);
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Cards()[1]->_cardNameText->text(), "Spice market");
    Close();
    TestSupport::Step();
    EXPECT_TRUE(Cards().empty()) << "the cards go with the closing";
}

// The record chooses the faces: Play while levels are left, Upgrade once all are won, the max-level mark once
// completed (level 3, its picture and coins, no slider); beside them Get when due, else the time left.
TEST_F(MarketsTest, TheRecordChoosesTheCardsFaces) {
    const int now = Now();
    const struct {
        const char* name;
        int level;
        int won;
        bool completed;
        int next;
        const char* faces;
        const char* levelText;
        const char* coins;
        const char* picture;
        const char* slider;
    } cases[] = {
        {"playing, due", 1, 2, false, now, "Play Get", "1", "50", "Market_1_1", "2/5"},
        {"all won", 1, 5, false, now + 100, "Upgrade Time", "1", "50", "Market_1_1", "5/5"},
        {"second level", 2, 3, false, now - 1, "Play Get", "2", "100", "Market_1_2", "3/8"},
        {"completed", 2, 8, true, now + 3661, "Max Time", "3", "200", "Market_1_3", ""},
        {"completed, due", 2, 8, true, now, "Max Get", "3", "200", "Market_1_3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress->MarketItems.clear();
        Record(0, c.level, c.won, c.next, c.completed);
        Open();
        ASSERT_EQ(Cards().size(), 1u);
        const UIMarketElement& card = *Cards()[0];
        EXPECT_EQ(Faces(card), c.faces);
        EXPECT_EQ(card._marketLevelText->text(), c.levelText);
        EXPECT_EQ(card._coinsCountText->text(), c.coins);
        EXPECT_EQ(card._marketImage->sprite(), c.picture);
        EXPECT_EQ(card._slider->gameObject().activeSelf(), !c.completed);
        if (!c.completed) {
            EXPECT_EQ(card._slideStage->text(), c.slider);
        }
        if (c.next == now + 3661) {
            EXPECT_EQ(card._timerText->text(), "01:01:01");
        }
        Close();
    }
}

// The coins can be taken at exactly TimeToNextReward; the next payment is a day later and reaches the file in
// the coins' own save; the timer then counts down every frame and Get comes back at its end.
TEST_F(MarketsTest, CoinsAreTakenAtExactlyTheTime) {
    const int now = Now();
    Record(0, 1, 0, now);
    Open();
    int savedNext = 0;
    const auto saves = core->StorageController()->OnSaveAll.Subscribe(
        [&] { savedNext = progress->MarketItems.front().TimeToNextReward; });
    Cards()[0]->ClickOnGetButton();
    core->StorageController()->OnSaveAll.Unsubscribe(saves);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(savedNext, now + kDay);
    EXPECT_EQ(Faces(*Cards()[0]), "Play Time");
    EXPECT_EQ(Cards()[0]->_timerText->text(), "24:00:00");
    Cards()[0]->ClickOnGetButton();
    EXPECT_EQ(Coins(), 50) << "not due";
    clock->SetUnixSeconds(now + kDay - 2);
    TestSupport::Step();
    EXPECT_EQ(Cards()[0]->_timerText->text(), "00:00:02");
    clock->SetUnixSeconds(now + kDay);
    TestSupport::Step();
    EXPECT_EQ(Faces(*Cards()[0]), "Play Get");
}

// An upgrade from level 1 starts level 2 with no won level; from level 2 it completes the market. Either way
// the save is written, the journal closes, the camera shows the building with its next skin (3, then 4) and
// the journal comes back on the markets, the pickups held back meanwhile.
TEST_F(MarketsTest, UpgradesGrowTheMarketAndShowItsBuilding) {
    const struct {
        const char* name;
        int level;
        int won;
        int newLevel;
        bool completed;
        const char* skin;
    } cases[] = {
        {"from level 1", 1, 5, 2, false, "skin 3"},
        {"from level 2", 2, 8, 2, true, "skin 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress->MarketItems.clear();
        MarketItem_Data& record = Record(0, c.level, c.won, Now() + kDay);
        Open();
        ASSERT_EQ(Faces(*Cards()[0]), "Upgrade Time");
        log->Clear();
        Cards()[0]->ClickOnUpgradeButton();
        EXPECT_EQ(record.MarketLevel, c.newLevel);
        EXPECT_EQ(record.BubbleLevel, c.completed ? c.won : 0);
        EXPECT_EQ(record.IsCompleted, c.completed);
        EXPECT_TRUE(Markets().CantPressCoinButton);
        ASSERT_TRUE(TestSupport::StepUntil([&] { return log->ContainsSubstring(c.skin); }, 1200));
        EXPECT_TRUE(log->ContainsSubstring("L5_Shop_1"));
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !Markets().CantPressCoinButton; }, 300));
        TestSupport::Step(1.0f / 60, 30);
        EXPECT_TRUE(Journal().IsWindowVisible());
        EXPECT_TRUE(Markets().IsOpen());
        EXPECT_EQ(Faces(*Cards()[0]), c.completed ? "Max Time" : "Play Time");
        Close();
    }
}

// One card action per opening: a second Play or Upgrade does nothing until the subtab opens again.
TEST_F(MarketsTest, OneCardActionPerOpening) {
    Record(0, 1, 5, Now() + kDay);
    Record(1, 1, 6, Now() + kDay);
    Open();
    Cards()[0]->ClickOnUpgradeButton();
    Cards()[1]->ClickOnUpgradeButton();
    EXPECT_EQ(progress->MarketItems[0].MarketLevel, 2);
    EXPECT_EQ(progress->MarketItems[1].MarketLevel, 1);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !Markets().CantPressCoinButton; }, 1500));
    TestSupport::Step(1.0f / 60, 30);
    // Reopened by the upgrade's return: Play on the first card, once.
    ASSERT_EQ(Faces(*Cards()[0]), "Play Time");
    Cards()[0]->ClickOnPlayButton();
    EXPECT_EQ(progress->market_LastPlayedMarketId, 0);
    Cards()[1]->ClickOnUpgradeButton();
    EXPECT_EQ(progress->MarketItems[1].MarketLevel, 1);
}

// Play opens the pre-level window on the market's folder, market level and next level with the levels to
// win, remembers the market, saves and closes the journal.
TEST_F(MarketsTest, PlayOpensTheMarketsLevel) {
    Record(0, 1, 0, Now() + kDay);
    Record(1, 2, 3, Now() + kDay);
    Open();
    log->Clear();
    Cards()[1]->ClickOnPlayButton();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(progress->market_LastPlayedMarketId, 1);
    EXPECT_FALSE(Journal().IsWindowVisible());
    const auto* window = hud->GetWindow<UIAdvancedTaskForLevelWindow>();
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(std::tie(window->idOfTrick, window->_currentMarketLevel, window->levelToPlay,
                       window->_currentAdvancedLevelsCount),
              std::make_tuple(2, 2, 4, 9));
    EXPECT_FALSE(log->ContainsSubstring("MarketLevelTask")) << "the shipped level 2/2/4 loads";
}

// The pickup shows once its market's coins are due: none without a record, the first market at its first
// check, the second a day after its unlock; a cut-scene or a market being built keeps it hidden.
TEST_F(MarketsTest, PickupsShowWhenTheCoinsAreDue) {
    const int now = Now();
    Markets::RestartPickups();
    Check();
    EXPECT_FALSE(Pickup(0).IsShown()) << "no record";
    Markets::Unlock(*progress, 0, 0);
    Markets::Unlock(*progress, 1, now + kDay);
    Markets::RestartPickups();
    TestSupport::Step();
    EXPECT_TRUE(Pickup(0).IsShown()) << "at the first check";
    EXPECT_FALSE(Pickup(1).IsShown());
    clock->SetUnixSeconds(now + kDay);
    Check();
    EXPECT_TRUE(Pickup(1).IsShown());

    Markets().CantPressCoinButton = true;
    Check();
    EXPECT_FALSE(Pickup(0).IsShown());
    Markets().CantPressCoinButton = false;
    Locations::Instance()->LC->IsQuestRun = true;
    Check();
    EXPECT_FALSE(Pickup(0).IsShown()) << "during the cut-scene";
    Locations::Instance()->LC->IsQuestRun = false;
    Check();
    EXPECT_TRUE(Pickup(0).IsShown()) << "once it ends";
}

// A paid tap: "+50", the coins and a day to the next payment in one save, hidden after the text; taps with
// the journal open or a second tap pay nothing; the card then waits a day too.
TEST_F(MarketsTest, APickupPaysOncePerDay) {
    const int now = Now();
    Markets::Unlock(*progress, 0, 0);
    Markets::RestartPickups();
    Check();
    ASSERT_TRUE(Pickup(0).IsShown());
    Journal().OpenWindow();
    Pickup(0).OnButtonClick_Get();
    EXPECT_EQ(Coins(), 0) << "journal open";
    Close();
    log->Clear();
    Pickup(0).OnButtonClick_Get();
    Pickup(0).OnButtonClick_Get();
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(log->Contains("[x] UIMarketCoinButton >> market 1: +50 coins"));
    EXPECT_EQ(Pickup(0)._coinsCountValue->text(), "+50");
    EXPECT_EQ(progress->MarketItems.front().TimeToNextReward, now + kDay);
    Check();
    EXPECT_TRUE(Pickup(0).IsShown()) << "while its text rises";
    TestSupport::Step(0.1f, 20);
    EXPECT_FALSE(Pickup(0).IsShown());
    Open();
    EXPECT_EQ(Faces(*Cards()[0]), "Play Time");
}

// Coins taken on the card hide the pickup; taken on the island while the journal closes from the market
// subtab they still move the next payment, and a kill right after the payment finds them paid and not due.
TEST_F(MarketsTest, TheMarketsCoinsAreNeverTakenTwice) {
    const int now = Now();
    Markets::Unlock(*progress, 0, 0);
    Markets::RestartPickups();
    Check();
    Open();
    Cards()[0]->ClickOnGetButton();
    Close();
    Check();
    EXPECT_FALSE(Pickup(0).IsShown());
    EXPECT_EQ(Coins(), 50);

    progress->MarketItems.front().TimeToNextReward = now;
    Check();
    ASSERT_TRUE(Pickup(0).IsShown());
    Open();
    Journal().CloseWindow();
    ASSERT_TRUE(Markets().IsOpen()) << "still closing";
    Pickup(0).OnButtonClick_Get();
    EXPECT_EQ(Coins(), 100);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Coins(), 100);
    ASSERT_EQ(progress->MarketItems.size(), 1u);
    EXPECT_EQ(progress->MarketItems.front().TimeToNextReward, now + kDay);
}

// The market records come back whole in a new run; a second unlock keeps the record it finds.
TEST_F(MarketsTest, MarketRecordsRoundTripThroughTheSave) {
    Record(0, 2, 3, 1234, true).ShowNotification = true;
    Record(1, 1, 4, 5678);
    progress->market_LastPlayedMarketId = 1;
    core->StorageController()->SaveAll();
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(progress->MarketItems.size(), 2u);
    const MarketItem_Data& first = progress->MarketItems[0];
    EXPECT_EQ(std::tie(first.Id, first.MarketLevel, first.BubbleLevel, first.TimeToNextReward,
                       first.ShowNotification, first.IsCompleted),
              std::make_tuple(0, 2, 3, 1234, true, true));
    EXPECT_EQ(progress->MarketItems[1].BubbleLevel, 4);
    EXPECT_EQ(progress->market_LastPlayedMarketId, 1);
    log->Clear();
    Markets::Unlock(*progress, 1, 0);
    EXPECT_EQ(progress->MarketItems[1].TimeToNextReward, 5678);
    EXPECT_TRUE(log->ContainsSubstring("market 2 is unlocked already"));
}

// A broken or partial definition list is refused whole.
TEST(MarketSettingsTest, UnsoundDefinitionsAreRefused) {
    const auto market = [](const std::string& fields) {
        return R"({"$type":"MarketSettings","MarketItems":[{"ID":1,"Name":"Market.Name.1",)" + fields + "}]}";
    };
    const std::string sound = R"("MaxLevels":[5,8,0],"Sprites":["a","b","c"],"CoinsRewards":[50,100,200])";
    Engine::AssetTypes::Register<MarketSettings>();
    EXPECT_NE(Engine::AssetTypes::Make("MarketSettings.asset", market(sound), "test"), nullptr);
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"two levels", market(R"("MaxLevels":[5,8],"Sprites":["a","b","c"],"CoinsRewards":[50,100,200])")},
        {"nothing to win",
         market(R"("MaxLevels":[0,8,0],"Sprites":["a","b","c"],"CoinsRewards":[50,100,200])")},
        {"no picture", market(R"("MaxLevels":[5,8,0],"Sprites":["a","","c"],"CoinsRewards":[50,100,200])")},
        {"negative coins",
         market(R"("MaxLevels":[5,8,0],"Sprites":["a","b","c"],"CoinsRewards":[50,-1,200])")},
        {"wrong type", market(R"("MaxLevels":"5","Sprites":["a","b","c"],"CoinsRewards":[50,100,200])")},
        {"cut", market(sound).substr(0, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine::AssetTypes::Make("MarketSettings.asset", c.text, "test"), nullptr);
    }
}

}  // namespace
