/*
 * Sends deposits through ValidatePurchase and checks which ValidationResult comes back, what is
 * sent and what reaches the log. The first test scripts the replies to track.deposit; the second
 * logs in to a server started with signing options and lets it judge receipts signed with the
 * store key or another one. Validate hides the asynchronous callback by stepping the network until
 * a result is there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/BuildSettings.h"
#include "engine/StoreReceipt.h"
#include "online/GameServerFixture.h"
#include "store/MobileStorePaymentSystem.h"

using Reply = DevServer::ScriptedReply;
using TestSupport::StepUntilNetwork;

namespace {

class PurchaseValidationTest : public GameServerFixture {
protected:
    static DepositDTO Deposit(const std::string& receipt) {
        return {8, "android", receipt, 1000, "EUR", 5.49f};
    }
    std::optional<ValidationResult> Validate(const DepositDTO& deposit) {
        // Empty until the callback runs, which tells a missing answer from each of the results,
        // Failed included. If none arrives, the caller gets the empty value and its own comparison
        // fails as well.
        std::optional<ValidationResult> result;
        server->ValidatePurchase(deposit, [&](ValidationResult r) { result = r; });
        EXPECT_TRUE(StepUntilNetwork([&] { return result.has_value(); }));
        return result;
    }
};

TEST_F(PurchaseValidationTest, TheReplyMapsToTheResultAndTheRecordGoesUnderTheSession) {
    MakeDeviceAccountServer();
    // This session is the one the Authorization header must carry below.
    server->ChangeAccount(std::make_shared<GameServerAccount>("device-id", "device-token", "session-1"));
    struct Case {
        const char* name;
        Reply reply;
        ValidationResult result;
    };
    // Among the Ok replies the data decides: test true gives SuccessTest, false gives Success, and
    // no data gives Failed. A refusal, an HTTP failure or an unreadable body gives Error.
    const std::vector<Case> cases = {
        {"test purchase", {Reply::Kind::Ok, R"({"id":"t-1","test":true})"}, ValidationResult::SuccessTest},
        {"purchase", {Reply::Kind::Ok, R"({"id":"t-2","test":false})"}, ValidationResult::Success},
        {"ok without data", {Reply::Kind::Ok}, ValidationResult::Failed},
        {"refused", {Reply::Kind::Error, "", 3}, ValidationResult::Error},
        {"no server", {Reply::Kind::Http500}, ValidationResult::Error},
        {"garbage", {Reply::Kind::NotJson}, ValidationResult::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().Script("track.deposit", c.reply);
        EXPECT_EQ(Validate(Deposit("receipt-of-the-test")), c.result);
    }
    EXPECT_TRUE(log->Contains("Received transaction id = t-1 True"));
    const auto sent = Sent("track.deposit");
    ASSERT_EQ(sent.size(), cases.size());
    EXPECT_EQ(sent[0].Header("Authorization"), "Session session-1");
    EXPECT_TRUE(sent[0].HasHeader("X-Signature"));
    EXPECT_EQ(sent[0].body,
              R"({"level":8,"platform":"android","receipt":"receipt-of-the-test","gold":1000,"iso":"EUR",)"
              R"("amount":5.49})");
    // Both values were just seen in the request, so these checks show that the log leaves them
    // out.
    EXPECT_FALSE(log->ContainsSubstring("receipt-of-the-test"));
    EXPECT_FALSE(log->ContainsSubstring("session-1"));
}

class SignedPurchaseValidationTest : public PurchaseValidationTest {
protected:
    void SetUp() override {
        PurchaseValidationTest::SetUp();
        // The options are set while the server is stopped, and the base URL is taken from it only
        // after the new start.
        content.Stop();
        content.server().SetGameOptions(TestSupport::SignedGame());
        ASSERT_TRUE(content.Start());
        TestSupport::UseServerBaseUrl(content.BaseUrl());
    }
    // With the default key the receipt counts as the store's own; another key gives the same
    // fields in a payload the server refuses.
    static std::string Receipt(const std::string& order,
                               const std::vector<std::uint8_t>& key = BuildSettings::Get().StoreKeyBytes()) {
        return Engine::StoreReceipt{order, "coins_1", 1'767'225'600'000}.Payload(key);
    }
};

TEST_F(SignedPurchaseValidationTest, TheServerTakesOnlyTheStoresReceiptsAndKnowsAResentOne) {
    MakeServer();
    int completions = 0;
    server->TryLogin([&] { ++completions; });
    ASSERT_TRUE(StepUntilNetwork([&] { return completions > 0; }));
    ASSERT_FALSE(server->GetAccount()->Session.empty());

    EXPECT_EQ(Validate(Deposit(Receipt("order-1"))), ValidationResult::Success);
    EXPECT_EQ(Validate(Deposit(Receipt("order-1"))), ValidationResult::Success) << "resent";
    // A receipt with no order id counts as a test purchase.
    EXPECT_EQ(Validate(Deposit(Receipt(""))), ValidationResult::SuccessTest);
    const std::vector<std::uint8_t> otherKey(128, 'x');
    EXPECT_EQ(Validate(Deposit(Receipt("order-3", otherKey))), ValidationResult::Failed) << "forged";
    std::vector<std::string> ids;
    for (const std::string& line : log->Messages())
        if (line.starts_with("Received transaction id = ")) ids.push_back(line);
    // Four deposits leave three lines, because the forged one gets no transaction id.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], ids[1]) << "a known order keeps its id";
}

}  // namespace
