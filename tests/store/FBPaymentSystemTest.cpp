/*
 * Checks how social-network payments turn into granted products. A grant comes only from a payment
 * report raised through IPaymentsReport, while the answer of the pay dialog merely asks for
 * another check. The fixture puts a real FBPaymentSystem into a second IapController that works on
 * the core's storage, and gives it a scripted report which the tests raise by hand. Outcomes are
 * read from the coin balance, the purchase history, the saved payment ids and the SDK call log.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Asset.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"
#include "platform/SocialNetwork.h"
#include "store/FBPaymentSystem.h"
#include "store/IapController.h"
#include "store/UIThanksForPurchasePopup.h"
#include "support/StartedCoreFixture.h"
#include "support/StoreListing.h"
#include "ui/UIMainController.h"

namespace {

// Records the state checks asked for; the test raises the reports.
struct ScriptedReport : IPaymentsReport {
    // Counts the request and answers nothing, so no payment arrives until a test raises one.
    void CheckServer() override { ++checks; }
    void DelayedCheckServer(float seconds) override { delays.push_back(seconds); }
    // Returns a reference to the member, so the payment system subscribes to the same event that
    // the tests raise.
    Engine::Event<const Engine::Json&>& PaymentsReported() override { return reported; }
    int checks = 0;
    std::vector<float> delays;
    Engine::Event<const Engine::Json&> reported;
};

// The social network's calls of that method.
std::vector<Platform::SdkCall> SocialCalls(const std::string& method) {
    std::vector<Platform::SdkCall> calls;
    for (const Platform::SdkCall& call : Platform::SdkCallLog::Calls())
        if (call.sink == "Facebook" && call.method == method) calls.push_back(call);
    return calls;
}

// The address that stands for a product in both directions: the dialog opens on it and a report
// names it. The key "coins_pack_1" gives the base URL followed by "fb/coins_pack_1.html".
std::string Page(const std::string& key) {
    return ConstantsNetwork::GetBaseURL() + "fb/" + key + ".html";
}

// A report of one payment of the product.
Engine::Json Report(const std::string& members, const std::string& key = "coins_pack_1", int quantity = 1) {
    // The members are spliced in as raw JSON without braces and must not be empty, since a comma
    // follows them. The result is an array of one payment holding one item. The parse result is
    // dereferenced unchecked, so the spliced text has to be valid JSON.
    return *Engine::ParseJson(R"([{)" + members + R"(,"items":[{"product":")" + Page(key) +
                              R"(","quantity":)" + std::to_string(quantity) + "}]}]");
}

}  // namespace

class FBPaymentSystemTest : public StartedCoreFixture {
protected:
    // Supplies the product file that puts keys such as "coins_pack_1" into the catalogue.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return TestSupport::ShippedProductFile();
    }
    void SetUp() override {
        StartedCoreFixture::SetUp();
        social = std::make_shared<Platform::DesktopSocialNetwork>();
        Platform::SetSocialNetwork(social);
        auto made = std::make_unique<FBPaymentSystem>();
        // The raw pointer is taken before ownership moves into the controller. It stays valid only
        // as long as iap lives.
        payments = made.get();
        iap = std::make_unique<IapController>(core->StorageController(), std::move(made));
        // Uses the hooks of the core's own controller, so purchases made through this second one
        // act on the same game.
        iap->hooks = core->IapController()->hooks;
        // Hands over the scripted report; this start accounts for the single check that the first
        // test expects.
        payments->InitializePaymentSystem(*iap, nullptr, &report, core->StorageController());
    }
    void TearDown() override {
        // The controller works on the core's StorageController, so it has to go before the base
        // class takes the core down.
        iap.reset();
        StartedCoreFixture::TearDown();
    }
    int Purchases(const std::string& key) const {
        return core->StorageController()->IAPHistory()->GetPurchasesCount(key);
    }
    // Reads the ids kept in the save data, as opposed to PaymentIds, which the payment system
    // itself holds.
    std::vector<std::string> Granted() const {
        return core->StorageController()->LocalSaves()->Block<IAPData>().grantedPurchases;
    }

    std::shared_ptr<Platform::DesktopSocialNetwork> social;
    ScriptedReport report;
    FBPaymentSystem* payments = nullptr;
    std::unique_ptr<IapController> iap;
};

// The catalogue holds social-network products under their keys; the start reports itself at once and asks
// for a state check.
TEST_F(FBPaymentSystemTest, TheCatalogueSellsSocialNetworkProductsAndTheStartChecksTheState) {
    EXPECT_TRUE(iap->IsInitialized());
    EXPECT_EQ(report.checks, 1);
    EXPECT_EQ(iap->PaymentSystem->GetPaymentMethodId(), 1);
    FBProduct* product = iap->ProductsStorage->GetFbProductByFBKey("coins_pack_1");
    ASSERT_NE(product, nullptr);
    // Both look-ups must return the same object, not two equal copies.
    EXPECT_EQ(product, iap->ProductsStorage->GetItemByProductKey("coins_pack_1"));
    EXPECT_EQ(iap->ProductsStorage->GetFbProductByFBKey("nothing"), nullptr);

    auto offer = std::make_unique<IAPMobileProduct>();
    offer->Key = "offer_chest";
    offer->GPKey = "com.norvanes.offer.chest";
    // Starting again with no offers must not prevent the next call from adding one.
    iap->InitializePaymentSystem({});
    std::vector<std::unique_ptr<IAPMobileProduct>> offers;
    // An initializer list would have to copy the unique_ptr, so the offer is moved in separately.
    offers.push_back(std::move(offer));
    iap->InitializePaymentSystem(std::move(offers));
    EXPECT_EQ(iap->ProductsStorage->GetFbProductByFBKey("com.norvanes.offer.chest"),
              iap->ProductsStorage->GetItemByProductKey("offer_chest"))
        << "an offer under its mobile store key";
}

// A completed payment of three grants the product three times in one save, with the payment's id, and
// reports each purchase to the social network's app events.
TEST_F(FBPaymentSystemTest, APaymentOfThreeGrantsThreeTimesInOneSave) {
    const int coins = game->GetCoins();
    int saves = 0;
    // Counts complete saves, to tell one save for the whole payment from one for each unit.
    core->StorageController()->OnSaveAll.Subscribe([&] { ++saves; });
    report.reported.Raise(Report(R"("status":"completed","id":"fb.1")", "coins_pack_1", 3));
    // One pack is worth 1000 coins, so a quantity of 3 adds 3000.
    EXPECT_EQ(game->GetCoins(), coins + 3000);
    EXPECT_EQ(Purchases("coins_pack_1"), 3);
    EXPECT_EQ(saves, 1);
    // The id belongs to the payment, not to the unit, so it is stored once although three units
    // were granted.
    EXPECT_EQ(Granted(), std::vector<std::string>{"fb.1"});
    EXPECT_EQ(payments->PaymentIds, std::vector<std::string>{"fb.1"});
    EXPECT_TRUE(log->Contains("count: 3 product: coins_pack_1"));
    EXPECT_EQ(SocialCalls("logPurchase").size(), 3u);
    const auto events = SocialCalls("logAppEvent");
    ASSERT_EQ(events.size(), 3u);
    // The event name is compared letter for letter and is not the product key, which travels
    // separately as the second parameter.
    EXPECT_EQ(std::get<std::string>(events[0].arguments[0]), "purchased_coint_pack_1");
    const auto& parameters = std::get<Platform::SdkParameters>(events[0].arguments[2]);
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].first, "fb_level");
    // std::get needs the exact type held and throws otherwise, so the level must be logged as a
    // 64-bit integer.
    EXPECT_EQ(std::get<std::int64_t>(parameters[0].second), progress->BubblesLevel);
    EXPECT_EQ(std::get<std::string>(parameters[1].second), "coins_pack_1");
}

// What grants nothing, and a test payment, which grants without the social network's purchase events.
TEST_F(FBPaymentSystemTest, OnlyCompletedPaymentsOfKnownProductsGrant) {
    struct Case {
        const char* name;
        Engine::Json report;
        int purchases;
    };
    // A quantity of 1000 is refused outright, not cut down to a permitted number. The array of
    // wrong kinds holds a bare number, a numeric status with text for items, and a completed
    // payment whose item is a number; each must be passed over without throwing.
    const std::vector<Case> cases{
        {"not completed", Report(R"("status":"initiated","id":"fb.2")"), 0},
        {"an unknown product", Report(R"("status":"completed","id":"fb.3")", "gold_mountain"), 0},
        {"too many", Report(R"("status":"completed","id":"fb.4")", "coins_pack_1", 1000), 0},
        {"no array", *Engine::ParseJson(R"({"status":"completed"})"), 0},
        {"an empty array", Engine::Json::array(), 0},
        {"members of the wrong kind",
         *Engine::ParseJson(R"([7,{"status":1,"items":"x"},{"status":"completed","items":[3]}])"), 0},
        {"a test payment", Report(R"("status":"completed","id":"fb.5","test":1)"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The history adds up over the cases, so each one measures its own difference.
        const int before = Purchases("coins_pack_1");
        report.reported.Raise(c.report);
        EXPECT_EQ(Purchases("coins_pack_1") - before, c.purchases);
    }
    // Checked after the loop, so it covers the test payment too, which was granted and still
    // logged no purchase.
    EXPECT_TRUE(SocialCalls("logPurchase").empty());
    EXPECT_TRUE(SocialCalls("logAppEvent").empty());
    EXPECT_TRUE(log->ContainsSubstring("lists 1000 of coins_pack_1; not granted"));
}

// The server reports a payment at every check until it is consumed: it is granted once, and skipped after.
TEST_F(FBPaymentSystemTest, APaymentReportedTwiceIsGrantedOnce) {
    const Engine::Json twice = Report(R"("status":"completed","id":"fb.6")");
    report.reported.Raise(twice);
    // The same id arrives again with the product still known and the status still completed, so
    // the remembered id is what stops the second grant.
    report.reported.Raise(twice);
    EXPECT_EQ(Purchases("coins_pack_1"), 1);
    EXPECT_EQ(Granted(), std::vector<std::string>{"fb.6"});
    EXPECT_TRUE(log->ContainsSubstring("payment fb.6 is granted already; skipped"));
    EXPECT_EQ(payments->PaymentIds, std::vector<std::string>{"fb.6"});
}

// Whatever leads up to the key is dropped and ".html" is removed from the end, even when repeated:
// "fb/fb/coins.html.html" gives "coins". A bare key passes through unchanged, and empty text stays
// empty.
TEST_F(FBPaymentSystemTest, AProductUrlYieldsItsKey) {
    for (const auto& [url, key] :
         std::vector<std::pair<std::string, std::string>>{{Page("coins_pack_2"), "coins_pack_2"},
                                                          {"coins_pack_3", "coins_pack_3"},
                                                          {"fb/fb/coins.html.html", "coins"},
                                                          {"", ""}})
        EXPECT_EQ(FBPaymentSystem::GetProductIdFromUrl(url), key) << url;
}

// The dialog opens on the product's page; every answer asks for a state check 2 s later, and only a
// completed one shows the thanks popup. Nothing is granted on the dialog's word, and a store product starts
// no dialog.
TEST_F(FBPaymentSystemTest, TheDialogAsksForAStateCheckAndGrantsNothing) {
    const int coins = game->GetCoins();
    struct Case {
        const char* name;
        Platform::SocialResult answer;
        bool thanks;
    };
    // A default SocialResult counts as completed; the first member marks a cancelled dialog and
    // the second carries an error text.
    for (const Case& c : std::vector<Case>{{"completed", {}, true},
                                           {"cancelled", {true, {}, {}}, false},
                                           {"an error", {false, "network", {}}, false}}) {
        SCOPED_TRACE(c.name);
        social->payAnswer = c.answer;
        // The call log is not cleared between cases, so the dialog opened here is found by
        // comparing counts.
        const std::size_t dialogs = SocialCalls("CanvasPay").size();
        iap->BuyProductID(iap->ProductsStorage->GetItemByProductKey("coins_pack_2"));
        const auto calls = SocialCalls("CanvasPay");
        ASSERT_EQ(calls.size(), dialogs + 1);
        EXPECT_EQ(std::get<std::string>(calls.back().arguments[0]), Page("coins_pack_2"));
        EXPECT_EQ(std::get<std::string>(calls.back().arguments[1]), "purchaseitem");
        EXPECT_EQ(std::get<std::int64_t>(calls.back().arguments[2]), 1);
        // Cleared after the purchase starts and before the step that brings the answer, so the one
        // delay recorded belongs to that answer.
        report.delays.clear();
        TestSupport::Step();
        EXPECT_EQ(report.delays, std::vector<float>{2.0f});
        // The popup is found even when the dialog was cancelled or failed; only its visibility
        // differs.
        auto* thanks = UIMainController::Instance()->GetWindow<UIThanksForPurchasePopup>();
        ASSERT_NE(thanks, nullptr);
        EXPECT_EQ(thanks->IsWindowVisible(), c.thanks);
        thanks->CloseWindow();
        // Sixty frames of 1/60 s give the popup a full second to close before the next case looks
        // at it.
        TestSupport::Step(1.0f / 60, 60);
    }
    EXPECT_EQ(game->GetCoins(), coins);

    // A plain IAPMobileProduct, not an FBProduct, goes straight to the payment system. The dialog
    // count must stay at the 3 opened by the loop.
    IAPMobileProduct store;
    store.Key = "store_only";
    payments->BuyProduct(store);
    EXPECT_EQ(SocialCalls("CanvasPay").size(), 3u);
}

// The older direct purchase opens its page's dialog and, on a completed answer, only asks for a state check.
TEST_F(FBPaymentSystemTest, TheDirectPurchaseGrantsNothingOnTheDialogsWord) {
    StoreProductData data;
    data.ProductKey = "coins_pack_1";
    data.RewardsList = {{RewardType::Coins, 1000}};
    data.Price = 1.99f;
    const ProductItem item(data);
    // The price text is empty although the data holds 1.99.
    EXPECT_EQ(item.GetPrice(), "");
    const int coins = game->GetCoins();
    // A static call that bypasses the fixture's controller. The social network's answer is left at
    // its default, the completed one, so the step below delivers a success.
    FbPayments::BuyProduct(item);
    TestSupport::Step();
    const auto calls = SocialCalls("CanvasPay");
    ASSERT_EQ(calls.size(), 1u);
    // This route opens a page under "opengraph/", not the "fb/" page that Page builds.
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]),
              ConstantsNetwork::GetBaseURL() + "opengraph/coins_pack_1.html");
    // The item lists a reward of 1000 coins, so an unchanged balance shows that the completed
    // answer did not pay it out.
    EXPECT_EQ(game->GetCoins(), coins);
}
