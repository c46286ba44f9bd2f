/*
 * Runs the purchase code against a desktop store and a validator that answers when the test says
 * so. A purchase goes from the store to ProcessPurchase, into a queue, and to the validator one at
 * a time; a success grants the rewards, writes the save with the purchase's id, and then confirms
 * at the store. The tests stop this path at different points: a cancel, an error, a refusal, a
 * restart between save and confirmation. Across restarts, the granted ids in the save and the
 * store's open purchases decide whether a purchase is validated again or just confirmed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/model/BoosterType.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/StorageController.h"
#include "core/player_data/StringCipher.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "engine/Asset.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/StoreReceipt.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"
#include "store/IapController.h"
#include "support/AnalyticsRecorder.h"
#include "support/StartedCoreFixture.h"
#include "support/StoreListing.h"

namespace {

// Holds each validation until the test answers it.
struct ScriptedValidator : IPurchaseValidator {
    void ValidatePurchase(const DepositDTO& deposit,
                          std::function<void(ValidationResult)> callback) override {
        deposits.push_back(deposit);
        pending.push_back(std::move(callback));
    }
    // Answers the oldest waiting validation.
    void Answer(ValidationResult result) {
        ASSERT_FALSE(pending.empty());
        // The callback is taken out of the list before it runs, because a success sends the next
        // queued purchase at once and so adds to pending during the call. Erasing afterwards would
        // work on a list that had changed.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(result);
    }
    // The order ids of the purchases sent, in order.
    std::vector<std::string> Orders() const {
        // Reads each id out of the signed receipt, using the key SetUp gave the store. Answered
        // deposits stay in the list, so a purchase sent twice appears twice; a receipt that does
        // not verify gives a marker in its place.
        std::vector<std::string> orders;
        for (const DepositDTO& deposit : deposits) {
            const auto read =
                Engine::StoreReceipt::Verify(deposit.receipt, BuildSettings::Get().StoreKeyBytes());
            orders.push_back(read ? read->orderId : "unsigned");
        }
        return orders;
    }
    std::vector<DepositDTO> deposits;
    std::vector<std::function<void(ValidationResult)>> pending;
};

struct RecordingLog : IPurchaseLog {
    void SaveMoney(const std::string& id, const std::string& money, const std::string& code,
                   const std::string& usd) override {
        // One text per call, in the order id, money, currency code, dollar amount, as in
        // "coins_pack_2 4.99 EUR 4.99".
        calls.push_back(id + " " + money + " " + code + " " + usd);
    }
    std::vector<std::string> calls;
};

class PaymentSystemTest : public StartedCoreFixture {
protected:
    // The shipped product file, in the settings bundle.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return TestSupport::ShippedProductFile();
    }
    void SetUp() override {
        // The base fixture goes first, since Restart builds on its core's storage controller and
        // hooks.
        StartedCoreFixture::SetUp();
        Platform::SetStoreKey(BuildSettings::Get().StoreKeyBytes());
        Restart();
    }
    void TearDown() override {
        // The controller was built over the core's storage, so it goes while the core still
        // stands.
        restarted.reset();
        StartedCoreFixture::TearDown();
    }

    // A new run of the purchase code over the same save and the same store data: the queue and the payloads
    // taken are gone, the store's open purchases are reported again.
    void Restart(bool started = true, std::unique_ptr<IPaymentSystem> payments = nullptr) {
        // Assigned in place, which drops the recorded deposits and waiting callbacks but keeps the
        // validator's address. Ids a test still needs must be copied before calling Restart. With
        // started false the controller is left uninitialized, so the test can script the store's
        // first start.
        validator = ScriptedValidator{};
        store = std::make_shared<Platform::DesktopStore>();
        Platform::SetStorePurchasing(store);
        restarted = std::make_unique<IapController>(core->StorageController(), std::move(payments));
        iap = restarted.get();
        // With the hooks of the game's own controller, a grant reaches the same game whose coins
        // the tests count.
        iap->hooks = core->IapController()->hooks;
        ASSERT_TRUE(iap->hooks.grantRewards);
        // The servers must be set before the start, because the store reports its open purchases
        // during it and they go to the validator without a further call.
        iap->SetServers(&validator, &purchaseLog);
        if (!started) return;
        iap->InitializePaymentSystem({});
        ASSERT_TRUE(TestSupport::StepUntil([&] { return iap->IsInitialized(); }, 5));
    }
    // The step lets the store's answer come in, so callers can look at the deposits or the log
    // right after. An uninitialized controller logs the refusal instead.
    void Buy(const std::string& key) {
        iap->BuyProductID(iap->ProductsStorage->GetItemByProductKey(key));
        TestSupport::Step();
    }
    // This is the list in memory; SavedFile shows what has reached the disk.
    std::vector<std::string> Granted() const {
        return core->StorageController()->LocalSaves()->Block<IAPData>().grantedPurchases;
    }
    // The save file as written.
    Engine::Json SavedFile() const {
        // A failed read or decryption passes an empty text on, and a text that does not parse
        // gives a default Json, so a broken save shows up as missing fields.
        const auto text = Engine::Files::ReadText(dataFolder->Path() / StorageController::SAVE_FILENAME);
        const auto plain = StringCipher::Decrypt(text.value_or(""), *Constants::PP());
        std::string error;
        return Engine::ParseJson(plain.value_or(""), &error).value_or(Engine::Json());
    }
    int Coins() const { return game->GetCoins(); }

    ScriptedValidator validator;
    RecordingLog purchaseLog;
    std::shared_ptr<Platform::DesktopStore> store;
    std::unique_ptr<IapController> restarted;
    IapController* iap = nullptr;
};

TEST_F(PaymentSystemTest, APurchaseIsGrantedWithItsIdInOneSaveThenConfirmed) {
    ASSERT_EQ(iap->GetAvaliableProducts().size(), 7u);
    const IAPProduct& product = *iap->ProductsStorage->GetItemByProductKey("coins_pack_2");
    EXPECT_FLOAT_EQ(product.GetPrice(), 4.99f);
    EXPECT_EQ(product.GetCurrency(), "EUR") << "bound to the store's product";
    const int coins = Coins();
    Buy("coins_pack_2");
    ASSERT_EQ(validator.deposits.size(), 1u);
    const DepositDTO& deposit = validator.deposits[0];
    EXPECT_EQ(deposit.platform, "android");
    EXPECT_EQ(deposit.gold, 2500);
    EXPECT_EQ(deposit.iso, "EUR");
    EXPECT_FLOAT_EQ(deposit.amount, 4.99f);
    EXPECT_EQ(deposit.level, progress->BubblesLevel);
    EXPECT_EQ(Coins(), coins) << "nothing is granted before the server answers";
    ASSERT_EQ(store->OpenPurchases().size(), 1u) << "the purchase stays open at the store";

    // Subscribed after the purchase and before the answer, so the count covers the grant alone.
    // Two saves would mean a moment at which the rewards are on disk without the purchase's id, or
    // the reverse.
    int saves = 0;
    core->StorageController()->OnSaveAll.Subscribe([&] { ++saves; });
    std::vector<std::string> confirmed;
    iap->OnPurchaseConfirmed.Subscribe([&](const std::string& key) {
        confirmed.push_back(key);
        // The save on disk holds everything of the grant before the store hears of it.
        const Engine::Json saved = SavedFile();
        EXPECT_EQ(saved["iapData"]["grantedPurchases"].size(), 1u);
        EXPECT_EQ(saved["iapData"]["IAPHistory"]["itemsList"].size(), 1u);
    });
    validator.Answer(ValidationResult::Success);
    EXPECT_EQ(saves, 1) << "the rewards, the history item and the id in one write";
    EXPECT_EQ(Coins(), coins + 2500);
    EXPECT_EQ(core->StorageController()->IAPHistory()->GetPurchasesCount("coins_pack_2"), 1);
    EXPECT_EQ(Granted(), validator.Orders());
    EXPECT_EQ(confirmed, std::vector<std::string>{"coins_pack_2"});
    EXPECT_TRUE(store->OpenPurchases().empty());
    EXPECT_EQ(purchaseLog.calls, std::vector<std::string>{"coins_pack_2 4.99 EUR 4.99"});
    EXPECT_TRUE(log->Contains("coins_pack_2 buy succes"));
}

TEST_F(PaymentSystemTest, TwoPurchasesBackToBackAreValidatedOneAfterTheOther) {
    Buy("coins_pack_1");
    Buy("boosters_pack_1");
    EXPECT_EQ(validator.deposits.size(), 1u) << "the second waits in the queue";
    validator.Answer(ValidationResult::Success);
    ASSERT_EQ(validator.deposits.size(), 2u) << "sent right after the first one's success";
    EXPECT_EQ(validator.deposits[1].gold, 2500);
    validator.Answer(ValidationResult::SuccessTest);
    EXPECT_EQ(Granted(), validator.Orders());
    EXPECT_TRUE(store->OpenPurchases().empty());
    const IAPHistory& history = *core->StorageController()->IAPHistory();
    EXPECT_EQ(history.GetPurchasesCount("coins_pack_1"), 1);
    EXPECT_EQ(history.GetPurchasesCount("boosters_pack_1"), 1);
}

// The queue starts as coins_pack_1, coins_pack_2. The error moves the first behind the second and
// sends nothing; ValidateNext then sends coins_pack_2 (2500 gold), whose success brings
// coins_pack_1 (1000) back by itself. One failing purchase therefore does not hold up the others.
TEST_F(PaymentSystemTest, AnErrorGoesBehindLaterPurchasesAndWaitsForTheNextCheck) {
    Buy("coins_pack_1");
    Buy("coins_pack_2");
    validator.Answer(ValidationResult::Error);
    EXPECT_EQ(validator.deposits.size(), 1u) << "no retry at once";
    iap->PaymentSystem->ValidateNext();
    ASSERT_EQ(validator.deposits.size(), 2u);
    EXPECT_EQ(validator.deposits[1].gold, 2500) << "the later purchase goes first";
    validator.Answer(ValidationResult::Success);
    ASSERT_EQ(validator.deposits.size(), 3u);
    EXPECT_EQ(validator.deposits[2].gold, 1000) << "then the one that met the error";
    validator.Answer(ValidationResult::Success);
    EXPECT_EQ(Granted().size(), 2u);
    EXPECT_TRUE(store->OpenPurchases().empty());
}

// Unlike an error, a refusal takes the purchase out of this run: neither ValidateNext nor a second
// report sends it again. It is not confirmed either, so the store still has it for the next run.
TEST_F(PaymentSystemTest, AFailedPurchaseStaysOpenForTheRunAndIsValidatedAfterARestart) {
    const int coins = Coins();
    Buy("coins_pack_1");
    validator.Answer(ValidationResult::Failed);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Granted().empty());
    ASSERT_EQ(store->OpenPurchases().size(), 1u);
    // The store reports it again in the run: ignored.
    iap->PaymentSystem->ValidateNext();
    dynamic_cast<MobileStorePaymentSystem&>(*iap->PaymentSystem).ProcessPurchase(store->OpenPurchases()[0]);
    EXPECT_EQ(validator.deposits.size(), 1u);
    EXPECT_TRUE(log->ContainsSubstring("Validate pending item " + validator.Orders()[0] + " soon."));

    // Copied here because Restart clears the validator's deposits.
    const std::string order = validator.Orders()[0];
    Restart();
    ASSERT_EQ(validator.Orders(), std::vector<std::string>{order}) << "validated again after the restart";
    validator.Answer(ValidationResult::Success);
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Granted(), std::vector<std::string>{order});
}

TEST_F(PaymentSystemTest, AGrantedPurchaseLeftOpenIsOnlyConfirmedAfterARestart) {
    // The process ended after the grant's save, before the confirmation: the save lists the purchase and the
    // store still holds it.
    iap->SetServers(nullptr, &purchaseLog);
    Buy("coins_pack_3");
    ASSERT_EQ(store->OpenPurchases().size(), 1u);
    // The store's receipt is a JSON wrapper, and the signed text is its Payload. The deposits that
    // Orders reads already hold that inner text.
    const Engine::Json receipt = *Engine::ParseJson(store->OpenPurchases()[0].receipt);
    const auto read = Engine::StoreReceipt::Verify(receipt["Payload"].get<std::string>(),
                                                   BuildSettings::Get().StoreKeyBytes());
    ASSERT_TRUE(read);
    core->StorageController()->LocalSaves()->Block<IAPData>().grantedPurchases.push_back(read->orderId);
    core->StorageController()->SaveAll();
    const int coins = Coins();

    Restart();
    EXPECT_TRUE(log->Contains("[x] MobileStorePaymentSystem >> " + read->orderId +
                              " was granted before; confirming it"));
    EXPECT_TRUE(validator.deposits.empty()) << "neither validated";
    EXPECT_EQ(Coins(), coins) << "nor granted";
    EXPECT_TRUE(store->OpenPurchases().empty());
    // The id alone was put into the save, so a count of 1 here would mean that the restart had run
    // the grant.
    EXPECT_EQ(core->StorageController()->IAPHistory()->GetPurchasesCount("coins_pack_3"), 0);
}

TEST_F(PaymentSystemTest, ATestPurchaseIsKnownByItsTransactionId) {
    store->testPurchases = true;
    Buy("coins_pack_1");
    validator.Answer(ValidationResult::SuccessTest);
    ASSERT_EQ(Granted().size(), 1u);
    EXPECT_TRUE(Granted()[0].starts_with("tx.")) << "no order id: the transaction id";
}

TEST_F(PaymentSystemTest, WhatCannotBeBoughtOrReadStartsNothing) {
    store->cancelNextPurchase = true;
    Buy("coins_pack_1");
    EXPECT_TRUE(log->Contains(
        "OnPurchaseFailed: FAIL. Product: 'coins_pack_1', PurchaseFailureReason: UserCancelled"));
    EXPECT_TRUE(store->OpenPurchases().empty());
    iap->BuyProductID(nullptr);
    // The one entry is the cancelled purchase above; the null product added none.
    EXPECT_EQ(store->purchases.size(), 1u) << "a missing product starts nothing";

    // An offer product the store does not list.
    auto unlisted = std::make_unique<IAPMobileProduct>();
    unlisted->Key = "unlisted";
    unlisted->GPKey = "com.norvanes.unlisted";
    iap->ProductsStorage->AddSpecialOfferProduct(std::move(unlisted));
    // Calling ProcessPurchase directly lets the test hand over receipts of its own making.
    auto& payments = dynamic_cast<MobileStorePaymentSystem&>(*iap->PaymentSystem);
    Buy("unlisted");
    EXPECT_TRUE(log->Contains(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));

    // Receipts that cannot be read, and a product the catalogue lacks.
    Platform::StoreProduct purchase;
    purchase.definition.id = "coins_pack_1";
    purchase.transactionID = "tx.1";
    // In turn: no text, an object left open, an object without a Payload, a Payload that is not
    // JSON, and a Payload whose json field does not parse. Each must come back as Pending, since
    // any other result could close a purchase at the store that was never granted.
    for (const char* receipt : {"", "{", R"({"Store":"GooglePlay"})", R"({"Payload":"{nope"})",
                                R"({"Payload":"{\"json\":\"[\"}"})"}) {
        purchase.receipt = receipt;
        EXPECT_EQ(payments.ProcessPurchase(purchase), Platform::PurchaseProcessingResult::Pending);
    }
    EXPECT_TRUE(log->Contains("Purchase invalid. The client tries to deceive or something does wrong"));
    purchase.definition.id = "gone";
    payments.ProcessPurchase(purchase);
    EXPECT_TRUE(log->ContainsSubstring("iapProduct gone is null."));
    EXPECT_TRUE(validator.deposits.empty());

    // A payload without an order id is still sent.
    purchase.definition.id = "coins_pack_1";
    purchase.receipt = R"({"Payload":"{\"json\":\"{}\",\"signature\":\"x\"}"})";
    payments.ProcessPurchase(purchase);
    EXPECT_EQ(validator.deposits.size(), 1u);
}

TEST_F(PaymentSystemTest, AFailedStartIsRepeatedByTheNextTry) {
    // Left unstarted so that the failure is set on the new store before its first start.
    Restart(false);
    store->failNextStart = true;
    EXPECT_FALSE(iap->TryInitializePaymentSystem());
    TestSupport::Step();
    EXPECT_FALSE(iap->IsInitialized());
    EXPECT_TRUE(log->Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    Buy("coins_pack_1");
    EXPECT_TRUE(log->Contains("BuyProductID FAIL. Not initialized."));
    // The reference is kept across the later start: the same product object goes from the
    // catalogue's dollar price to the store's euros, so holders of a product need not fetch it
    // again.
    const IAPProduct& product = *iap->ProductsStorage->GetItemByProductKey("coins_pack_1");
    EXPECT_EQ(product.GetCurrency(), "USD") << "unbound: the catalogue's price";
    EXPECT_FLOAT_EQ(product.GetPrice(), 1.99f);
    // This call starts the store again after the failure; the one after the step finds it running
    // and returns true.
    iap->TryInitializePaymentSystem();
    TestSupport::Step();
    EXPECT_TRUE(iap->TryInitializePaymentSystem());
    EXPECT_EQ(product.GetCurrency(), "EUR");
}

// Two purchases of one product lead to three deposits and two grants: the first meets the error,
// the second is sent by ValidateNext, then the first goes again. The repeated reports add no
// deposit, as both purchases are already waiting.
TEST_F(PaymentSystemTest, NoLogLineHoldsAReceiptText) {
    Buy("coins_pack_1");
    Buy("coins_pack_1");
    // Reported again while they wait, met by an error, validated and granted.
    for (const Platform::StoreProduct& open : store->OpenPurchases())
        dynamic_cast<MobileStorePaymentSystem&>(*iap->PaymentSystem).ProcessPurchase(open);
    validator.Answer(ValidationResult::Error);
    iap->PaymentSystem->ValidateNext();
    validator.Answer(ValidationResult::Success);
    validator.Answer(ValidationResult::Success);
    ASSERT_EQ(validator.deposits.size(), 3u);
    EXPECT_EQ(Granted().size(), 2u);
    // The signature and the inner json are searched for on their own as well, since a line could
    // hold a part without the whole receipt. An empty text is found in any line, so both fields
    // must be filled for this to pass.
    for (const DepositDTO& deposit : validator.deposits) {
        const Engine::Json parsed = *Engine::ParseJson(deposit.receipt);
        const Engine::JsonNode payload(parsed);
        for (const std::string& line : log->Messages()) {
            EXPECT_EQ(line.find(deposit.receipt), std::string::npos) << line;
            EXPECT_EQ(line.find(payload["signature"].AsString()), std::string::npos) << line;
            EXPECT_EQ(line.find(payload["json"].AsString()), std::string::npos) << line;
        }
    }
}

TEST_F(PaymentSystemTest, TheGrantedIdsAreSavedAndASaveWithoutThemReads) {
    core->StorageController()->LocalSaves()->Block<IAPData>().grantedPurchases = {"GPA.1", "tx.2"};
    core->StorageController()->SaveAll();
    IAPData read;
    ASSERT_TRUE(Engine::ReadJson(SavedFile()["iapData"], read));
    EXPECT_EQ(read.grantedPurchases, (std::vector<std::string>{"GPA.1", "tx.2"}));
    // Takes the field out of a real save to get one written without it. The list then reads as
    // empty, and the equal first launch time shows that the rest of the block is still read.
    Engine::Json older = SavedFile()["iapData"];
    older.erase("grantedPurchases");
    IAPData old;
    ASSERT_TRUE(Engine::ReadJson(older, old));
    EXPECT_TRUE(old.grantedPurchases.empty());
    EXPECT_EQ(old.IAPHistory.FirstLaunchUnixTime(), read.IAPHistory.FirstLaunchUnixTime());
}

// The purchase reports the video SDK's bridge took.
std::ptrdiff_t CrossvanePurchases() {
    // The call log runs on through the test, so callers compare the counts from before and after a
    // purchase.
    const auto& calls = Platform::SdkCallLog::Calls();
    return std::count_if(calls.begin(), calls.end(), [](const Platform::SdkCall& call) {
        return call.sink == "Crossvane" && call.method == "eventPurchase";
    });
}

TEST_F(PaymentSystemTest, TheSuccessActionsRunOnlyForARealPurchaseInProduction) {
    using Environment = GeneralSettings::Environment;
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    const Environment kept = settings.environment;
    // The game's own purchase code: in Production the game logs in, and its offers start its store again.
    iap = core->IapController();
    iap->SetServers(&validator, &purchaseLog);
    iap->TryInitializePaymentSystem();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return iap->IsInitialized(); }, 5));
    struct Case {
        const char* name;
        Environment environment;
        ValidationResult result;
        bool actions;
    };
    // The actions need both conditions: the first two rows have a real success outside Production,
    // the third has Production with a test result, and the last has both.
    const Case cases[] = {
        {"development", Environment::Development, ValidationResult::Success, false},
        {"office", Environment::Office, ValidationResult::Success, false},
        {"test purchase", Environment::Production, ValidationResult::SuccessTest, false},
        {"production", Environment::Production, ValidationResult::Success, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.environment = c.environment;
        // Reset for each row, so the production row counts as a first deposit and sends the
        // 1_st_deposit event.
        progress->Analytics_Is_FirstDeposit = false;
        const int deposits = game->Analytics_DepositsCount_BetweenPlayBubble;
        const int coins = Coins();
        TestSupport::AnalyticsRecorder analytics;
        const auto reported = CrossvanePurchases();
        Buy("coins_pack_1");
        validator.Answer(c.result);
        EXPECT_EQ(Coins(), coins + 1000) << "granted in every case";
        EXPECT_EQ(progress->Analytics_Is_FirstDeposit, c.actions);
        EXPECT_EQ(game->Analytics_DepositsCount_BetweenPlayBubble - deposits, c.actions ? 1 : 0);
        const std::vector<std::string> sinks{"BackOffice/BuyIAP",
                                             "DevToDev/BuyIAP",
                                             "DevToDev/realPayment",
                                             "AppsFlyer/1_st_deposit",
                                             "Facebook/fb_mobile_initiated_checkout",
                                             "AppsFlyer/af_purchase",
                                             "BackOffice/CurrencyReceived",
                                             "DevToDev/CurrencyReceived",
                                             "DevToDev/currencyAccrual",
                                             "BackOffice/EventsProductMovement",
                                             "Facebook/logPurchase"};
        // Comparing the whole list catches an extra or reordered event as well as a missing one.
        EXPECT_EQ(analytics.Names(), c.actions ? sinks : std::vector<std::string>{}) << "each sink, in order";
        EXPECT_EQ(CrossvanePurchases() - reported, c.actions ? 1 : 0) << "the cross-promotion report";
        // The loop has something to check in the production row alone. A balance equal to the
        // coins now held shows that the event was built after the reward was added.
        for (const auto& received : analytics.Find("BackOffice", "CurrencyReceived")) {
            EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(received, "CurrencyBalance"), Coins())
                << "after the grant";
            EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(received, "ItemId"), "coins_pack_1");
        }
    }

    // A pack of coins and boosters: each reward reported in the product's order with the stock it left.
    using R = TestSupport::AnalyticsRecorder;
    // This part relies on the environment still being Production from the last row; without it
    // none of the events below would be sent.
    TestSupport::AnalyticsRecorder analytics;
    Buy("boosters_pack_1");
    validator.Answer(ValidationResult::Success);
    const auto received = analytics.Find("DevToDev", "CurrencyReceived");
    ASSERT_EQ(received.size(), 1u) << "for the coins only";
    EXPECT_EQ(R::Text(received[0], "SourceTypeId"), "iap");
    EXPECT_EQ(R::Int(received[0], "CurrencyReceived"), 2500);
    std::vector<std::string> accrued;
    for (const auto& accrual : analytics.Find("DevToDev", "currencyAccrual")) {
        accrued.push_back(R::Text(accrual, "Currency"));
        EXPECT_EQ(R::Int(accrual, "AccrualType"), 1) << "purchased";
    }
    EXPECT_EQ(accrued, (std::vector<std::string>{"coins", "booster_1", "booster_2", "booster_3"}));
    struct Moved {
        std::string type;
        int amount;
        int balance;
    };
    // The balances are read after the grant, so each must equal the stock with the new 2500 coins
    // or 2 boosters already in it.
    const Moved expected[] = {{"coins", 2500, Coins()},
                              {"booster_1", 2, game->GetBoosterCount(BoosterType::NorvanesBolt)},
                              {"booster_2", 2, game->GetBoosterCount(BoosterType::DragonsBreath)},
                              {"booster_3", 2, game->GetBoosterCount(BoosterType::WindFlow)}};
    const auto moved = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(moved.size(), std::size(expected));
    for (std::size_t i = 0; i < moved.size(); ++i) {
        SCOPED_TRACE(expected[i].type);
        EXPECT_EQ(R::Text(moved[i], "ProductType"), expected[i].type);
        EXPECT_EQ(R::Int(moved[i], "ProductAmount"), expected[i].amount);
        EXPECT_EQ(R::Int(moved[i], "ProductBalance"), expected[i].balance);
        EXPECT_EQ(R::Text(moved[i], "Action"), "transaction");
        EXPECT_EQ(R::Text(moved[i], "TriggerId"), "boosters_pack_1");
        EXPECT_EQ(R::Text(moved[i], "TriggerSourceId"), iap->CurrentSourceTypeID);
        EXPECT_EQ(R::Int(moved[i], "IsDepositorClient"), 1);
    }
    settings.environment = kept;
}

}  // namespace

// The App Store flavour reads the receipt's payload and takes its transaction id as the order id; the deposit
// names the platform "ios". No log line holds the payload or the transaction id; a receipt that does not read
// gives none, logged.
TEST_F(PaymentSystemTest, TheAppStoreFlavourReadsItsReceiptAndLogsOnlyTheStore) {
    // Passing the payment system in replaces the one the controller would otherwise use; the rest
    // of the purchase path is shared with the other tests.
    Restart(true, std::make_unique<AppStorePaymentSystem>());
    auto& payments = dynamic_cast<MobileStorePaymentSystem&>(*iap->PaymentSystem);
    EXPECT_EQ(iap->PaymentSystem->GetPaymentMethodId(), 10);
    const auto read = payments.GetPayload(
        R"({"Store":"AppleAppStore","TransactionID":"1000000123","Payload":"MIIT-receipt"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->payload, "MIIT-receipt");
    EXPECT_EQ(read->orderId, "1000000123");
    EXPECT_TRUE(log->Contains("Store: AppleAppStore"));
    // No text, JSON that is an array, and an object without a Payload.
    for (const char* receipt : {"", "[1]", R"({"Store":"AppleAppStore","TransactionID":"1000000124"})"})
        EXPECT_FALSE(payments.GetPayload(receipt)) << receipt;
    EXPECT_TRUE(
        log->ContainsSubstring("TrackIOSPurchase parse receipt error: the receipt is no JSON object"));
    for (const std::string& line : log->Messages()) {
        EXPECT_EQ(line.find("MIIT-receipt"), std::string::npos) << line;
        // The searched digits begin both transaction ids used above, 1000000123 and 1000000124, so
        // one search covers the receipt that was read and the one that was refused.
        EXPECT_EQ(line.find("100000012"), std::string::npos) << line;
    }

    Buy("coins_pack_1");
    ASSERT_EQ(validator.deposits.size(), 1u);
    EXPECT_EQ(validator.deposits[0].platform, "ios");
    EXPECT_FALSE(validator.deposits[0].receipt.empty());
}
