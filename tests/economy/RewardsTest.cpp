/*
 * Checks the reward classes on a started core without the island: how they are made by type, from
 * JSON lists or from XML bounds, what each grants through the game object, and what it saves and
 * reports. Each test starts with 100 coins, which the expected balances build on. ForgetSaves has
 * to come right before a grant for Saved to speak of that grant alone, and an analytics recorder
 * has to exist before the grants it is to count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/localization/Language.h"
#include "economy/Rewards.h"
#include "engine/Xml.h"
#include "support/AnalyticsRecorder.h"
#include "support/ScriptedRandom.h"
#include "support/StartedCoreFixture.h"

using R = TestSupport::AnalyticsRecorder;

class RewardsTest : public StartedCoreFixture {
protected:
    // The shipped English sheets, for the texts of the rewards.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        // Maps each sheet's asset path to its whole text. The path serves twice, as the key and as
        // the place of the file below the content folder, so the two cannot drift apart.
        std::map<std::string, std::string> assets;
        for (const char* sheet : {"EN_Common", "EN_UI"}) {
            const std::string path =
                std::string("Assets/BubblesEditorAndLogic/Bubbles/Localization/Resources/Languages/") +
                sheet + ".xml";
            std::ifstream file(NORVANES_SOURCE_DIR "/content/bundles/settings/" + path);
            assets[path] = std::string(std::istreambuf_iterator<char>(file), {});
        }
        return assets;
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        progress->SetCurrency(100, SoftCurrencyType::Coins);
    }

    // A random-coins reward with the bounds of that element.
    static RandomCoinsReward RandomCoins(const std::string& element, bool* read = nullptr) {
        // The element must be named reward, since front needs at least one match. The result of
        // the read goes out through the optional pointer, and the reward is returned even when its
        // bounds were refused.
        RandomCoinsReward reward;
        const auto doc = Engine::XmlDocument::Parse(element);
        const bool ok = reward.ReadAdditionalParamsFromXml(doc->ElementsNamed("reward").front());
        if (read) *read = ok;
        return reward;
    }
};

TEST_F(RewardsTest, TheFactoryMakesEachKindWithItsNames) {
    struct Case {
        // A plain number rather than the enum, so that a value outside the known kinds can be
        // tried: 42 falls back to coins, as 7 does.
        int type;
        RewardType made;
        const char* prefab;
        const char* offerPrefab;
    };
    for (const Case& c : {
             Case{0, RewardType::Coins, "coins", "coins"},
             Case{1, RewardType::BoosterNorvanesBolt, "norvanesbolt", "booster_norvanesbolt"},
             Case{2, RewardType::BoosterDragonBreath, "dragonsbreath", "booster_dragonsbreath"},
             Case{3, RewardType::BoosterWindFlow, "windflow", "booster_windflow"},
             Case{4, RewardType::LivesRefill, "lives_refill", "lives_refill"},
             Case{5, RewardType::OneLiveRefill, "oneliverefill", "oneliverefill"},
             Case{6, RewardType::RandomCoins, "", ""},
             Case{7, RewardType::Coins, "coins", "coins"},
             Case{8, RewardType::UnlimitedLives, "unlimitedlives", "unlimitedlives"},
             Case{42, RewardType::Coins, "coins", "coins"},
         }) {
        SCOPED_TRACE(c.type);
        const auto reward = BaseReward::CreateRewardByType(static_cast<RewardType>(c.type), 5);
        EXPECT_EQ(reward->RewardType, c.made);
        EXPECT_EQ(reward->GetAmount(), 5);
        EXPECT_EQ(reward->GetUIPrefabName(), c.prefab);
        EXPECT_EQ(reward->GetUIPrefabNameSpecialOffers(), c.offerPrefab);
        EXPECT_TRUE(reward->IsReceivableFromDCh());
    }
    // No reward exists for this booster, so the constructor must throw. FAIL is reached only if it
    // did not, and the text names the offending parameter.
    try {
        BoosterReward reward(BoosterType::NorvanesPower, 1);
        FAIL() << "NorvanesPower made a reward";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "boosterType");
    }
}

TEST_F(RewardsTest, EachKindGrantsItselfAndSavesAsItShould) {
    struct Case {
        const char* name;
        RewardType type;
        int amount;
        int heartsBefore;
        bool saved;
        std::function<void()> check;
    };
    // Amounts are chosen so that a wrong rule shows: a refill from 1 heart with amount 3 must
    // reach 5 and not 4, and one live with amount 3 from 4 hearts must stop at 5 and not reach 7.
    // Endless hearts alone do not save by themselves, so their caller has to.
    const std::vector<Case> cases = {
        {"coins", RewardType::Coins, 30, 5, true, [&] { EXPECT_EQ(game->GetCoins(), 130); }},
        {"booster", RewardType::BoosterWindFlow, 2, 5, true,
         [&] { EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 2); }},
        {"refill ignores the amount", RewardType::LivesRefill, 3, 1, true,
         [&] { EXPECT_EQ(game->GetHearts(), 5); }},
        {"one live up to the cap", RewardType::OneLiveRefill, 3, 4, true,
         [&] { EXPECT_EQ(game->GetHearts(), 5); }},
        {"endless hearts", RewardType::UnlimitedLives, 600, 5, false,
         [&] { EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress->Hearts = c.heartsBefore;
        // Comes after the hearts are set and before the grant, so that neither the preparation nor
        // the case before counts as a save.
        ForgetSaves();
        BaseReward::CreateRewardByType(c.type, c.amount)->ReceiveReward();
        c.check();
        EXPECT_EQ(Saved(), c.saved);
    }
}

TEST_F(RewardsTest, EndlessHeartsWhileRunningExtendTheRunningPeriod) {
    UnlimitedLivesReward(600).ReceiveReward();
    const int started = progress->daysBonus_EndlessHearts_LastSavedTime;
    // Time passes between the grants so that extending can be told from restarting: 600 - 120 +
    // 300 = 780 seconds are left, while a fresh start would leave 300.
    clock->AdvanceSeconds(120);
    UnlimitedLivesReward(300).ReceiveReward();
    EXPECT_EQ(progress->daysBonus_EndlessHearts_LastSavedTime, started);
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 780);
}

TEST_F(RewardsTest, TextsOfTheAmount) {
    // An amount of 0 or 1 shows no number at all; larger ones show the bare figure.
    for (const auto& [amount, text] :
         std::vector<std::pair<int, std::string>>{{0, ""}, {1, ""}, {25, "25"}}) {
        EXPECT_EQ(CoinsReward(amount).GetUIText(), text) << amount;
    }
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::EN));
    // Whole minutes, rounded down: 119 / 60 gives 1. An hour stays 60 min, and a negative time
    // gives an empty text.
    EXPECT_EQ(UnlimitedLivesReward::GetLeftTime(119), "1 min");
    EXPECT_EQ(UnlimitedLivesReward::GetLeftTime(3600), "60 min");
    EXPECT_EQ(UnlimitedLivesReward::GetLeftTime(-1), "");
}

TEST_F(RewardsTest, ARewardsListReadsItsEntriesInOrder) {
    // The ids differ in case from the type names and the amounts come as numbers, as a string and
    // as a string with a leading space; all of these must be accepted.
    RewardsList list(R"([{"id": "coins", "amount": "40"}, {"id": "UNLIMITEDLIVES", "amount": 900},
                         {"id": "Coins", "amount": 7}, {"id": "BoosterDragonBreath", "amount": " 2"}])");
    ASSERT_EQ(list.Rewards.size(), 4u);
    EXPECT_EQ(list.Rewards[1]->RewardType, RewardType::UnlimitedLives);
    EXPECT_EQ(list.Rewards[1]->GetAmount(), 900);
    // The first coins entry is returned, not the one with 7. The pointer belongs to the list and
    // is valid only as long as the list lives.
    EXPECT_EQ(list.GetCoinsReward(), list.Rewards[0].get());
    EXPECT_EQ(RewardsList(R"([{"id": "LivesRefill", "amount": 1}])").GetCoinsReward(), nullptr);

    list.ReceiveAllRewards();
    // Both coins entries count: 100 + 40 + 7 = 147.
    EXPECT_EQ(game->GetCoins(), 147);
    EXPECT_EQ(game->GetEndlessHeartsBonusTimeLeft(), 900);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::DragonsBreath), 2);
}

TEST_F(RewardsTest, ARewardsListWithAnUnsoundEntryIsNotBuilt) {
    // One bad entry refuses the whole list, even after a sound one, so nothing can be granted in
    // part. The amount 4294967296 is 2 to the power of 32, which would wrap to 0 in a 32-bit
    // integer if it were not refused.
    for (const char* json : {
             R"([{"id": "Coins", "amount": 5}, {"id": "Gems", "amount": 5}])",
             R"([{"id": "Coins", "amount": "five"}])",
             R"([{"id": "Coins", "amount": -30}])",
             R"([{"id": "Coins", "amount": "-30"}])",
             R"([{"id": "Coins", "amount": 2.5}])",
             R"([{"id": "Coins", "amount": 4294967296}])",
             R"([{"id": "Coins"}])",
             R"([{"amount": 5}])",
             R"([5])",
             R"({"id": "Coins", "amount": 5})",
             R"([{"id": "Coins", "amount": 5})",
         }) {
        SCOPED_TRACE(json);
        // The braces matter: with round brackets this statement would declare a new variable
        // called json instead of building a list from it.
        EXPECT_THROW(RewardsList{json}, std::invalid_argument);
    }
    try {
        RewardsList(R"([{"id": "Coins", "amount": 5}, {"id": "Coins", "amount": -1}])");
    } catch (const std::invalid_argument& e) {
        // The message counts entries from 0, so reward 1 is the second, and it quotes the entry
        // without spaces.
        EXPECT_NE(std::string(e.what()).find(R"(reward 1 ({"id":"Coins","amount":-1}))"), std::string::npos)
            << e.what();
    }
}

TEST_F(RewardsTest, RandomCoinsDrawBetweenTheirBoundsAndReportThem) {
    const R analytics;
    RandomCoinsReward reward = RandomCoins(R"(<reward mincoins="10" maxcoins="20"/>)");
    // One value for each grant: the lowest, one just below 1 and the middle. The 20 shows that the
    // upper bound can be drawn. From 10 to 20 there are 11 values, and 0.5 * 11 = 5.5 fits the
    // middle result of 10 + 5.
    TestSupport::ScriptedRandom::Install({0.0, 0.999999, 0.5});
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) {
        const int before = game->GetCoins();
        reward.ReceiveReward();
        drawn.push_back(game->GetCoins() - before);
    }
    EXPECT_EQ(drawn, (std::vector<int>{10, 20, 15}));

    const auto received = analytics.Find("BackOffice", "CurrencyReceived");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(R::Int(received[0], "CurrencyReceived"), 10);
    EXPECT_EQ(R::Int(received[0], "CurrencyType"), 1);
    EXPECT_EQ(R::Text(received[0], "SourceTypeId"), "location");
    // The balance is reported after the grant: 100 + 10 + 20 + 15 = 145 at the third.
    EXPECT_EQ(R::Int(received[2], "CurrencyBalance"), 145);
    EXPECT_EQ(analytics.Find("DevToDev", "CurrencyReceived").size(), 3u);
    EXPECT_EQ(analytics.Find("DevToDev", "currencyAccrual").size(), 3u);
    const auto movements = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(movements.size(), 3u);
    EXPECT_EQ(R::Text(movements[1], "Action"), "rewarded");
    EXPECT_EQ(R::Text(movements[1], "TriggerSourceId"), "location");
    EXPECT_EQ(R::Int(movements[1], "ProductAmount"), 20);
    // The source is set for the whole engine and held only the three values used here, so it is
    // taken off again.
    Engine::Random::SetSource(nullptr);
}

TEST_F(RewardsTest, RandomCoinsOfAnOfferGrantNothingAndOnlyMoveTheProduct) {
    const R analytics;
    ForgetSaves();
    // Made by the factory, the reward has read no bounds, and the 50 is not taken as coins. It
    // still saves and reports a product movement, with an amount of 0.
    BaseReward::CreateRewardByType(RewardType::RandomCoins, 50)->ReceiveReward();
    EXPECT_EQ(game->GetCoins(), 100);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(analytics.Find("BackOffice", "CurrencyReceived").empty());
    EXPECT_TRUE(analytics.Find("DevToDev", "currencyAccrual").empty());
    const auto movements = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(movements.size(), 1u);
    EXPECT_EQ(R::Int(movements[0], "ProductAmount"), 0);
}

TEST_F(RewardsTest, RandomCoinsBoundsFromXml) {
    struct Case {
        const char* element;
        bool read;
        int min;
        int max;
    };
    // A missing bound counts as 0. A negative, reversed or unreadable bound refuses the element,
    // and then both bounds stay 0, even though the maximum of 50 is sound by itself.
    for (const Case& c : {
             Case{R"(<reward mincoins="5" maxcoins="50"/>)", true, 5, 50},
             Case{R"(<reward maxcoins="50"/>)", true, 0, 50},
             Case{R"(<reward/>)", true, 0, 0},
             Case{R"(<reward mincoins="-5" maxcoins="50"/>)", false, 0, 0},
             Case{R"(<reward mincoins="60" maxcoins="50"/>)", false, 0, 0},
             Case{R"(<reward mincoins="x" maxcoins="50"/>)", false, 0, 0},
         }) {
        SCOPED_TRACE(c.element);
        bool read = false;
        const RandomCoinsReward reward = RandomCoins(c.element, &read);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(reward.MinCoins(), c.min);
        EXPECT_EQ(reward.MaxCoins(), c.max);
    }
}
