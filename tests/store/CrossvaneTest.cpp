/*
 * Exercises the static Crossvane ad wrapper from both sides: calls that go out through a bridge
 * and text messages that come back in through a scene object. Outgoing calls are read back from
 * the shared SDK call log, while incoming ones are sent by name to the game object that exists
 * once Initialize has run, and subscribed lambdas collect the resulting events in local vectors.
 * The fixture supplies an empty scene and a fresh desktop bridge but does not initialise the
 * wrapper, so a test has to call Initialize before it sends a message. The last test sends no
 * messages itself: it steps time and lets the bridge produce them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "platform/Platform.h"
#include "store/sdk/Crossvane.h"
#include "support/EngineTest.h"

using CrossvaneSDK::AdError;
using CrossvaneSDK::Crossvane;
using CrossvaneSDK::MotivatedRewardInfo;
using Platform::SdkCall;
using Platform::SdkCallLog;

namespace {

// Shared tail of the log line; the test puts the bracketed operation in front, as in
// "[Crossvane][CacheVideo] Error: ...". The match is on exact text, so rewording the wrapper's
// message breaks it.
constexpr const char* kBeforeInit = "Error: First you need to call the method \"Initialize\"";

// Leaves the wrapper uninitialised, because one test checks the state before Initialize.
class CrossvaneTest : public TestSupport::EngineTest {
protected:
    // The base set-up runs first. The registered scene builder adds nothing, so an object found
    // later under the wrapper's name was not put there by the scene.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::Register("Plain", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Plain");
        // Installed before a test body runs, so Initialize already meets this bridge. The fixture
        // keeps its own shared pointer to it, through which the last test scripts failures and
        // rewards.
        Platform::SetCrossvaneBridge(bridge);
    }
    // The calls of one method, in order.
    static std::vector<SdkCall> Calls(const std::string& method) {
        // The result is a fresh copy on each call, so an element taken straight from Calls(...)
        // lives only until the end of that statement. Keep the vector in a variable to use it
        // longer.
        std::vector<SdkCall> found;
        // Both sink and method are compared because the log is shared with other SDKs.
        for (const SdkCall& call : SdkCallLog::Calls())
            if (call.sink == "Crossvane" && call.method == method) found.push_back(call);
        return found;
    }
    static std::string Text(const SdkCall& call, std::size_t index = 0) {
        const auto* text =
            index < call.arguments.size() ? std::get_if<std::string>(&call.arguments[index]) : nullptr;
        return text ? *text : "<none>";
    }
    static void Send(const std::string& message, const std::string& text) {
        Engine::GameObject* object = Engine::GameObject::Find(Crossvane::kObjectName);
        // ASSERT_NE leaves only this helper, not the calling test, and it compiles here because
        // the helper returns void. Without Initialize the message is not sent and the test carries
        // on to its next check.
        ASSERT_NE(object, nullptr);
        object->SendMessage(message, Engine::MessageArg(text));
    }

    std::shared_ptr<Platform::DesktopCrossvaneBridge> bridge =
        std::make_shared<Platform::DesktopCrossvaneBridge>();
};

}  // namespace

// Before Initialize every call but the log switch logs its error and reaches no bridge; readiness is false.
TEST_F(CrossvaneTest, BeforeInitialisingTheCallsLogAndDoNothing) {
    Crossvane::CacheVideo("default");
    Crossvane::ShowVideo("default");
    EXPECT_FALSE(Crossvane::IsReadyVideo("default"));
    Crossvane::AppUserId("user");
    Crossvane::RequestMotivatedRewards();
    Crossvane::RemoveMotivatedRewards({"x"});
    // The order and signature are filled in, so the missing initialisation is what stops this
    // call.
    Crossvane::PurchaseEventAndroid(1.99, "USD", "{\"orderId\": \"GPA.1\"}", "sig");
    // The names are those in the log's brackets, which need not equal the method's:
    // PurchaseEventAndroid logs as "Purchase" here.
    for (const char* operation : {"CacheVideo", "ShowVideo", "IsReadyVideo", "AppUserId",
                                  "RequestMotivatedRewards", "RemoveMotivatedRewards", "Purchase"})
        EXPECT_TRUE(log->Contains(std::string("[Crossvane][") + operation + "] " + kBeforeInit)) << operation;
    Crossvane::LogEnable(true);
    // Counts the unfiltered log, so a record from one of the calls above would raise the size past
    // 1. It is an ASSERT because the next lines read element 0.
    ASSERT_EQ(SdkCallLog::Calls().size(), 1u);
    EXPECT_EQ(SdkCallLog::Calls()[0].method, "setLogEnable");
    // The handle tells the two routes of the log switch apart: "one-off" before Initialize,
    // "cached" after it.
    EXPECT_EQ(SdkCallLog::Calls()[0].handle, "one-off");
    // Switching the log on must not create the message object; that is left to Initialize.
    EXPECT_EQ(Engine::GameObject::Find(Crossvane::kObjectName), nullptr);

    Crossvane::Initialize("app");
    ASSERT_EQ(Calls("initialize").size(), 1u);
    EXPECT_EQ(Text(Calls("initialize")[0]), "app");
    EXPECT_NE(Engine::GameObject::Find(Crossvane::kObjectName), nullptr);
    Crossvane::LogEnable(false);
    // Two log switches are recorded by now, so back() picks the one made after Initialize.
    EXPECT_EQ(Calls("setLogEnable").back().handle, "cached");
}

// Each placement message raises its event with the text; a load failure needs exactly a placement and a
// decimal code, a failed reward request a decimal code.
TEST_F(CrossvaneTest, TheMessagesRaiseTheirEventsAndMalformedTextsAreIgnored) {
    Crossvane::Initialize("app");
    std::vector<std::string> heard;
    // The name is captured by value because the subscribed lambda outlives this call; the vector
    // is captured by reference so that the loop below can clear it between cases.
    const auto listen = [&heard](Engine::Event<const std::string&>& event, const std::string& name) {
        event.Subscribe(
            [&heard, name](const std::string& placement) { heard.push_back(name + ":" + placement); });
    };
    listen(Crossvane::VideoDidCache(), "cache");
    listen(Crossvane::VideoWindowWillDisplay(), "willDisplay");
    listen(Crossvane::VideoWindowDidDisplay(), "didDisplay");
    listen(Crossvane::VideoDidDismiss(), "dismiss");
    listen(Crossvane::VideoWindowWillClose(), "willClose");
    listen(Crossvane::VideoWindowDidClose(), "didClose");
    listen(Crossvane::VideoPostViewDidClick(), "click");
    listen(Crossvane::VideoReceiveReward(), "reward");
    Crossvane::VideoDidFailToLoad().Subscribe([&](const std::string& p, AdError e) {
        heard.push_back("fail:" + p + ":" + std::to_string(static_cast<int>(e)));
    });
    Crossvane::FailedRequestMotivatedRewards().Subscribe(
        [&](AdError e) { heard.push_back("rewardsFailed:" + std::to_string(static_cast<int>(e))); });
    // A load failure is split at the line break: "default\n1" gives placement "default" and code
    // 1. An empty placement is accepted, so "\n3" gives "fail::3", but a missing code, a trailing
    // space, a second line break or a number too large for a 32-bit int such as 99999999999 raises
    // nothing. An unknown message name is ignored as well.
    const struct {
        const char* message;
        const char* text;
        const char* heard;  // empty: nothing
    } cases[] = {
        {"videoDidCacheEvent", "default", "cache:default"},
        {"videoWindowWillDisplayEvent", "a", "willDisplay:a"},
        {"videoWindowDidDisplayEvent", "a", "didDisplay:a"},
        {"videoDidDismissEvent", "a", "dismiss:a"},
        {"videoWindowWillCloseEvent", "a", "willClose:a"},
        {"videoWindowDidCloseEvent", "a", "didClose:a"},
        {"videoPostViewDidClickEvent", "a", "click:a"},
        {"videoReceiveRewardEvent", "", "reward:"},
        {"videoDidFailToLoadEvent", "default\n1", "fail:default:1"},
        {"videoDidFailToLoadEvent", "\n3", "fail::3"},
        {"videoDidFailToLoadEvent", "default", ""},
        {"videoDidFailToLoadEvent", "default\nx", ""},
        {"videoDidFailToLoadEvent", "default\n1 ", ""},
        {"videoDidFailToLoadEvent", "default\n", ""},
        {"videoDidFailToLoadEvent", "a\nb\n1", ""},
        {"videoDidFailToLoadEvent", "default\n99999999999", ""},
        {"failedRequestMotivatedRewardsEvent", "3", "rewardsFailed:3"},
        {"failedRequestMotivatedRewardsEvent", "three", ""},
        {"anUnknownEvent", "default", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.text);
        heard.clear();
        Send(c.message, c.text);
        // The first character of c.heard decides: an empty string expects no event, other text
        // expects exactly one. Comparing the whole vector also catches a message that raises a
        // second event.
        EXPECT_EQ(heard, *c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    }
}

// Reward lines of three parts joined by "&arg=" arrive in order; a true answer has the SDK forget them. One
// bad line stops the whole message with InternalError; an empty text brings an empty list and removes
// nothing.
TEST_F(CrossvaneTest, MotivatedRewardsArriveInLineOrderAndOneBadLineFailsTheMessage) {
    Crossvane::Initialize("app");
    std::vector<std::vector<std::string>> delivered;
    bool answer = true;
    // The bool is an output of the handler. The lambda reads answer by reference, so the test can
    // change the reply between messages without subscribing again.
    Crossvane::ReceiveMotivatedRewards().Subscribe(
        [&](const std::vector<MotivatedRewardInfo>& rewards, bool& forget) {
            std::vector<std::string> texts;
            for (const MotivatedRewardInfo& r : rewards)
                texts.push_back(r.RewardId() + "|" + r.AppName() + "|" + std::to_string(r.AmountOfReward()));
            delivered.push_back(texts);
            forget = answer;
        });
    std::vector<AdError> failures;
    Crossvane::FailedRequestMotivatedRewards().Subscribe([&](AdError e) { failures.push_back(e); });

    // The blank line and the final line break are skipped, not treated as bad lines. The second
    // reward shows that an empty app name and a negative amount are valid, giving "r2||-2".
    Send("receiveMotivatedRewardsEvent", "r1&arg=Zolt&arg=5\n\nr2&arg=&arg=-2\n");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], (std::vector<std::string>{"r1|Zolt|5", "r2||-2"}));
    ASSERT_EQ(Calls("removeMotivatedRewards").size(), 1u);
    // Only the ids go back, joined by a line break in the order of delivery.
    EXPECT_EQ(Text(Calls("removeMotivatedRewards")[0]), "r1\nr2");

    answer = false;
    Send("receiveMotivatedRewardsEvent", "r3&arg=Zolt&arg=1");
    // The count stays at the 1 left by the first message, so no new removal was sent.
    EXPECT_EQ(Calls("removeMotivatedRewards").size(), 1u) << "a false answer keeps them";

    // In turn: a second line with two parts, an amount that is not a number, and a line with four
    // parts. The first text opens with a valid reward, which must not be delivered on its own.
    for (const char* bad :
         {"r1&arg=Zolt&arg=5\nr2&arg=Zolt", "r1&arg=Zolt&arg=five", "a&arg=b&arg=1&arg=2"}) {
        SCOPED_TRACE(bad);
        delivered.clear();
        failures.clear();
        Send("receiveMotivatedRewardsEvent", bad);
        EXPECT_TRUE(delivered.empty());
        EXPECT_EQ(failures, std::vector<AdError>{AdError::InternalError});
    }

    // The answer is true again, so the missing removal below comes from the empty list and not
    // from a refusal.
    answer = true;
    delivered.clear();
    Send("receiveMotivatedRewardsEvent", "");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].empty());
    EXPECT_EQ(Calls("removeMotivatedRewards").size(), 1u);
}

// An empty list makes no call, but a list holding only empty ids still makes one, with empty text.
// The check for emptiness thus applies to the list as passed, before empty ids are dropped.
TEST_F(CrossvaneTest, RemovingMotivatedRewardsSendsTheNonEmptyIds) {
    Crossvane::Initialize("app");
    Crossvane::RemoveMotivatedRewards({});
    EXPECT_TRUE(Calls("removeMotivatedRewards").empty());
    Crossvane::RemoveMotivatedRewards({"", "x"});
    Crossvane::RemoveMotivatedRewards({"", ""});
    const auto calls = Calls("removeMotivatedRewards");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(Text(calls[0]), "x");
    EXPECT_EQ(Text(calls[1]), "");
}

// The purchase report reads the store receipt's payload and reports its JSON and signature when the JSON
// names an order; every other receipt is logged, by a fixed text, and not sent.
TEST_F(CrossvaneTest, APurchaseReportNeedsAReceiptWithAnOrderAndASignature) {
    Crossvane::Initialize("app");
    // Builds the nested encoding: the payload is dumped to a string and stored as a string member,
    // and its "json" member is a dumped string too. Reading an order id therefore takes three
    // parses.
    const auto receipt = [](const Engine::Json& payload) {
        return Engine::DumpJson({{"Payload", Engine::DumpJson(payload)}});
    };
    // The id carries a recognisable word, which the checks below search for in the logs.
    const std::string order = Engine::DumpJson({{"orderId", "GPA.secret-order"}});
    // The label in the expected text shows the stage that refused: PurchaseEvent for a receipt or
    // payload that cannot be read, PurchaseEventAndroid for faults in the JSON or signature inside
    // it.
    const struct {
        const char* name;
        std::optional<std::string> receipt;
        const char* logged;  // empty: reported
    } cases[] = {
        {"reported", receipt({{"json", order}, {"signature", "sig"}}), ""},
        {"no receipt", std::nullopt, "[Crossvane][PurchaseEvent] Error: receipt is null!"},
        {"not JSON", "GPA.secret-order", "[Crossvane][PurchaseEvent] Error!"},
        {"no payload", Engine::DumpJson({{"Store", "x"}}), "[Crossvane][PurchaseEvent] Error!"},
        {"empty json", receipt({{"json", ""}, {"signature", "sig"}}),
         "[Crossvane][PurchaseEventAndroid] Error: receipt is null or empty"},
        {"no signature", receipt({{"json", order}}),
         "[Crossvane][PurchaseEventAndroid] Error: signature is null or empty"},
        {"no order", receipt({{"json", "{\"productId\": \"coins\"}"}, {"signature", "sig"}}),
         "[Crossvane][PurchaseEventAndroid] Error: Can't parse receipt!"},
        {"empty order", receipt({{"json", "{\"orderId\": \"\"}"}, {"signature", "sig"}}),
         "[Crossvane][PurchaseEventAndroid] Error: Can't parse receipt!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases expect the same text, so without clearing, a line from an earlier case could
        // satisfy a later one.
        log->Clear();
        // The call log keeps growing over the cases, so each case compares against its own
        // starting count.
        const std::size_t before = Calls("eventPurchase").size();
        const CrossvaneSDK::StoreProduct product{c.receipt, 4.99, "EUR"};
        const CrossvaneSDK::PurchaseEventArgs event{&product};
        Crossvane::PurchaseEvent(&event);
        EXPECT_EQ(Calls("eventPurchase").size(), before + (*c.logged ? 0 : 1));
        if (*c.logged) {
            EXPECT_TRUE(log->Contains(c.logged));
        }
        // Runs for the reported case too: the order id must not reach the log on success or on
        // failure.
        EXPECT_FALSE(log->ContainsSubstring("secret-order"));
    }
    // Just one case is reported, so element 0 is that purchase, with price, currency and receipt
    // as its first three arguments.
    const SdkCall call = Calls("eventPurchase").at(0);
    ASSERT_EQ(call.arguments.size(), 4u);
    EXPECT_EQ(std::get<double>(call.arguments[0]), 4.99);
    EXPECT_EQ(Text(call, 1), "EUR");
    EXPECT_EQ(Text(call, 2).find("secret-order"), std::string::npos) << "the call log masks the receipt";

    // The casts choose the overload; a bare nullptr would fit both pointer types and not compile.
    Crossvane::PurchaseEvent(static_cast<const CrossvaneSDK::PurchaseEventArgs*>(nullptr));
    Crossvane::PurchaseEvent(static_cast<const CrossvaneSDK::StoreProduct*>(nullptr));
    EXPECT_TRUE(log->Contains("[Crossvane][PurchaseEvent] Error: eventArgs is null!"));
    EXPECT_TRUE(log->Contains("[Crossvane][PurchaseEvent] Error: product is null!"));
}

// The stand-in: a placement is ready 0.5 s after it was cached; a shown one displays, plays 2 s, rewards and
// closes in that order and must be cached again; one not ready fails to load at once.
TEST_F(CrossvaneTest, TheStandInCachesShowsAndUsesTheCacheUp) {
    Crossvane::Initialize("app");
    std::vector<std::string> heard;
    // The pairs hold the accessor functions, which event() calls to reach the event. Subscription
    // order has no bearing on the order checked below, as each event appends its name when raised.
    for (auto [event, name] : {std::pair{&Crossvane::VideoDidCache, "cache"},
                               std::pair{&Crossvane::VideoWindowWillDisplay, "willDisplay"},
                               std::pair{&Crossvane::VideoWindowDidDisplay, "didDisplay"},
                               std::pair{&Crossvane::VideoReceiveReward, "reward"},
                               std::pair{&Crossvane::VideoWindowWillClose, "willClose"},
                               std::pair{&Crossvane::VideoWindowDidClose, "didClose"},
                               std::pair{&Crossvane::VideoDidDismiss, "dismiss"}})
        event().Subscribe([&heard, name](const std::string&) { heard.push_back(name); });
    Crossvane::VideoDidFailToLoad().Subscribe([&](const std::string& p, AdError e) {
        heard.push_back("fail:" + p + ":" + std::to_string(static_cast<int>(e)));
    });

    Crossvane::CacheVideo("default");
    // Four steps make 0.4 s, short of the 0.5 s needed; the two below bring it to 0.6 s.
    TestSupport::Step(0.1f, 4);
    EXPECT_FALSE(Crossvane::IsReadyVideo("default"));
    TestSupport::Step(0.1f, 2);
    EXPECT_TRUE(Crossvane::IsReadyVideo("default"));
    EXPECT_EQ(heard, std::vector<std::string>{"cache"});

    heard.clear();
    Crossvane::ShowVideo("default");
    // Checked before time is stepped: showing uses the cache up at once, not when the video
    // closes.
    EXPECT_FALSE(Crossvane::IsReadyVideo("default"));
    TestSupport::Step(0.1f, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"willDisplay", "didDisplay"}));
    // With the step above this makes 2.1 s since the show, just past the 2 s of play.
    TestSupport::Step(0.1f, 20);
    EXPECT_EQ(heard, (std::vector<std::string>{"willDisplay", "didDisplay", "reward", "willClose", "didClose",
                                               "dismiss"}));
    EXPECT_EQ(bridge->shown, std::vector<std::string>{"default"});

    heard.clear();
    Crossvane::ShowVideo("default");
    TestSupport::Step(0.1f, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"fail:default:1"});

    heard.clear();
    // Without a reward, only "reward" drops out of the sequence; the closing events keep their
    // order.
    bridge->rewarded = false;
    // Maps a placement to the error code its load reports, so "broken" yields 3 while "default"
    // still caches.
    bridge->loadFailures["broken"] = 3;
    Crossvane::CacheVideo("broken");
    Crossvane::CacheVideo("default");
    TestSupport::Step(0.1f, 6);
    EXPECT_EQ(heard, (std::vector<std::string>{"fail:broken:3", "cache"}));
    heard.clear();
    Crossvane::ShowVideo("default");
    TestSupport::Step(0.1f, 25);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"willDisplay", "didDisplay", "willClose", "didClose", "dismiss"}));

    bridge->motivatedRewards = {{"r1", "Zolt", 5}};
    std::size_t rewards = 0;
    Crossvane::ReceiveMotivatedRewards().Subscribe(
        [&](const std::vector<MotivatedRewardInfo>& r, bool& forget) {
            rewards = r.size();
            // Setting this makes the wrapper ask the bridge for removal, which empties the
            // bridge's own list and completes the round trip.
            forget = true;
        });
    Crossvane::RequestMotivatedRewards();
    TestSupport::Step(0.1f, 1);
    EXPECT_EQ(rewards, 1u);
    EXPECT_TRUE(bridge->motivatedRewards.empty()) << "forgotten by the SDK";
}
