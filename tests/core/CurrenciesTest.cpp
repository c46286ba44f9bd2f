/*
 * Drives the game controller through its money, booster, player text and push preference calls and
 * checks three effects of each change: the new value, the change event and whether a save ran.
 * Tests that watch saves put the starting state straight into progress, then call ForgetSaves, so
 * that Saved reports on the tested call alone. CurrencyLog is created after that set-up for the
 * same reason, and its destructor ends the subscription before the next case. Purchases run on the
 * started core fixture, where the analytics events are recorded as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameControllerFixture.h"
#include "engine/PlayerPrefs.h"
#include "support/AnalyticsRecorder.h"
#include "support/StartedCoreFixture.h"

namespace {

// OnCurrencyChanged as "type old->new", with whether the local save had already run.
struct CurrencyLog {
    // The handler captures this and a reference to progress, so a log must stay where it was built
    // and must not outlive the progress object.
    CurrencyLog(GameController& game, const ProgressData& progress) : game(game) {
        subscription = game.OnCurrencyChanged.Subscribe(
            [this, &progress](SoftCurrencyType type, ValueChangedArgs<int> args) {
                // Whatever is not Coins is written as runes, so a further currency type would need
                // its own branch here.
                changes.push_back(std::string(type == SoftCurrencyType::Coins ? "coins " : "runes ") +
                                  std::to_string(args.Old) + "->" + std::to_string(args.New));
                // A non-zero SaveTime counts as already saved, which tells something only if it
                // was zero before the tested call.
                savedBefore.push_back(progress.SaveTime != 0);
            });
    }
    // Logs are created inside loops while the game lives on; without this the next pass would call
    // a handler whose log is gone.
    ~CurrencyLog() { game.OnCurrencyChanged.Unsubscribe(subscription); }
    GameController& game;
    Engine::Subscription subscription;
    std::vector<std::string> changes;
    std::vector<bool> savedBefore;
};

}  // namespace

// Sets the coins and runes held.
template <class Fixture>
class WithBalances : public Fixture {
protected:
    void Balances(int coins, int runes) {
        // The base class depends on the template parameter, so progress is found only through
        // this->.
        this->progress->SetCurrency(coins, SoftCurrencyType::Coins);
        this->progress->SetCurrency(runes, SoftCurrencyType::Runes);
    }
};

class CurrenciesTest : public WithBalances<GameControllerFixture> {};

TEST_F(CurrenciesTest, SpendingCoinsNeedsTheBalanceAndSavesAfterTheEvent) {
    struct Case {
        int amount;
        bool spent;
        int coinsAfter;
    };
    // With 50 coins held, 50 may be spent down to 0 but 51 may not. A negative amount is refused
    // with false and does not add coins.
    for (const Case& c : {Case{50, true, 0}, Case{20, true, 30}, Case{51, false, 50}, Case{-5, false, 50}}) {
        SCOPED_TRACE(c.amount);
        Balances(50, 0);
        ForgetSaves();
        CurrencyLog currency(*game, *progress);

        EXPECT_EQ(game->TrySpendCoins(c.amount, "test"), c.spent);
        EXPECT_EQ(game->GetCoins(), c.coinsAfter);
        // A refused purchase must not save, so the expected save flag is the same as the expected
        // result.
        EXPECT_EQ(Saved(), c.spent);
        if (c.spent) {
            EXPECT_EQ(currency.changes,
                      std::vector<std::string>{"coins 50->" + std::to_string(c.coinsAfter)});
            // False here means that listeners were told of the new balance before the save ran.
            EXPECT_FALSE(currency.savedBefore[0]);
        } else {
            EXPECT_TRUE(currency.changes.empty());
        }
    }
}

TEST_F(CurrenciesTest, CoinsSpentInsideALevelAreCountedForItsAnalytics) {
    Balances(100, 0);
    game->TrySpendCoins(30, "test");
    // The first 30 coins were spent outside a level, so they leave the counter at zero.
    EXPECT_EQ(game->Analytics_CoinsSpent_InGame, 0);

    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    game->TrySpendCoins(30, "test");
    // 100 - 30 - 30 leaves 40 coins, so this purchase fails and must not reach the counter, which
    // stays at 30.
    game->TrySpendCoins(500, "test");
    EXPECT_EQ(game->Analytics_CoinsSpent_InGame, 30);
}

TEST_F(CurrenciesTest, SubstractingACurrencyLeavesTheSaveToTheCaller) {
    Balances(0, 10);
    ForgetSaves();
    CurrencyLog currency(*game, *progress);

    // The whole balance may be taken: 10 of 10 runes succeeds, and one more from the remaining 0
    // is refused.
    EXPECT_TRUE(game->TrySubstractCurrency(10, SoftCurrencyType::Runes, "test"));
    EXPECT_FALSE(game->TrySubstractCurrency(1, SoftCurrencyType::Runes, "test"));
    EXPECT_EQ(game->GetRunes(), 0);
    // One entry for two calls: the refused one raises no event.
    EXPECT_EQ(currency.changes, std::vector<std::string>{"runes 10->0"});
    EXPECT_FALSE(Saved());

    // Written out instead of using EXPECT_THROW so that the message can be compared too. Unlike
    // TrySpendCoins, which returns false for a negative amount, this call throws.
    try {
        game->TrySubstractCurrency(-1, SoftCurrencyType::Coins, "test");
        ADD_FAILURE() << "a negative amount must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "stars to substract must be greater or equal than zero");
    }
}

TEST_F(CurrenciesTest, GrantsWithAndWithoutEventAndSave) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        void (*grant)(GameController&);
        bool event;
        bool saved;
        int coinsAfter;
    };
    // Every case starts from 100 coins: 25 more gives 125, -40 gives 60 and a reset gives 0. A
    // true last argument to AddCurrency or ResetCurrency leaves out the save but still raises the
    // event. AddRewardCoinsWithoutUpdateText is the opposite: it saves without an event.
    const Case cases[] = {
        {"reward coins", [](GameController& g) { g.AddRewardCoins(25, "test"); }, true, true, 125},
        {"reward coins without text",
         [](GameController& g) { g.AddRewardCoinsWithoutUpdateText(25, "test"); }, false, true, 125},
        {"no save", [](GameController& g) { g.AddCurrency(-40, SoftCurrencyType::Coins, "test", true); },
         true, false, 60},
        {"reset", [](GameController& g) { g.ResetCurrency(SoftCurrencyType::Coins, "test", false); }, true,
         true, 0},
        {"reset without save",
         [](GameController& g) { g.ResetCurrency(SoftCurrencyType::Coins, "test", true); }, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Balances(100, 0);
        ForgetSaves();
        CurrencyLog currency(*game, *progress);

        c.grant(*game);

        EXPECT_EQ(game->GetCoins(), c.coinsAfter);
        // Counts the events only, so that one grant cannot notify listeners twice.
        EXPECT_EQ(currency.changes.size(), c.event ? 1u : 0u);
        EXPECT_EQ(Saved(), c.saved);
    }
}

// The purchase reports read the level through Core.
class BoosterPurchaseTest : public WithBalances<StartedCoreFixture> {};

// Three boosters cost 300 coins here, so 299 is the largest balance that must be refused and 350
// leaves 50.
TEST_F(BoosterPurchaseTest, BuyingBoostersNeedsTheirPriceAndReportsThePurchase) {
    TestSupport::AnalyticsRecorder analytics;
    Balances(299, 0);
    EXPECT_FALSE(game->TryBuy3Boosters(BoosterType::NorvanesBolt, true, 3));
    EXPECT_EQ(game->GetCoins(), 299);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), 0);
    // The refused attempt must record nothing; otherwise the positions used further down would
    // also shift.
    EXPECT_TRUE(analytics.Events().empty());

    Balances(350, 0);
    ForgetSaves();
    EXPECT_TRUE(game->TryBuy3Boosters(BoosterType::NorvanesBolt, true, 3));
    EXPECT_EQ(game->GetCoins(), 50);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), 3);
    EXPECT_TRUE(Saved());

    // The order is part of the check, because the lines below pick events by their index in this
    // list.
    EXPECT_EQ(
        analytics.Names(),
        (std::vector<std::string>{"BackOffice/CurrencySpent", "DevToDev/CurrencySpent",
                                  "DevToDev/inAppPurchase", "DevToDev/currencyAccrual",
                                  "BackOffice/EventsProductMovement", "BackOffice/EventsProductMovement"}));
    using R = TestSupport::AnalyticsRecorder;
    const auto& spent = analytics.Events()[0];
    EXPECT_EQ(R::Int(spent, "CurrencySpent"), 300);
    EXPECT_EQ(R::Text(spent, "ItemId"), "booster_1");
    // The balance is reported as it stands after the payment: 350 - 300 = 50.
    EXPECT_EQ(R::Int(spent, "CurrencyBalance"), 50);
    EXPECT_EQ(R::Int(analytics.Events()[2], "Amount"), 3);
    EXPECT_EQ(R::Text(analytics.Events()[3], "Currency"), "booster_1");
    const auto& coins = analytics.Events()[4];
    EXPECT_EQ(R::Text(coins, "Action"), "spend");
    EXPECT_EQ(R::Int(coins, "ProductAmount"), 300);
    // 50 coins and 3 boosters worth 300 / 3 each.
    EXPECT_EQ(R::Int(coins, "UserCost"), 350);
    const auto& boosters = analytics.Events()[5];
    EXPECT_EQ(R::Text(boosters, "ProductType"), "booster_1");
    // The second product movement describes the boosters gained, with the balance already
    // including the 3 just bought.
    EXPECT_EQ(R::Int(boosters, "ProductBalance"), 3);
    EXPECT_EQ(R::Text(boosters, "TriggerSourceId"), "buy");
}

TEST_F(CurrenciesTest, BoosterRulesByLevel) {
    // Unlock levels 8 (NorvanesBolt) and 11 (DragonsBreath); WindFlow has no entry and is never locked.
    struct Lock {
        int level;
        BoosterType type;
        bool locked;
    };
    // Both unlock levels are tried on each side: locked at 7 and open at 8, locked at 10 and open
    // at 11.
    for (const Lock& c :
         {Lock{7, BoosterType::NorvanesBolt, true}, Lock{8, BoosterType::NorvanesBolt, false},
          Lock{10, BoosterType::DragonsBreath, true}, Lock{11, BoosterType::DragonsBreath, false},
          Lock{1, BoosterType::WindFlow, false}}) {
        SCOPED_TRACE(testing::Message() << ToString(c.type) << " at " << c.level);
        progress->BubblesLevel = c.level;
        EXPECT_EQ(game->IsBoosterLocked(c.type), c.locked);
    }

    // The level that teaches a booster does not use it up.
    struct Use {
        int level;
        BoosterType type;
        int held, after;
    };
    // At level 8 NorvanesBolt keeps its 2, while DragonsBreath drops to 1 because its own level is
    // 11. At 9 and 11 the roles are swapped. WindFlow keeps its 2 at level 20, and a count of 0
    // does not go negative.
    for (const Use& c : {Use{8, BoosterType::NorvanesBolt, 2, 2}, Use{8, BoosterType::DragonsBreath, 2, 1},
                         Use{9, BoosterType::NorvanesBolt, 2, 1}, Use{11, BoosterType::DragonsBreath, 2, 2},
                         Use{20, BoosterType::WindFlow, 2, 2}, Use{9, BoosterType::WindFlow, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << ToString(c.type) << " at " << c.level);
        progress->BubblesLevel = c.level;
        // The count is stored under the integer value of the enum, so each case can set it without
        // buying anything.
        progress->Boosters[static_cast<int>(c.type)] = c.held;
        ForgetSaves();
        game->RemoveBooster(c.type, 1);
        EXPECT_EQ(game->GetBoosterCount(c.type), c.after);
        // Removing a booster does not save; that is left to the caller.
        EXPECT_FALSE(Saved());
    }
}

TEST_F(CurrenciesTest, SelectedBoostersHoldEachTypeOnce) {
    game->SelectBooster(BoosterType::WindFlow);
    game->SelectBooster(BoosterType::NorvanesBolt);
    // Selecting WindFlow again adds no second entry and does not move it behind NorvanesBolt.
    game->SelectBooster(BoosterType::WindFlow);
    EXPECT_EQ(game->selectedBoosters,
              (std::vector<BoosterType>{BoosterType::WindFlow, BoosterType::NorvanesBolt}));
    game->DeselectBooster(BoosterType::WindFlow);
    EXPECT_FALSE(game->IsBoosterSelected(BoosterType::WindFlow));
    EXPECT_TRUE(game->IsBoosterSelected(BoosterType::NorvanesBolt));
    game->ClearSelectedBoosters();
    EXPECT_TRUE(game->selectedBoosters.empty());
}

TEST_F(CurrenciesTest, PlayerTextsAreKeptOncePerKeyAndSaved) {
    // A key that was never set gives nullopt, not an empty text.
    EXPECT_EQ(game->GetUserInput("name"), std::nullopt);
    ForgetSaves();
    game->SetUserInput("", "nobody");
    EXPECT_FALSE(Saved());

    game->SetUserInput("name", "Astrid");
    // This key begins with the other one, so a lookup that compared only the beginning would mix
    // the two up.
    game->SetUserInput("namedragon", "Toothy");
    game->SetUserInput("name", "Sigrid");
    EXPECT_TRUE(Saved());
    EXPECT_EQ(game->GetUserInput("name"), "Sigrid");
    EXPECT_EQ(game->GetUserInput("namedragon"), "Toothy");
    // Three accepted calls leave two entries, since the second "name" replaced the first in the
    // saved block.
    EXPECT_EQ(storage->LocalSaves()->Block<UserData>().userInputs.size(), 2u);
}

// The stored value is inverted: PushDisable is 1 when notifications are off and 0 when they are
// on. Before anything is chosen HasPush is false, yet PushEnabled already answers true.
TEST_F(CurrenciesTest, PushPreferenceDefaultsToOn) {
    EXPECT_FALSE(GameController::HasPush());
    EXPECT_TRUE(GameController::PushEnabled());
    game->DisablePushNotifications();
    EXPECT_FALSE(GameController::PushEnabled());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PushDisable"), 1);
    game->EnablePushNotifications();
    EXPECT_TRUE(GameController::PushEnabled());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PushDisable"), 0);
}
