#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/BuildSettings.h"
#include "engine/StoreReceipt.h"
#include "online/GameServerFixture.h"
#include "store/IAPProduct.h"
#include "store/MobileStorePaymentSystem.h"

using Reply = DevServer::ScriptedReply;
using TestSupport::StepUntilNetwork;

namespace {

class PurchaseValidationTest : public GameServerFixture {
protected:
    DepositDTO Deposit(const std::string& receipt) {
        IAPProductsStorage catalogue;
        catalogue.Add({"coins_1", "", false, 1000, 4.99f, true, 5.49f, "EUR", "coins_1", "", 0});
        const MobileStorePaymentSystem payments(&catalogue);
        return payments.CreateDepositDTO(
            {"coins_1", "", false, 1000, 4.99f, true, 5.49f, "EUR", "coins_1", "", 0}, receipt, 8);
    }
    std::optional<ValidationResult> Validate(const DepositDTO& deposit) {
        std::optional<ValidationResult> result;
        server->ValidatePurchase(deposit, [&](ValidationResult r) { result = r; });
        EXPECT_TRUE(StepUntilNetwork([&] { return result.has_value(); }));
        return result;
    }
};

TEST_F(PurchaseValidationTest, TheReplyMapsToTheResultAndTheRecordGoesUnderTheSession) {
    MakeDeviceAccountServer();
    server->ChangeAccount(std::make_shared<GameServerAccount>("device-id", "device-token", "session-1"));
    struct Case {
        const char* name;
        Reply reply;
        ValidationResult result;
    };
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
    EXPECT_FALSE(log->ContainsSubstring("receipt-of-the-test"));
    EXPECT_FALSE(log->ContainsSubstring("session-1"));

    // A product the catalogue does not know.
    const MobileStorePaymentSystem empty;
    EXPECT_EQ(empty.CreateDepositDTO({"gone", "", false, 50, 1, false, 0, "", "gone", "", 0}, "r", 1).gold,
              0);
}

class SignedPurchaseValidationTest : public PurchaseValidationTest {
protected:
    void SetUp() override {
        PurchaseValidationTest::SetUp();
        content.Stop();
        content.server().SetGameOptions(TestSupport::SignedGame());
        ASSERT_TRUE(content.Start());
        TestSupport::UseServerBaseUrl(content.BaseUrl());
    }
    static std::string Receipt(const std::string& order, bool sandbox,
                               const std::vector<std::uint8_t>& key = BuildSettings::Get().StoreKeyBytes()) {
        return Engine::StoreReceipt{"coins_1", order, 1'767'225'600'000, sandbox}.Issue(key);
    }
};

TEST_F(SignedPurchaseValidationTest, TheServerTakesOnlyTheStoresReceiptsAndKnowsAResentOne) {
    MakeServer();
    int completions = 0;
    server->TryLogin([&] { ++completions; });
    ASSERT_TRUE(StepUntilNetwork([&] { return completions > 0; }));
    ASSERT_FALSE(server->GetAccount()->Session.empty());

    EXPECT_EQ(Validate(Deposit(Receipt("order-1", false))), ValidationResult::Success);
    EXPECT_EQ(Validate(Deposit(Receipt("order-1", false))), ValidationResult::Success) << "resent";
    EXPECT_EQ(Validate(Deposit(Receipt("order-2", true))), ValidationResult::SuccessTest);
    const std::vector<std::uint8_t> otherKey(128, 'x');
    EXPECT_EQ(Validate(Deposit(Receipt("order-3", false, otherKey))), ValidationResult::Error) << "forged";
    std::vector<std::string> ids;
    for (const std::string& line : log->Messages())
        if (line.starts_with("Received transaction id = ")) ids.push_back(line);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], ids[1]) << "a known order keeps its id";
}

// A validator that answers each purchase with the next of its results.
struct ScriptedValidator : IPurchaseValidator {
    void ValidatePurchase(const DepositDTO& deposit,
                          std::function<void(ValidationResult)> callback) override {
        receipts.push_back(deposit.receipt);
        pending = std::move(callback);
    }
    void Answer(ValidationResult result) {
        auto callback = std::move(pending);
        callback(result);
    }
    std::vector<std::string> receipts;
    std::function<void(ValidationResult)> pending;
};

TEST(MobileStorePaymentSystemTest, ValidatesTheHeadOfItsQueueOneAtATime) {
    ScriptedValidator validator;
    MobileStorePaymentSystem payments;
    std::vector<std::string> outcomes;
    payments.OnValidated = [&](const DepositDTO& deposit, ValidationResult result) {
        outcomes.push_back(deposit.receipt + ":" + std::to_string(static_cast<int>(result)));
    };
    payments.SetValidator(&validator);
    payments.ValidateNext();
    EXPECT_TRUE(validator.receipts.empty()) << "nothing waits";
    for (const char* receipt : {"a", "b", "c"}) {
        DepositDTO deposit;
        deposit.receipt = receipt;
        payments.AddPurchase(deposit);
    }
    payments.ValidateNext();
    payments.ValidateNext();
    EXPECT_EQ(validator.receipts, (std::vector<std::string>{"a"})) << "one validation at a time";

    validator.Answer(ValidationResult::Error);
    EXPECT_EQ(payments.PendingCount(), 3u) << "an error keeps the purchase at the head";
    EXPECT_FALSE(payments.IsValidating()) << "and waits for the next poll";
    payments.ValidateNext();
    validator.Answer(ValidationResult::Success);
    validator.Answer(ValidationResult::Failed);
    EXPECT_EQ(validator.receipts, (std::vector<std::string>{"a", "a", "b", "c"}));
    validator.Answer(ValidationResult::SuccessTest);
    EXPECT_EQ(payments.PendingCount(), 0u);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a:2", "a:0", "b:1", "c:3"}));
}

}  // namespace
