/*
 * Checks the game-analytics sink by sending events through a started core and comparing the
 * recorded SDK calls and log lines with tables of expectations. SetUp places the player at a level
 * with a known task, Run performs a send and collects what it left behind, and Check compares that
 * with one Row. The first test covers custom events, which share one SDK method and differ by name
 * and parameters; the second covers reports that each have an SDK method of their own. It ends
 * with levels whose task is missing or has unreadable attempts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/DevToDevWrapper.h"
#include "engine/Json.h"
#include "platform/SdkCallLog.h"
#include "support/StartedCoreFixture.h"

using namespace Norvanes::Analytics::DevToDevAnalytics;
using Platform::SdkArgument;
using Platform::SdkCall;
using Platform::SdkCallLog;
using Platform::SdkParameters;

namespace {

const std::string kTasks = "Assets/SettingsBundles/MainLevelTasks/";

// Builds the settings text of one level task, with version and date fixed so that only the level
// and the attempts vary. The attempts are text and not a number, which lets a task hold "hard" as
// well as "0.357".
std::string Task(int levelId, const std::string& attempts) {
    return Engine::DumpJson(Engine::Json{{"$type", "LevelTaskObject"},
                                         {"levelID", levelId},
                                         {"version", 7},
                                         {"date", "20240105"},
                                         {"attempts", attempts}});
}

SdkArgument Text(const char* text) {
    return std::string(text);
}
// Widens to 64 bits because the recorded arguments hold whole numbers in that type. A variant
// holding the same number as another type compares unequal, so expected whole numbers go through
// here.
std::int64_t Whole(int value) {
    return value;
}

// One send with its expected outcome, filled by position. `call` pairs the SDK method's name with
// its full argument list, so a missing, extra or reordered argument fails the row.
struct Row {
    const char* name;
    std::function<void(Norvanes::Analytics::DevToDevWrapper&)> send;
    // None: no call and no line.
    std::optional<std::pair<std::string, std::vector<SdkArgument>>> call;
    std::string line;
};

// The game-analytics sink's objects against the SDK stand-in's calls. The player is at main level 3, whose
// task has version 7, date 20240105 and attempts 0.357; level 4's attempts read "hard", level 9 has no task.
class GameAnalyticsSinkTest : public StartedCoreFixture {
protected:
    // Level 9 must stay absent for the last loop of the second test. The tutorial settings give
    // step names their numbers: "tutorial_2_start" is 1 and "tutorial_2_end" is 2.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {{kTasks + "3.asset", Task(3, "0.357")},
                {kTasks + "4.asset", Task(4, "hard")},
                {"Assets/Resources/TutorialSettings.asset",
                 R"({"$type": "TutorialSettings_SO", "_steps": [{"Id": 1, "StepName": "tutorial_2_start"},
                     {"Id": 2, "StepName": "tutorial_2_end"}]})"}};
    }

    void SetUp() override {
        StartedCoreFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on to use a progress and a core that may not be set.
        if (HasFatalFailure()) return;
        progress->BubblesLevel = 3;
        sink = core->AnalyticsController()->DevToDev();
    }

    // The game-analytics calls and the sink's log lines of `send`.
    struct Sent {
        std::vector<SdkCall> calls;
        std::vector<std::string> lines;
    };
    // Isolates one send. The SDK call log is not cleared but read from the size it had before,
    // while the text log is cleared; both steps must come before `send` runs. Calls keep their
    // order, so a send that reports twice gives calls[0] and calls[1].
    Sent Run(const std::function<void()>& send) {
        const std::size_t before = SdkCallLog::Calls().size();
        log->Clear();
        send();
        Sent sent;
        for (std::size_t i = before; i < SdkCallLog::Calls().size(); ++i)
            if (SdkCallLog::Calls()[i].sink == "DevToDev") sent.calls.push_back(SdkCallLog::Calls()[i]);
        // The prefix stops at the bracket because not every line goes on with ">>": the real
        // payment line has its event name there.
        for (const std::string& line : log->Messages())
            if (line.starts_with("[x] ANALYTICS (DevToDev)")) sent.lines.push_back(line);
        return sent;
    }

    // The row's call and line, or neither.
    void Check(const Row& row) {
        SCOPED_TRACE(row.name);
        const Sent sent = Run([&] { row.send(*sink); });
        // A row without an expected call must leave nothing in the SDK or in the log, and its
        // `line` is not read.
        if (!row.call) {
            EXPECT_TRUE(sent.calls.empty());
            EXPECT_TRUE(sent.lines.empty());
            return;
        }
        // Ends the row when the count is wrong, since calls[0] would not exist after a send that
        // reported nothing. It returns from Check only, so the remaining rows still run.
        ASSERT_EQ(sent.calls.size(), 1u);
        EXPECT_EQ(sent.calls[0].method, row.call->first);
        EXPECT_EQ(sent.calls[0].arguments, row.call->second);
        EXPECT_EQ(sent.lines, std::vector<std::string>{row.line});
    }

    // Borrowed from the core's controller in SetUp, so it is of use only while that core lives.
    Norvanes::Analytics::DevToDevWrapper* sink = nullptr;
};

}  // namespace

// The six custom events: typed values in order under the service's keys, one line with the sink's labels.
TEST_F(GameAnalyticsSinkTest, CustomEventsReportTheirTypedValuesInOrder) {
    const Row rows[] = {
        {"balance",
         [](auto& s) {
             // Ten values, by position and in the order of the keys. The back office's balance
             // also has IsDepositorClient and Friends, so the same list of numbers does not fit
             // both holders.
             s.Balance()->Send({300, 5, 4, 1, 3, 2, 1, 0, 0, 23});
         },
         {{"customEvent",
           {Text("Balance"), SdkParameters{{"Coins", Whole(300)},
                                           {"Runes", Whole(5)},
                                           {"Lives", Whole(4)},
                                           {"TypeId", Whole(1)},
                                           {"LevelId", Whole(3)},
                                           {"Booster1", Whole(2)},
                                           {"Booster2", Whole(1)},
                                           {"Booster3", Whole(0)},
                                           {"LeaderboardPosition", Whole(0)},
                                           {"DrakkarsSent", Whole(23)}}}}},
         "[x] ANALYTICS (DevToDev) >> Balance_Event >> | coins = 300 | runes = 5 | lives = 4 | typeId = 1 | "
         "levelId = 3 | booster_1 = 2 | booster_2 = 1 | booster_3 = 0 | leaderboardPosition = 0 | "
         "drakkarsSent = 23"},
        {"buy",
         [](auto& s) {
             // The price must reach the SDK as the double 1.99; passed through a float it would
             // become a slightly different number and fail the comparison.
             s.BuyIap()->Send({"coins", "com.norvanes.coins_1", 1.99, 1, 3, "shop"});
         },
         {{"customEvent",
           {Text("BuyIAP"), SdkParameters{{"TypeCur", std::string("coins")},
                                          {"PurchaseName", std::string("com.norvanes.coins_1")},
                                          {"Price", 1.99},
                                          {"TypeId", Whole(1)},
                                          {"LevelId", Whole(3)},
                                          {"SourceTypeId", std::string("shop")}}}}},
         "[x] ANALYTICS (DevToDev) >> BuyIAP_Event >> | typeCur = coins | purchaseName = "
         "com.norvanes.coins_1 | "
         "price = 1.99 | typeId = 1 | levelId = 3 | sourceTypeId = shop"},
        {"level attempt without an A/B group",
         [](auto& s) {
             // A missing A/B group keeps its place among the ten parameters with an empty value
             // instead of being dropped, and the line shows nothing between "abGroup = " and the
             // next bar.
             s.LevelAttempts()->Send({12, 7, 20240105, std::nullopt, 1, 3, 20, 25, 1, 5});
         },
         {{"customEvent",
           {Text("EventsLevelAttempts"), SdkParameters{{"BundleVer", Whole(12)},
                                                       {"LevelVer", Whole(7)},
                                                       {"LevelVerDate", Whole(20240105)},
                                                       {"ABGroup", {}},
                                                       {"TypeId", Whole(1)},
                                                       {"LevelId", Whole(3)},
                                                       {"Goal1", Whole(20)},
                                                       {"StepsLim", Whole(25)},
                                                       {"Completed", Whole(1)},
                                                       {"AddSteps", Whole(5)}}}}},
         "[x] ANALYTICS (DevToDev) >> EventsLevelAttempts_Event (native) >> | bundleVer = 12 | levelVer = 7 "
         "| "
         "levelVerDate = 20240105 | abGroup =  | typeId = 1 | levelId = 3 | goal_1 = 20 | stepsLim = 25 | "
         "completed = 1 | addSteps = 5"},
        {"currency spent",
         [](auto& s) {
             // Five values go in and nine come out: the sink appends TypeId 1, LevelId 3 and the
             // version 7 and date 20240105 of level 3's task, the date turning from text into a
             // whole number.
             s.CurrencySpent()->Send({1, 150, "bubble_scene", "booster_2", 850});
         },
         {{"customEvent",
           {Text("CurrencySpent"), SdkParameters{{"CurrencyType", Whole(1)},
                                                 {"CurrencySpent", Whole(150)},
                                                 {"SourceTypeId", std::string("bubble_scene")},
                                                 {"ItemId", std::string("booster_2")},
                                                 {"CurrencyBalance", Whole(850)},
                                                 {"TypeId", Whole(1)},
                                                 {"LevelId", Whole(3)},
                                                 {"LevelVer", Whole(7)},
                                                 {"LevelVerDate", Whole(20240105)}}}}},
         "[x] ANALYTICS (DevToDev) >> CurrencySpent_Event >> | currencyType = 1 | currencySpent = 150 | "
         "source = bubble_scene | itemId = booster_2 | currencyBalance = 850 | typeId = 1 | levelId = 3 | "
         "levelVer = 7 | levelVerDate = 20240105 | "},
        {"currency received",
         [](auto& s) {
             s.CurrencyReceived()->Send({2, 5, "iap", "com.norvanes.pack_2", 12});
         },
         {{"customEvent",
           {Text("CurrencyReceived"), SdkParameters{{"CurrencyType", Whole(2)},
                                                    {"CurrencyReceived", Whole(5)},
                                                    {"SourceTypeId", std::string("iap")},
                                                    {"ItemId", std::string("com.norvanes.pack_2")},
                                                    {"CurrencyBalance", Whole(12)},
                                                    {"TypeId", Whole(1)},
                                                    {"LevelId", Whole(3)},
                                                    {"LevelVer", Whole(7)},
                                                    {"LevelVerDate", Whole(20240105)}}}}},
         "[x] ANALYTICS (DevToDev) >> CurrencyReceived_Event >> | currencyType = 2 | currencyReceived = 5 | "
         "source = iap | itemId = com.norvanes.pack_2 | currencyBalance = 12 | typeId = 1 | levelId = 3 | "
         "levelVer = 7 | levelVerDate = 20240105"},
        {"quest",
         [](auto& s) {
             // The level 12 is the holder's and is sent as it stands, although the player is at
             // level 3. Currency amounts of 0 are reported too, not left out.
             s.Quest()->Send({"quest", "L1D2Q3_tower", "Available", 2, 0, 0, 12});
         },
         {{"customEvent",
           {Text("EventQuest"), SdkParameters{{"TaskType", std::string("quest")},
                                              {"TaskId", std::string("L1D2Q3_tower")},
                                              {"TaskActionId", std::string("Available")},
                                              {"CurrencyType", Whole(2)},
                                              {"CurrencyReceived", Whole(0)},
                                              {"CurrencySpent", Whole(0)},
                                              {"LevelId", Whole(12)}}}}},
         "[x] ANALYTICS (DevToDev) >> Quest_Event >> | taskType = quest | taskId = L1D2Q3_tower | "
         "taskActionId = "
         "Available | currencyType = 2 | currencyReceived = 0 | currencySpent = 0 | levelId = 12"},
    };
    for (const Row& row : rows) Check(row);
}

// The seven reports in the service's own formats, with the accrual's floor, the progression's difficulty
// (truncated, 0 without a task or a number), its spent map with its zeros, and a step name the settings lack.
TEST_F(GameAnalyticsSinkTest, NativeReportsGoToTheServicesOwnCalls) {
    // Leaves the holder's spent coins, runes, deposits and extra turns untouched, so the zeros in
    // `noneSpent` rest on its defaults. The turns left travel in that same map, which is why it
    // holds a 4.
    const auto end = [](const std::string& level, int coinsEarned) {
        EndProgressionNativeContainer c;
        c.LevelId = level;
        c.IsCompleted = true;
        c.DurationInSeconds = 42;
        c.TurnsLeft = 4;
        c.CoinsEarned = coinsEarned;
        return c;
    };
    const SdkParameters noneSpent = {{"Coins", Whole(0)},     {"Runes", Whole(0)},
                                     {"TurnsLeft", Whole(4)}, {"NewDepositor", Whole(0)},
                                     {"Deposits", Whole(0)},  {"Extra_Turns", Whole(0)}};
    // Starts behind the level id and stops before the difficulty, so a row adds both. The 30 coins
    // earned are written in, so it fits only holders made with that amount.
    const std::string endLine =
        " | isCompleted = True | coinsSpent = 0 | runesSpent = 0 | turnsLeft = 4 | isNewDepositor = 0 | "
        "depositsCount = 0 | extraTurnsCount = 0 | coinsEarned = 30 | durationInSeconds = 42 | difficulty = ";
    // Send_Start and Send_End look up the name with "_start" or "_end" added, so "tutorial_2"
    // gives 1 and 2, while "tutorial_99" finds no step and gives -9999. An accrual of 1 is the
    // smallest whole amount that is reported; 0 and -5 leave neither call nor line. The attempts
    // 0.357 become difficulty 35, since 35.7 is cut and not rounded to 36.
    const Row rows[] = {
        {"first start step",
         [](auto& s) { s.TutorialNative()->Send(TutorialNativeStepsIDs::StartFirstFue); },
         {{"tutorial", {Whole(-1)}}},
         "[x] ANALYTICS (DevToDev) >> TutorialNative_Event >> | tutorialStepId = -1"},
        {"tutorial start",
         [](auto& s) { s.TutorialNative()->Send_Start("tutorial_2"); },
         {{"tutorial", {Whole(1)}}},
         "[x] ANALYTICS (DevToDev) >> TutorialNative_Event >> | tutorialStepId = 1"},
        {"tutorial end",
         [](auto& s) { s.TutorialNative()->Send_End("tutorial_2"); },
         {{"tutorial", {Whole(2)}}},
         "[x] ANALYTICS (DevToDev) >> TutorialNative_Event >> | tutorialStepId = 2"},
        {"missing step name",
         [](auto& s) { s.TutorialNative()->Send_End("tutorial_99"); },
         {{"tutorial", {Whole(-9999)}}},
         "[x] ANALYTICS (DevToDev) >> TutorialNative_Event >> | tutorialStepId = -9999"},
        {"level up",
         [](auto& s) {
             // The map goes to the SDK under its own keys, while the line renames them: booster_1
             // is logged as boosters_A, booster_2 as boosters_B and booster_3 as boosters_C.
             s.LevelUpNative()->Send(
                 7, {{"Coins", 40}, {"Runes", 5}, {"booster_1", 2}, {"booster_2", 1}, {"booster_3", 0}});
         },
         {{"levelUp",
           {Whole(7), SdkParameters{{"Coins", Whole(40)},
                                    {"Runes", Whole(5)},
                                    {"booster_1", Whole(2)},
                                    {"booster_2", Whole(1)},
                                    {"booster_3", Whole(0)}}}}},
         "[x] ANALYTICS (DevToDev) >> LevelUpNative_Event >> | levelId = 7 | coins = 40 | runes = 5 | "
         "boosters_A = 2 | boosters_B = 1 | boosters_C = 0"},
        {"level up lacking keys",
         [](auto& s) {
             // A key the caller leaves out stays out of the SDK parameters and is not filled with
             // 0 there; only the log line prints 0 for it.
             s.LevelUpNative()->Send(8, {{"Coins", 40}});
         },
         {{"levelUp", {Whole(8), SdkParameters{{"Coins", Whole(40)}}}}},
         "[x] ANALYTICS (DevToDev) >> LevelUpNative_Event >> | levelId = 8 | coins = 40 | runes = 0 | "
         "boosters_A = 0 | boosters_B = 0 | boosters_C = 0"},
        {"accrual of 1",
         [](auto& s) { s.CurrencyAccrualNative()->Send(1, "coins", AccrualType::Purchased); },
         {{"currencyAccrual", {Whole(1), Text("coins"), Whole(1)}}},
         "[x] ANALYTICS (DevToDev) >> CurrencyAccrualNative_Event >> | amount = 1 | currencyType = coins"},
        {"accrual of 0",
         [](auto& s) { s.CurrencyAccrualNative()->Send(0, "Coins", AccrualType::Earned); },
         {},
         ""},
        {"negative accrual",
         [](auto& s) { s.CurrencyAccrualNative()->Send(-5, "Coins", AccrualType::Earned); },
         {},
         ""},
        {"virtual purchase",
         [](auto& s) {
             s.InAppPurchaseNative()->Send({"Skin2", "location", 1, 300, "Coins"});
         },
         {{"inAppPurchase", {Text("Skin2"), Text("location"), Whole(1), Whole(300), Text("Coins")}}},
         "[x] ANALYTICS (DevToDev) >> InAppPurchaseNative_Event >> | id = Skin2 | type = location | amount = "
         "1 | "
         "price = 300 | currency = Coins"},
        {"real payment",
         [](auto& s) {
             // 4.5 has an exact float form, so after widening it equals the double 4.5 in the
             // expected call. A price such as 4.99f would not equal 4.99.
             s.RealPaymentNative()->Send({"GPA.1234", 4.5f, "com.norvanes.coins_1", "EUR"});
         },
         {{"realPayment", {Text("GPA.1234"), 4.5, Text("com.norvanes.coins_1"), Text("EUR")}}},
         "[x] ANALYTICS (DevToDev) RealPaymentNative_Event >> paymentId = GPA.1234 | inAppPrice = 4.5 | "
         "inAppName = com.norvanes.coins_1 | inAppCurrencyCode = EUR"},
        {"progression start",
         [](auto& s) { s.StartProgressionNative()->Send("3"); },
         {{"startProgressionEvent", {Text("3"), SdkParameters{}}}},
         "[x] ANALYTICS (DevToDev) >> StartProgressionNative_Event >> | levelId = 3"},
        {"progression end, attempts 0.357",
         [&](auto& s) { s.EndProgressionNative()->Send(end("3", 30)); },
         {{"endProgressionEvent",
           {Text("3"), Whole(35), true, Whole(42), noneSpent, SdkParameters{{"Coins", Whole(30)}}}}},
         "[x] ANALYTICS (DevToDev) >> EndProgressionNative_Event_Event >> | levelId = 3" + endLine + "35"},
    };
    for (const Row& row : rows) Check(row);

    // A level task whose attempts are no number, or no task at all, gives difficulty 0; the currency
    // events then carry version and date 0.
    for (const int level : {4, 9}) {
        SCOPED_TRACE(level);
        progress->BubblesLevel = level;
        // Both reports share one Run, so their order here fixes the indexes below: 0 is the
        // progression end, 1 the spent event.
        const Sent sent = Run([&] {
            sink->EndProgressionNative()->Send(end(std::to_string(level), 30));
            sink->CurrencySpent()->Send({1, 10, "shop", "lives", 90});
        });
        ASSERT_EQ(sent.calls.size(), 2u);
        // The difficulty is the second argument of the progression end, right after the level id.
        EXPECT_EQ(sent.calls[0].arguments.at(1), SdkArgument(Whole(0)));
        const auto& spent = std::get<SdkParameters>(sent.calls[1].arguments.at(1));
        // Counting from 0 in the spent event's key order, 6 is LevelId and 7 is LevelVer.
        EXPECT_EQ(spent.at(6).second, Platform::SdkValue(Whole(level)));
        // Level 4 keeps its version 7 because only its attempts are no number; level 9 has no task
        // and reports 0.
        EXPECT_EQ(spent.at(7).second, Platform::SdkValue(Whole(level == 4 ? 7 : 0)));
    }
}
