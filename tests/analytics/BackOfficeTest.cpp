/*
 * Tests the BackOffice client and the records it sends, from the text of a parameter map to the
 * answers coming back from the library. The parameter and record tests need no engine; the others
 * run on a loaded scene with a desktop bridge that records calls in SdkCallLog and answers a frame
 * later, so they step the engine between a request and its answer. Operations depend on AppOpen
 * having been called first, and several tests run the same call on both sides of it. Purchase
 * validations are matched to their callbacks by order id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/sdk/BackOffice.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "platform/Platform.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineTest.h"

using BackOfficeSDK::BackOffice;
using BackOfficeSDK::CustomParams;
using BackOfficeSDK::LevelAttemptInfo;
using BackOfficeSDK::ProductMovementInfo;
using BackOfficeSDK::ValidatePurchaseStatus;
using Platform::SdkArgument;
using Platform::SdkCall;
using Platform::SdkCallLog;
using TestSupport::MapEntries;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class BackOfficeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::Register("Plain", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Plain");
        // The fixture keeps its own pointer to the bridge, so a test can set what the library will
        // answer.
        bridge = std::make_shared<Platform::DesktopBackOfficeBridge>();
        Platform::SetBackOfficeBridge(bridge);
    }

    // The calls recorded from `from` on.
    static std::vector<SdkCall> CallsFrom(std::size_t from) {
        const auto& calls = SdkCallLog::Calls();
        return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
    }

    std::shared_ptr<Platform::DesktopBackOfficeBridge> bridge;
};

// The text of an argument that must be a text.
std::string TextOf(const SdkArgument& argument) {
    // get_if in place of std::get, so an argument of another kind is reported as a test failure
    // and reads as empty, where std::get would throw.
    const auto* text = std::get_if<std::string>(&argument);
    EXPECT_NE(text, nullptr);
    return text ? *text : std::string();
}

}  // namespace

// Ints, longs and bools share the long map, each kind its map; a key put again keeps its first place; the map
// texts end every entry with the separator; reads of absent keys give the kind's default.
TEST(CustomParamsTest, KeysKeepTheirFirstPlaceInTheMapOfTheirKind) {
    CustomParams p;
    p.PutInt("LevelId", 12);
    p.PutBool("Completed", true);
    // Beyond the 32-bit range, which shows that the map keeps the full 64 bits.
    p.PutLong("Coins", -5'000'000'000);
    p.PutDouble("Gross", 1.5);
    p.PutString("ABGroup", "B");
    p.PutString("Name", std::nullopt);
    // Replaces the 12 put above but keeps the key in first place, as the map text below shows.
    p.PutInt("LevelId", 13);
    p.PutBool("Flag", false);

    // Ints, bools and longs stand together in the order in which their keys were first put, with
    // bools written as 1 and 0.
    EXPECT_EQ(p.LongMap(), "LevelId=13bo_sep\nCompleted=1bo_sep\nCoins=-5000000000bo_sep\nFlag=0bo_sep\n");
    EXPECT_EQ(p.DoubleMap(), "Gross=1.5bo_sep\n");
    EXPECT_EQ(p.StringMap(), "ABGroup=Bbo_sep\nName=bo_sep\n");
    // Eight puts but seven keys, since LevelId was put twice: four in the long map, one in the
    // double map and two in the string map.
    EXPECT_EQ(p.Size(), 7u);
    EXPECT_EQ(p.GetInt("LevelId"), 13);
    EXPECT_EQ(p.GetLong("Coins"), -5'000'000'000);
    EXPECT_TRUE(p.GetBool("Completed"));
    EXPECT_FALSE(p.GetBool("Flag"));
    EXPECT_EQ(p.GetDouble("Gross"), 1.5);
    EXPECT_EQ(p.GetString("ABGroup"), "B");
    // A missing text is stored under its key. GetString answers nullopt both for it and for an
    // absent key, so ContainsString is what tells the two apart.
    EXPECT_TRUE(p.ContainsString("Name"));
    EXPECT_EQ(p.GetString("Name"), std::nullopt);

    EXPECT_FALSE(p.ContainsInt("Gross")) << "a key lives in the map of its kind";
    EXPECT_EQ(p.GetInt("Missing"), 0);
    EXPECT_EQ(p.GetDouble("Missing"), 0);
    EXPECT_EQ(p.GetString("Missing"), std::nullopt);
    EXPECT_FALSE(p.GetBool("Missing"));

    // GetBool compares with 1 and does not test for non-zero, so a stored 2 reads as false.
    p.PutInt("Two", 2);
    EXPECT_FALSE(p.GetBool("Two")) << "only a stored 1 is true";
    // The number is 4294967303, or 2^32 + 7; GetInt keeps the low 32 bits, which leaves 7.
    p.PutLong("Wide", 0x1'0000'0007);
    EXPECT_EQ(p.GetInt("Wide"), 7) << "cut to 32 bits";

    // Without entries each map is an empty text, with no lone separator.
    const CustomParams empty;
    EXPECT_EQ(empty.LongMap() + empty.DoubleMap() + empty.StringMap(), "");
}

// Line breaks and the separator inside a value cannot split its entry; doubles go out with up to 15
// significant digits.
TEST(CustomParamsTest, ValuesNeverSplitTheirEntry) {
    // `value` is what is put and `sent` is what the library should read back.
    struct Case {
        std::string value, sent;
    };
    // Each break character becomes one blank, so "\r\n" gives two. A separator inside a value has
    // its underscore turned into a hyphen. An equals sign stays as it is, so a reader must split
    // an entry at its first one.
    for (const Case& c : std::vector<Case>{{"Pixel 7\n(Google)", "Pixel 7 (Google)"},
                                           {"a\r\nb", "a  b"},
                                           {"one bo_sep two bo_sepbo_sep", "one bo-sep two bo-sepbo-sep"},
                                           {"x=y", "x=y"},
                                           {"", ""}}) {
        SCOPED_TRACE(c.value);
        CustomParams p;
        p.PutString("Device", c.value);
        // A following entry is what a broken value would damage, so it has to be read back intact
        // as well.
        p.PutString("Next", "n");
        EXPECT_EQ(MapEntries(p.StringMap()), (Entries{{"Device", c.sent}, {"Next", "n"}}));
    }
    CustomParams p;
    p.PutDouble("Third", 1.0 / 3.0);
    p.PutDouble("Whole", 2);
    p.PutDouble("Big", 1e20);
    // One third is cut to 15 digits, a whole number gets no decimal point, and a large one goes
    // out in exponent form.
    EXPECT_EQ(p.DoubleMap(), "Third=0.333333333333333bo_sep\nWhole=2bo_sep\nBig=1e+20bo_sep\n");
}

// A record with every optional left unset sends its 24 fixed keys in order; each optional joins once set.
TEST(LevelAttemptInfoTest, UnsetOptionalsAreLeftOutAndEachSetOneIsSent) {
    // A record as constructed, so everything found in it below is sent unconditionally.
    const LevelAttemptInfo unset;
    const CustomParams params = unset.toCustomParams();
    std::vector<std::string> longs;
    // The pairs are walked rather than the text compared, since here just the keys and their order
    // matter.
    for (const auto& [key, value] : params.MapLong()) longs.push_back(key);
    EXPECT_EQ(longs,
              (std::vector<std::string>{
                  "BundleVer", "IsTutorial", "TypeId",       "LevelId",      "Goal1",           "Goal2",
                  "Goal3",     "Goal4",      "TilesRec1",    "TilesRec2",    "TilesRec3",       "TilesRec4",
                  "StepsLim",  "Completed",  "AddSteps",     "BoostsOnLvl",  "BoostsBeforeLvl", "UnusedSteps",
                  "GoldValue", "CoinsSpent", "NewDepositor", "CompletedType"}));
    EXPECT_EQ(params.StringMap(), "ABGroup=bo_sep\n");
    EXPECT_EQ(params.DoubleMap(), "Gross=0bo_sep\n");
    // 22 longs, ABGroup and Gross.
    EXPECT_EQ(params.Size(), 24u);
    // The getter answers false for an unset value, although the key itself is not sent.
    EXPECT_FALSE(unset.IsDepositorClient());

    // One optional field per case: its key, a function that sets it, and the number expected under
    // that key.
    struct Case {
        const char* key;
        std::function<void(LevelAttemptInfo&)> set;
        std::int64_t sent;
    };
    // The values include 0, false and -1, because being set decides whether a field is sent, not
    // being different from zero.
    const std::vector<Case> cases = {
        {"LevelVer", [](LevelAttemptInfo& i) { i.LevelVer = 0; }, 0},
        {"Crown", [](LevelAttemptInfo& i) { i.Crown = 3; }, 3},
        {"IsDepositorClient", [](LevelAttemptInfo& i) { i.SetIsDepositorClient(false); }, 0},
        {"BeforeLvlBooster1", [](LevelAttemptInfo& i) { i.BeforeLvlBooster1 = 2; }, 2},
        {"BeforeLvlBooster5", [](LevelAttemptInfo& i) { i.BeforeLvlBooster5 = -1; }, -1},
        {"OnLvlBooster3", [](LevelAttemptInfo& i) { i.OnLvlBooster3 = 4; }, 4},
        {"EventAvailable2", [](LevelAttemptInfo& i) { i.EventAvailable2 = 1; }, 1},
        {"LevelVerDate",
         [](LevelAttemptInfo& i) { i.LevelVerDate = std::chrono::sys_seconds(std::chrono::seconds(259201)); },
         259201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new record for each case, so that 24 fixed keys and one optional make exactly 25.
        LevelAttemptInfo info;
        c.set(info);
        const CustomParams sent = info.toCustomParams();
        EXPECT_EQ(sent.Size(), 25u);
        // Reading an absent key gives a default, which would let the cases that expect 0 pass, so
        // presence is asserted first.
        ASSERT_TRUE(sent.ContainsLong(c.key));
        EXPECT_EQ(sent.GetLong(c.key), c.sent);
    }

    LevelAttemptInfo edge;
    // 259200 seconds are 3 × 86400 and are still left out. The case above uses one second more,
    // the first value that is sent, as seconds since the epoch.
    edge.LevelVerDate = std::chrono::sys_seconds(std::chrono::seconds(259200));
    EXPECT_FALSE(edge.toCustomParams().ContainsLong("LevelVerDate"))
        << "three days after the epoch is no date";
    edge.SetIsDepositorClient(true);
    EXPECT_TRUE(edge.IsDepositorClient());
}

// Sets a few fields and compares both complete maps, so the order of the keys and the defaults of
// the other fields are fixed too.
TEST(ProductMovementInfoTest, KeysGoInOrderAndTheSecondaryLevelOnlyWhenSet) {
    ProductMovementInfo info;
    info.ProductType = "coins";
    info.ProductAmount = 10;
    info.LevelId = 4;
    info.IsDepositorClient = true;
    // Numbers that were not set still go out as 0, and the depositor flag as 1. SecondaryLevelId
    // is absent as long as it has no value.
    EXPECT_EQ(MapEntries(info.toCustomParams().LongMap()), (Entries{{"ProductAmount", "10"},
                                                                    {"ProductBalance", "0"},
                                                                    {"UserCost", "0"},
                                                                    {"LevelId", "4"},
                                                                    {"BundleVer", "0"},
                                                                    {"IsDepositorClient", "1"}}));
    // Texts that were not set keep their key with an empty value.
    EXPECT_EQ(
        MapEntries(info.toCustomParams().StringMap()),
        (Entries{{"ProductType", "coins"}, {"Action", ""}, {"TriggerId", ""}, {"TriggerSourceId", ""}}));
    info.SecondaryLevelId = 0;
    EXPECT_EQ(info.toCustomParams().GetInt("SecondaryLevelId"), 0);
    // Needed beside the line above, as GetInt would also answer 0 if the key were absent.
    EXPECT_TRUE(info.toCustomParams().ContainsInt("SecondaryLevelId"));
}

// Before the opening each call is logged and dropped, after it goes through the kept handle; what was dropped
// is not sent later.
TEST_F(BackOfficeTest, EachOperationIsDroppedBeforeTheOpeningAndCalledAfterIt) {
    // Declared ahead of the cases because one of their functions captures it by reference and runs
    // later.
    CustomParams params;
    params.PutInt("LevelId", 3);
    // `operation` is the name in the error line, `method` the library's name for the same call.
    struct Case {
        const char* operation;
        std::function<void()> call;
        const char* method;
        std::vector<SdkArgument> arguments;
    };
    // A purchase without a transaction id sends an empty text in its place. An event with
    // parameters sends a text for each map, empty where a map has no entries, while an event with
    // a null pointer leaves the three map arguments default-constructed.
    const std::vector<Case> cases = {
        {"Purchase",
         [] { BackOffice::Purchase(1.99, "EUR", "coins_1", std::nullopt); },
         "purchase",
         {1.99, std::string("EUR"), std::string("coins_1"), std::string()}},
        {"Purchase",
         [] { BackOffice::Purchase(0.5, "USD", "pack", "T-1"); },
         "purchase",
         {0.5, std::string("USD"), std::string("pack"), std::string("T-1")}},
        {"GameUserId", [] { BackOffice::SetGameUserId("u1"); }, "setGameUserId", {std::string("u1")}},
        {"TrackerId", [] { BackOffice::SetTrackerId(""); }, "setTrackerId", {std::string()}},
        {"PushToken", [] { BackOffice::SetPushToken("tok"); }, "setPushToken", {std::string("tok")}},
        {"Referrer", [] { BackOffice::SetReferrer("ref"); }, "setReferrer", {std::string("ref")}},
        {"SendEvent",
         [&] { BackOffice::SendEvent("LevelSetup", &params); },
         "sendEvent",
         {std::string("LevelSetup"), std::string(), std::string("LevelId=3bo_sep\n"), std::string()}},
        {"SendEvent",
         [] { BackOffice::SendEvent("Bare", nullptr); },
         "sendEvent",
         {std::string("Bare"), {}, {}, {}}},
    };
    // The first round runs while the client is closed: each call has to leave its own error line
    // and none may reach the bridge.
    for (const Case& c : cases) c.call();
    EXPECT_TRUE(SdkCallLog::Calls().empty());
    for (const Case& c : cases)
        EXPECT_TRUE(
            log->Contains(std::string("[BackOffice][") + c.operation +
                          "] Error: before sending an event, you need to call the method \"AppOpen\""))
            << c.operation;

    BackOffice::AppOpen("OrbisleQA");
    EXPECT_TRUE(BackOffice::IsOpened());
    // The opening records calls itself, so their number is the base for the count at the end.
    const std::size_t opened = SdkCallLog::Calls().size();
    log->Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.method);
        c.call();
        // Each operation makes one call, so the newest one belongs to this case.
        const SdkCall& call = SdkCallLog::Calls().back();
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.arguments, c.arguments);
        // After the opening, calls go through the handle that the client keeps, not through one
        // made for a single call.
        EXPECT_EQ(call.handle, "cached");
        EXPECT_EQ(call.sink, "BackOffice");
    }
    // Had the first round been queued, the opening would have released those calls and the total
    // would be higher.
    EXPECT_EQ(SdkCallLog::Calls().size(), opened + cases.size()) << "nothing dropped earlier came late";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

// The log switch and the initialised check reach the library also before the opening, through a handle of
// their own; the install id is asked only once open.
TEST_F(BackOfficeTest, TheLogSwitchAndInitialisedCheckNeedNoOpening) {
    // Set by hand because no opening has happened that could make the library answer true.
    bridge->isInitialized = true;
    BackOffice::SetLogEnable(true);
    EXPECT_TRUE(BackOffice::IsInitialized());
    // Answered without asking the library, as the count of two calls just below confirms.
    EXPECT_EQ(BackOffice::InstallUID(), std::nullopt);
    // Fatal, since both entries are indexed next.
    ASSERT_EQ(SdkCallLog::Calls().size(), 2u);
    EXPECT_EQ(SdkCallLog::Calls()[0].method, "setLogEnable");
    EXPECT_EQ(SdkCallLog::Calls()[0].arguments, std::vector<SdkArgument>{true});
    EXPECT_EQ(SdkCallLog::Calls()[0].handle, "one-off");
    EXPECT_EQ(SdkCallLog::Calls()[1].method, "isInitialized");
    EXPECT_EQ(SdkCallLog::Calls()[1].handle, "one-off");

    BackOffice::AppOpen("OrbisleQA");
    // Once the client is open the bridge's id comes through unchanged.
    bridge->installUid = "uid-7";
    EXPECT_EQ(BackOffice::InstallUID(), "uid-7");
    BackOffice::SetLogEnable(false);
    // The same switch that used a one-off handle above now goes through the kept one.
    EXPECT_EQ(SdkCallLog::Calls().back().handle, "cached");
    // The call before the last one: the install id was asked for just ahead of the log switch.
    EXPECT_EQ(SdkCallLog::Calls()[SdkCallLog::Calls().size() - 2].method, "getInstallUID");
}

// The opening makes the kept object "BackOffice", sends the device's graphics, and the library's answer
// comes a frame later; a second opening calls again on the same object.
TEST_F(BackOfficeTest, TheOpeningMakesTheKeptObjectAndIsAnsweredAFrameLater) {
    // Installed before AppOpen, which joins vendor and name with a blank into its third argument,
    // "ARM Mali-G78".
    auto system = std::make_shared<Platform::DesktopSystemInfo>();
    system->graphicsDeviceVendor = "ARM";
    system->graphicsDeviceName = "Mali-G78";
    Platform::SetSystemInfo(system);
    std::vector<bool> initialized;
    // Subscribed before the opening, so that an answer given too early would be noticed as well.
    BackOffice::Initialize().Subscribe([&](bool success) { initialized.push_back(success); });

    BackOffice::AppOpen("OrbisleQA");
    const SdkCall open = SdkCallLog::Calls().front();
    EXPECT_EQ(open.method, "appOpen");
    // Without a user id the second argument is default-constructed; the later opening with "u9"
    // fills that same place.
    EXPECT_EQ(open.arguments,
              (std::vector<SdkArgument>{std::string("OrbisleQA"), {}, std::string("ARM Mali-G78")}));
    Engine::GameObject* object = Engine::GameObject::Find("BackOffice");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<BackOffice>(), BackOffice::GetInstance());
    EXPECT_TRUE(initialized.empty()) << "answered a frame later";
    // The bridge answers in this frame, and its answer also makes IsInitialized true.
    TestSupport::Step();
    EXPECT_EQ(initialized, std::vector<bool>{true});
    EXPECT_TRUE(BackOffice::IsInitialized());

    Engine::SceneManager::LoadScene("Plain");
    // Comparing addresses shows that the object survived the load and was not made anew under the
    // same name.
    ASSERT_EQ(Engine::GameObject::Find("BackOffice"), object) << "kept over scene loads";
    BackOffice::AppOpen("OrbisleQA", "u9");
    EXPECT_EQ(TextOf(SdkCallLog::Calls().back().arguments[1]), "u9");
    TestSupport::Step();
    // The second opening is answered too, and the subscription made before the first one still
    // hears it.
    EXPECT_EQ(initialized.size(), 2u);

    // A second component does not take over: within a frame its whole object is gone, a warning is
    // logged, and the first instance stays in charge.
    Engine::GameObject::Create("Second")->AddComponent<BackOffice>();
    TestSupport::Step();
    EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("Warning! Duplicate object for BackOffice!"));
    EXPECT_EQ(BackOffice::GetInstance()->gameObject().name(), "BackOffice");
}

// Sends the library's message by name to the object, the way an answer arrives, and collects what
// subscribers hear.
TEST_F(BackOfficeTest, TheInitialisedMessageReadsAnyLetterCaseAndBlanks) {
    BackOffice::AppOpen("OrbisleQA");
    std::vector<bool> heard;
    BackOffice::Initialize().Subscribe([&](bool success) { heard.push_back(success); });
    Engine::GameObject* object = Engine::GameObject::Find("BackOffice");
    // Blanks at the ends and letter case are ignored, and then just "true" counts. The other
    // texts, the empty one and "true1" among them, are still answers and are heard as false.
    for (const char* text : {"true", " TRUE\n", "True", "false", "FALSE ", "yes", "", "true1"})
        object->SendMessage("receiveInitialize", Engine::MessageArg(std::string(text)));
    EXPECT_EQ(heard, (std::vector<bool>{true, true, true, false, false, false, false, false}));
    // An argument that is not a text is logged as an error and gives subscribers no answer, so the
    // count stays at eight.
    object->SendMessage("receiveInitialize", Engine::MessageArg(42));
    EXPECT_TRUE(log->ContainsSubstring("[BackOffice][receiveInitialize] Error:"));
    EXPECT_EQ(heard.size(), 8u);
}

namespace {

// One call of a validation callback. The optional id keeps "no id could be read" apart from "the
// id is empty", and the defaulted comparison lets whole lists be compared.
struct Heard {
    std::optional<std::string> orderId;
    ValidatePurchaseStatus status;
    bool operator==(const Heard&) const = default;
};

}  // namespace

// Every failure of a validation is reported NotValid to its callback once, with its log line; a callback
// that is missing is only logged.
TEST_F(BackOfficeTest, AValidationThatCannotGoOutIsNotValid) {
    const std::string receipt = R"({"orderId":"GPA.1"})";
    // `open` tells whether the client must be open for the case, `heard` what its callback should
    // get, and `logged` the exact error line.
    struct Case {
        const char* name;
        bool open;
        std::optional<std::string> receipt, signature;
        std::optional<Heard> heard;
        const char* logged;
    };
    // The cases follow the checks. A receipt that cannot be parsed or has no orderId gives a null
    // id, an empty orderId is passed on as empty with a message of its own, and a missing
    // signature is found after the id has been read, so the callback still gets GPA.1.
    const std::vector<Case> cases = {
        // Before the opening: the rest run after it.
        {"not open", false, receipt, "sig", Heard{"GPA.1", ValidatePurchaseStatus::NotValid},
         "[BackOffice][ValidatePurchaseAndroid] Error: before validate purchase, you need to call the method "
         "\"AppOpen\""},
        {"no order id", true, R"({"other":1})", "sig", Heard{std::nullopt, ValidatePurchaseStatus::NotValid},
         "[BackOffice][ValidatePurchaseAndroid] Error: Can't parse receipt!"},
        {"malformed receipt", true, "{not json", "sig", Heard{std::nullopt, ValidatePurchaseStatus::NotValid},
         "[BackOffice][ValidatePurchaseAndroid] Error: Can't parse receipt!"},
        {"no receipt", true, std::nullopt, "sig", Heard{std::nullopt, ValidatePurchaseStatus::NotValid},
         "[BackOffice][ValidatePurchaseAndroid] Error: Can't parse receipt!"},
        {"empty order id", true, R"({"orderId":""})", "sig", Heard{"", ValidatePurchaseStatus::NotValid},
         "[BackOffice][ValidatePurchaseAndroid] Error: Receipt doesn't contain orderId!"},
        {"no signature", true, receipt, std::nullopt, Heard{"GPA.1", ValidatePurchaseStatus::NotValid},
         "[BackOffice][ValidatePurchaseAndroid] Error: signature is null!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens once, at the first case that needs it. The opening stays in force, so the case
        // that needs a closed client has to come first.
        if (c.open && !BackOffice::IsOpened()) BackOffice::AppOpen("OrbisleQA");
        log->Clear();
        std::vector<Heard> heard;
        BackOffice::ValidatePurchaseAndroid(c.receipt, c.signature,
                                            [&](const auto& id, ValidatePurchaseStatus s) {
                                                heard.push_back({id, s});
                                            });
        // Two frames pass, so a late or repeated answer would show up in the comparison.
        TestSupport::Step(1.0f / 60, 2);
        EXPECT_EQ(heard, std::vector<Heard>{*c.heard});
        EXPECT_TRUE(log->Contains(c.logged));
        // The one call is appOpen; a validatePurchase that went out in spite of the failure would
        // raise the count.
        EXPECT_EQ(SdkCallLog::Calls().size(), c.open ? 1u : 0u) << "no validatePurchase, only the opening";
    }
    // There is nobody to tell without a callback, so the log line is the whole outcome.
    BackOffice::ValidatePurchaseAndroid(receipt, "sig", nullptr);
    EXPECT_TRUE(log->Contains("[BackOffice][ValidatePurchaseAndroid] Error: Callback is null!"));

    int calls = 0;
    const auto count = [&](const auto&, ValidatePurchaseStatus) { ++calls; };
    // The casts select the overload, since a bare nullptr would fit either pointer type. A null
    // argument is logged and the callback is not called, in contrast to an unreadable receipt.
    BackOffice::ValidatePurchase(static_cast<const BackOfficeSDK::PurchaseEventArgs*>(nullptr), count);
    EXPECT_TRUE(log->Contains("[BackOffice][ValidatePurchase] Error: eventArgs is null!"));
    BackOffice::ValidatePurchase(static_cast<const BackOfficeSDK::StoreProduct*>(nullptr), count);
    EXPECT_TRUE(log->Contains("[BackOffice][ValidatePurchase] Error: product is null!"));
    EXPECT_EQ(calls, 0);
    // The text breaks off after the key, so parsing fails inside the client; the failure has to
    // end in the callback and not in an exception.
    const BackOfficeSDK::StoreProduct broken{"{\"Payload\":"};
    BackOffice::ValidatePurchase(&broken, count);
    EXPECT_TRUE(log->ContainsSubstring("[BackOffice][ValidatePurchase] Error!"));
    EXPECT_EQ(calls, 1) << "an unreadable receipt is NotValid, not silence";
}

// A product's receipt goes out as its payload's json and signature; the library's answer a frame later
// reaches the order's callback once, whatever else arrives.
TEST_F(BackOfficeTest, TheAnswerReachesTheOrdersCallbackOnce) {
    BackOffice::AppOpen("OrbisleQA");
    // The bridge answers 2 for this order, which is reported as ValidAlreadySent. GPA.1 has no
    // entry and gets the bridge's default answer, Valid.
    bridge->validationStatus["GPA.2"] = 2;
    std::vector<Heard> heard;
    const auto hear = [&](const auto& id, ValidatePurchaseStatus s) { heard.push_back({id, s}); };
    const std::string json = R"({"orderId":"GPA.1","productId":"coins_1"})";
    // The receipt is nested: a JSON text whose Payload is itself a JSON text, in which `json` is a
    // text again. Each DumpJson escapes the layer inside it, and the client has to undo both to
    // send `json` exactly as it was.
    const BackOfficeSDK::StoreProduct product{Engine::DumpJson(
        Engine::Json{{"Payload", Engine::DumpJson({{"json", json}, {"signature", "c2ln"}})}})};
    // Holds a pointer to the product, which therefore has to outlive the call.
    const BackOfficeSDK::PurchaseEventArgs purchase{&product};
    BackOffice::ValidatePurchase(&purchase, hear);
    BackOffice::ValidatePurchaseAndroid(R"({"orderId":"GPA.2"})", "s2", hear);
    // The first recorded call is the opening, so the validation of GPA.1 is the second.
    const SdkCall& sent = SdkCallLog::Calls()[1];
    EXPECT_EQ(sent.method, "validatePurchase");
    EXPECT_EQ(sent.arguments, (std::vector<SdkArgument>{json, std::string("c2ln")}));
    // Sending calls nobody back; both answers wait for the next frame.
    EXPECT_TRUE(heard.empty());
    TestSupport::Step();
    EXPECT_EQ(heard, (std::vector<Heard>{{"GPA.1", ValidatePurchaseStatus::Valid},
                                         {"GPA.2", ValidatePurchaseStatus::ValidAlreadySent}}));

    // Answers the library might send: only a well-formed one for an order in flight counts.
    heard.clear();
    // No frame passes until the last step of this test, so both orders stay in flight while
    // answers are delivered by hand.
    BackOffice::ValidatePurchaseAndroid(R"({"orderId":"GPA.3"})", "s3", hear);
    BackOffice::ValidatePurchaseAndroid(R"({"orderId":"GPA.4"})", "s4", hear);
    BackOffice* client = BackOffice::GetInstance();
    // An answer is the order id, a line break and the status. Three parts, a single part and an
    // unknown order are each ignored, and GPA.3 remains in flight after them.
    client->receivePurchaseValidationStatus("GPA.3\n1\nextra");
    client->receivePurchaseValidationStatus("GPA.3");
    client->receivePurchaseValidationStatus("GPA.9\n1");
    EXPECT_TRUE(heard.empty());
    // Two parts for an order in flight make an answer, even though "valid" is no number: it is
    // reported as NotValid and uses the order up.
    client->receivePurchaseValidationStatus("GPA.3\nvalid");
    // GPA.3 has had its answer, so this valid one finds no callback.
    client->receivePurchaseValidationStatus("GPA.3\n1");
    // A number that stands for no known status also ends as NotValid.
    client->receivePurchaseValidationStatus("GPA.4\n7");
    EXPECT_EQ(heard, (std::vector<Heard>{{"GPA.3", ValidatePurchaseStatus::NotValid},
                                         {"GPA.4", ValidatePurchaseStatus::NotValid}}));
    TestSupport::Step();
    EXPECT_EQ(heard.size(), 2u) << "the stand-in's own answers came for orders no longer in flight";
}
