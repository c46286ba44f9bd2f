/*
 * Checks which milestones and purchases are reported to AppsFlyer and Facebook, with which values,
 * and when progress is saved. Deposits and retention are steered by flags in progress, and
 * retention also by the time since the creation. The SDK calls go into one shared log that keeps
 * growing, so each test notes its size first and looks only at what comes after. A final test
 * covers the start of the attribution SDK and the masking of its key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsMilestones.h"
#include "analytics/AppsFlyerWrapper.h"
#include "analytics/FacebookAnalyticsWrapper.h"
#include "platform/SdkCallLog.h"
#include "support/StartedCoreFixture.h"

using Norvanes::Analytics::AnalyticsMilestones;
using Norvanes::Analytics::DTOBuyIap;
using Norvanes::Analytics::TXN_RESULT;
using Platform::SdkArgument;
using Platform::SdkCall;
using Platform::SdkCallLog;
using Platform::SdkParameters;

namespace {

// Seconds since 1970, the zero point for the retention ages below.
constexpr int kCreated = 1'700'000'000;
// Ages in seconds: 7 * 86400 = 604800 and 30 * 86400 = 2592000.
constexpr long long kDay7 = 604800, kDay30 = 2592000;

// The attribution and social-network calls since `from`, as "sink method(first text argument)".
std::vector<std::string> Calls(std::size_t from) {
    std::vector<std::string> calls;
    for (std::size_t i = from; i < SdkCallLog::Calls().size(); ++i) {
        const SdkCall& call = SdkCallLog::Calls()[i];
        // Calls to other sinks are left out of the result, but they still take up places in the
        // log, so a position in this list is not an index into SdkCallLog.
        if (call.sink != "AppsFlyer" && call.sink != "Facebook") continue;
        // A first argument that is not text gives an empty name: logPurchase starts with the
        // price, a double, and so reads "Facebook logPurchase()".
        const auto* name = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
        calls.push_back(call.sink + " " + call.method + "(" + (name ? *name : "") + ")");
    }
    return calls;
}

class MilestonesTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        // Stops here if the base SetUp failed, because core is used on the next line.
        if (HasFatalFailure()) return;
        analytics = core->AnalyticsController();
        progress->CreateTime = kCreated;
    }

    Norvanes::Analytics::AnalyticsController* analytics = nullptr;
};

// The first purchase sends the first deposit, the next the second, later ones nothing; a second flag set
// without the first sends nothing ever. Each milestone goes to both sinks with its values and is saved.
TEST_F(MilestonesTest, DepositsFollowTheirTwoFlags) {
    // Both flags before the call, the calls expected from it, and both flags after it.
    struct Case {
        bool first, second;
        std::vector<std::string> calls;
        bool firstAfter, secondAfter;
    };
    const Case cases[] = {
        {false,
         false,
         {"AppsFlyer sendEvent(1_st_deposit)", "Facebook logAppEvent(fb_mobile_initiated_checkout)"},
         true,
         false},
        {true,
         false,
         {"AppsFlyer sendEvent(2_nd deposit )", "Facebook logAppEvent(fb_mobile_achievement_unlocked)"},
         true,
         true},
        {true, true, {}, true, true},
        {false, true, {}, false, true},
    };
    // Done once before the loop, so that the SDK's own start calls lie before each starting point
    // and stay out of the compared lists.
    analytics->AppsFlyer()->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.second);
        progress->Analytics_Is_FirstDeposit = c.first;
        progress->Analytics_Is_SecondDeposit = c.second;
        // Forgets earlier saves, so that Saved() answers for this case alone.
        ForgetSaves();
        log->Clear();
        const std::size_t before = SdkCallLog::Calls().size();
        AnalyticsMilestones::Deposit(*analytics, *core->StorageController());
        EXPECT_EQ(Calls(before), c.calls);
        EXPECT_EQ(progress->Analytics_Is_FirstDeposit, c.firstAfter);
        EXPECT_EQ(progress->Analytics_Is_SecondDeposit, c.secondAfter);
        // A save is expected exactly when something was sent; a call that changes no flag must not
        // write.
        EXPECT_EQ(Saved(), !c.calls.empty());
        // Without a send there is no call at index `before` to look at.
        if (c.calls.empty()) continue;
        // The AppsFlyer call comes first in each expected list, so it sits at `before`; its second
        // argument holds the parameters.
        EXPECT_EQ(SdkCallLog::Calls()[before].arguments.at(1),
                  SdkArgument(SdkParameters{{"af_success", std::string("true")}}));
        // The flag as it was before the call decides the name: if the first deposit was already
        // marked, this one is the second.
        const std::string name = c.first ? "SecondDeposit" : "FirstDeposit";
        EXPECT_TRUE(log->Contains("[x] ANALYTICS (AppsFlyer) >> " + name));
        EXPECT_TRUE(log->Contains("[x] ANALYTICS (Facebook) >> " + name));
    }
}

// Day 7 from 604800 s after the creation to a day less a second later, day 30 likewise from 2592000 s; one
// milestone per check; a clock before the creation sends nothing.
TEST_F(MilestonesTest, RetentionLiesInItsDayWindows) {
    // The clock to pass in, the two flags saying what was already sent, and the expected calls.
    struct Case {
        const char* name;
        long long now;
        bool day7Sent, day30Sent;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> day7 = {"AppsFlyer sendEvent(day_7_retention)",
                                           "Facebook logAppEvent(fb_mobile_rate)"};
    const std::vector<std::string> day30 = {"AppsFlyer sendEvent(day_30_retention)",
                                            "Facebook logAppEvent(fb_mobile_search)"};
    // Day 7 covers ages 604800 to 691199 and day 30 covers 2592000 to 2678399, both ends included.
    // The rows test the edges, for example 604799 and 691200 send nothing. Day 30 does not need
    // day 7 to have been sent, and a missed day 7 is not made up for later.
    const Case cases[] = {
        {"a second before day 7", kCreated + kDay7 - 1, false, false, {}},
        {"day 7 to the second", kCreated + kDay7, false, false, day7},
        {"day 7's last second", kCreated + kDay7 + 86399, false, false, day7},
        {"day 7 sent", kCreated + kDay7 + 10, true, false, {}},
        {"a day after day 7", kCreated + kDay7 + 86400, false, false, {}},
        {"day 30's last second", kCreated + kDay30 + 86399, false, false, day30},
        {"day 30 without day 7", kCreated + kDay30, false, false, day30},
        {"day 30 sent", kCreated + kDay30, true, true, {}},
        {"a day after day 30", kCreated + kDay30 + 86400, false, false, {}},
        {"clock set back", kCreated - 5, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress->Analytics_Is_DayRetention_7 = c.day7Sent;
        progress->Analytics_Is_DayRetention_30 = c.day30Sent;
        ForgetSaves();
        const std::size_t before = SdkCallLog::Calls().size();
        // The time is a parameter, so the result does not depend on the real clock.
        AnalyticsMilestones::Retention(*analytics, *core->StorageController(), c.now);
        EXPECT_EQ(Calls(before), c.calls);
        EXPECT_EQ(Saved(), !c.calls.empty());
    }
}

// Only an authorized transaction is reported, with its six values in order and one line.
TEST_F(MilestonesTest, ResultTransactionReportsAnAuthorizedPurchaseOnly) {
    // Content type, revenue, currency and quantity, all as text; the parameters below show where
    // each one ends up.
    const DTOBuyIap data{"shop", "4.99", "EUR", "1200"};
    for (const TXN_RESULT result : {TXN_RESULT::NoResult, TXN_RESULT::Authorized, TXN_RESULT::Refused,
                                    TXN_RESULT::Canceled, TXN_RESULT::Pending, TXN_RESULT::Error}) {
        SCOPED_TRACE(static_cast<int>(result));
        log->Clear();
        const std::size_t before = SdkCallLog::Calls().size();
        analytics->AppsFlyer()->ResultTransaction(data, result, "com.norvanes.coins_2", "GPA.77", true);
        if (result != TXN_RESULT::Authorized) {
            EXPECT_TRUE(Calls(before).empty());
            // The whole log must be empty, so a rejected result may not leave even a note.
            EXPECT_TRUE(log->Messages().empty());
            continue;
        }
        ASSERT_EQ(Calls(before), std::vector<std::string>{"AppsFlyer sendEvent(af_purchase)"});
        // The parameters are a list of pairs and not a map, so their order is compared along with
        // their values.
        EXPECT_EQ(SdkCallLog::Calls()[before].arguments.at(1),
                  SdkArgument(SdkParameters{{"af_content_id", std::string("com.norvanes.coins_2")},
                                            {"af_content_type", std::string("shop")},
                                            {"af_revenue", std::string("4.99")},
                                            {"af_currency", std::string("EUR")},
                                            {"af_order_id", std::string("GPA.77")},
                                            {"af_quantity", std::string("1200")}}));
        EXPECT_EQ(
            log->Messages(),
            std::vector<std::string>{
                "[x] ANALYTICS (AppsFlyer) >> ResultTransaction | purchaseName = com.norvanes.coins_2 | "
                "data.ConternType = shop | data.Revenue = 4.99 | data.Currency = EUR | paymentId = GPA.77 | "
                "data.Quantity = 1200"});
    }
}

// A confirmed purchase goes to both sinks: the attribution report of the product and the social network's
// purchase log of the local price, which the payment system sends later on its own.
TEST_F(MilestonesTest, APurchaseReachesBothSinks) {
    const std::size_t before = SdkCallLog::Calls().size();
    // Price and quantity go in as numbers and come out as text, 4.99f as "4.99" and 1200 as
    // "1200". This call reaches AppsFlyer only; the Facebook log needs the separate call below.
    AnalyticsMilestones::Purchase(*analytics, "com.norvanes.coins_2", "GPA.77", "bank", 4.99f, "EUR", 1200);
    ASSERT_EQ(Calls(before), (std::vector<std::string>{"AppsFlyer sendEvent(af_purchase)"}));
    analytics->FacebookAnalytics()->Purchase(4.99f, "EUR");
    ASSERT_EQ(Calls(before),
              (std::vector<std::string>{"AppsFlyer sendEvent(af_purchase)", "Facebook logPurchase()"}));
    const auto& values = std::get<SdkParameters>(SdkCallLog::Calls()[before].arguments.at(1));
    // Places 2 and 5 are the revenue and the quantity, in the same order as in the transaction
    // test above.
    EXPECT_EQ(values.at(2).second, Platform::SdkValue(std::string("4.99")));
    EXPECT_EQ(values.at(5).second, Platform::SdkValue(std::string("1200")));
    // Index before + 1 requires that no other SDK call came between the two. The price is the
    // float widened to double, about 4.98999977, so a plain 4.99 would not be equal.
    EXPECT_EQ(SdkCallLog::Calls()[before + 1].arguments,
              (std::vector<SdkArgument>{static_cast<double>(4.99f), std::string("EUR"), SdkParameters{}}));
    EXPECT_TRUE(log->Contains("[x] ANALYTICS (Facebook) >> Purchase >> price = 4.99 | currency = EUR"));
}

// The attribution SDK starts with the build settings' key and package name, recorded masked and never
// logged; its debug mode is on outside Production only.
TEST_F(MilestonesTest, TheAttributionSdkStartsWithItsMaskedKey) {
    const std::string key = analytics->AppsFlyer()->DEV_KEY;
    // The mask below cuts at character 17; stopping here on another length keeps substr within
    // range.
    ASSERT_EQ(key.size(), 21u);
    for (const auto environment :
         {GeneralSettings::Environment::Development, GeneralSettings::Environment::Production}) {
        SCOPED_TRACE(static_cast<int>(environment));
        // Set before Init, since the debug flag expected below follows from it.
        BuiltInSettings::GetGeneralSettings().environment = environment;
        log->Clear();
        const std::size_t before = SdkCallLog::Calls().size();
        analytics->AppsFlyer()->Init();
        // Only the last four characters stay readable: 17 stars and 4 characters make up the full
        // length of 21.
        const std::string masked = std::string(17, '*') + key.substr(17);
        const std::string package = analytics->AppsFlyer()->ANDROID_PACKAGE_NAME;
        std::vector<std::vector<SdkArgument>> arguments;
        std::vector<std::string> methods;
        // Takes the calls of all sinks, unlike Calls(), so Init may make no further SDK call of
        // any kind.
        for (std::size_t i = before; i < SdkCallLog::Calls().size(); ++i) {
            methods.push_back(SdkCallLog::Calls()[i].method);
            arguments.push_back(SdkCallLog::Calls()[i].arguments);
        }
        // The order counts: key, debug mode and app id are set before initSDK starts the SDK.
        EXPECT_EQ(methods,
                  (std::vector<std::string>{"setAppsFlyerKey", "setIsDebug", "setAppID", "initSDK"}));
        EXPECT_EQ(arguments, (std::vector<std::vector<SdkArgument>>{
                                 {masked},
                                 {environment != GeneralSettings::Environment::Production},
                                 {SdkCallLog::Masked(package)},
                                 {masked, analytics->AppsFlyer()->CALLBACK}}));
        // Makes the comparison above mean something: if Masked returned its input unchanged, an
        // unmasked package name would pass there too.
        EXPECT_NE(SdkCallLog::Masked(package), package);
        // Searches each logged line for the full key and prints the line that contains it.
        for (const std::string& line : log->Messages()) EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

}  // namespace
