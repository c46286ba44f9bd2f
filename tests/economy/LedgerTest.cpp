/*
 * Drives balance changes through rewards, purchases and direct calls, then checks them at three
 * outlets: the log, an attached ledger and the save event. The fixture attaches a recording ledger
 * and counts save notifications, so a test acts and then reads what was collected. The first test
 * runs a table of changes from the same starting balances. The other two check that nested or
 * grouped saves end in a single write.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/ICurrencyLedger.h"
#include "economy/Rewards.h"
#include "support/ScriptedRandom.h"
#include "support/StartedCoreFixture.h"

namespace {

class RecordingLedger : public ICurrencyLedger {
public:
    void Record(const CurrencyChange& change) override { changes.push_back(change); }
    std::vector<CurrencyChange> changes;
};

}  // namespace

class LedgerTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base setup returns here, before its pointers are used.
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        progress->SetCurrency(300, SoftCurrencyType::Coins);
        progress->SetCurrency(5, SoftCurrencyType::Runes);
        game->AttachLedger(&ledger);
        // Subscribed last, so saves during the setup above are not counted.
        saves = core->StorageController()->OnSaveAll.Subscribe([this] { ++writes; });
    }
    void TearDown() override {
        // The ledger is a member of this fixture, so the game must drop its pointer before the
        // fixture is destroyed.
        game->AttachLedger(nullptr);
        StartedCoreFixture::TearDown();
    }

    // The ledger lines of the log.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const std::string& message : log->Messages()) {
            // Matches by prefix alone: other GameController messages logged during a case would
            // count as ledger lines too.
            if (message.starts_with("[x] GameController >> ")) lines.push_back(message);
        }
        return lines;
    }

    RecordingLedger ledger;
    Engine::Subscription saves;
    int writes = 0;
};

TEST_F(LedgerTest, EveryChangeOfABalanceLogsOneLineAndReachesTheLedger) {
    struct Case {
        const char* name;
        // Stored as a function so that it runs only after the loop has reset balances and records.
        std::function<void()> change;
        std::vector<std::string> lines;
    };
    const std::vector<GameController::Reward> won = {{SoftCurrencyType::Coins, 30},
                                                     {SoftCurrencyType::Runes, 1}};
    const std::vector<Case> cases = {
        {"won level",
         [&] { game->CompleteBubblesLevel(&won); },
         {"[x] GameController >> coins +30 (level_complete), now 330",
          "[x] GameController >> runes +1 (level_complete), now 6"}},
        {"coins reward",
         [] { CoinsReward(25).ReceiveReward(); },
         {"[x] GameController >> coins +25 (CoinsReward), now 325"}},
        {"random coins",
         [] {
             TestSupport::ScriptedRandom::Install({0.0});
             BaseReward::CreateRewardByType(RewardType::RandomCoins, 0)->ReceiveReward();
             // Takes the scripted source out again so that later cases do not draw from it.
             Engine::Random::SetSource(nullptr);
         },
         {}},
        {"spend",
         [&] { game->TrySpendCoins(40, "outofbubbles_refill"); },
         {"[x] GameController >> coins -40 (outofbubbles_refill), now 260"}},
        {"spend beyond the balance", [&] { game->TrySpendCoins(301, "outofbubbles_refill"); }, {}},
        {"boosters bought",
         [&] { game->TryBuy3Boosters(BoosterType::NorvanesBolt, false, 3); },
         {"[x] GameController >> coins -300 (booster_1), now 0"}},
        {"runes spent",
         [&] { game->TrySubstractCurrency(2, SoftCurrencyType::Runes, "UIRunesPopup"); },
         {"[x] GameController >> runes -2 (UIRunesPopup), now 3"}},
        {"reset",
         [&] { game->ResetCurrency(SoftCurrencyType::Runes, "UIChangeLevelMenu", false); },
         {"[x] GameController >> runes -5 (UIChangeLevelMenu), now 0"}},
        {"nothing added", [&] { game->AddCurrency(0, SoftCurrencyType::Coins, "test", false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 300 coins and 5 runes, which gives the expected totals, such as
        // 300 + 30 = 330. The clearing comes afterwards so that nothing from this reset is
        // counted.
        progress->SetCurrency(300, SoftCurrencyType::Coins);
        progress->SetCurrency(5, SoftCurrencyType::Runes);
        log->Clear();
        ledger.changes.clear();
        c.change();
        EXPECT_EQ(Lines(), c.lines);
        ASSERT_EQ(ledger.changes.size(), c.lines.size());
        for (const CurrencyChange& change : ledger.changes) {
            // Compares with the final balance, which works because a case changes each currency at
            // most once. Two coin changes in one case would fail on the first.
            EXPECT_EQ(change.balance, game->GetCurrency(change.type));
            EXPECT_NE(change.amount, 0);
        }
    }
}

TEST_F(LedgerTest, ADeferredSaveWritesOnceAtTheEndOfTheOutermostScope) {
    StorageController& storage = *core->StorageController();
    {
        StorageController::DeferredSave outer(storage);
        storage.SaveAll();
        {
            StorageController::DeferredSave inner(storage);
            storage.SaveAll();
        }
        // The inner scope has already ended here, yet both requests still wait for the outer one.
        EXPECT_EQ(writes, 0);
    }
    EXPECT_EQ(writes, 1);
    { StorageController::DeferredSave unused(storage); }
    // A scope without a save request adds no write, so the count stays at 1.
    EXPECT_EQ(writes, 1);
}

TEST_F(LedgerTest, SeveralRewardsReachTheFileInOneWrite) {
    RewardsList(R"([{"id": "Coins", "amount": 10}, {"id": "BoosterWindFlow", "amount": 1},
                    {"id": "OneLiveRefill", "amount": 1}])")
        .ReceiveAllRewards();
    EXPECT_EQ(writes, 1);
    // Of the three rewards only the coins change a currency balance, hence one entry.
    EXPECT_EQ(ledger.changes.size(), 1u);
}
