/*
 * Sends analytics events to the back-office sink of a started core and checks the typed entries
 * and the log line that each leaves behind. The table test sets the player's main level, sends a
 * filled holder and compares the outcome with literal text, so spelling, order and blanks count.
 * Currency holders carry no level data; the sink looks it up at the send, which is why the level
 * must be set first. The other two tests compare this sink with its game-analytics twin and follow
 * a balance that waits on the social network.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/backoffice/CurrencyEvents.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"
#include "support/BackOfficeEvents.h"
#include "support/LevelTasks.h"
#include "support/StartedCoreFixture.h"

using namespace Norvanes::Analytics;
using namespace Norvanes::Analytics::BackOfficeAnalytics;
using TestSupport::WireEntry;
using R = TestSupport::AnalyticsRecorder;

namespace {

const std::string kTasks = "Assets/SettingsBundles/MainLevelTasks/";

// Main level 3 has a task of version 7 dated 20240105, level 4 one whose date is no number, level 5 none.
class EconomyEventsTest : public StartedCoreFixture {
protected:
    // The path decides which level finds which task. Adding a 5.asset here would break the table
    // case that expects version 0 and date 0 for level 5.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {{kTasks + "3.asset", TestSupport::ContextTask(3, 7, "20240105")},
                {kTasks + "4.asset", TestSupport::ContextTask(4, 2, "soon")}};
    }
    // Writes both fields, so the outcome does not depend on the type the started progress held.
    // With type 0 and level 4 the currency events are expected to report TypeId 1 and LevelId 4.
    void AtMainLevel(int level) {
        progress->Analytics_LastPlayedLevelType = 0;
        progress->BubblesLevel = level;
    }
    BackOfficeWrapper& BackOffice() { return *core->AnalyticsController()->BackOffice(); }
};

// Coins go out as CurrencyType 1, and WithNumber joins the item with 4 to give
// "Speedup_drakkar_4". No level value is filled in, so the LevelId, LevelVer and LevelVerDate
// expected later come from the sink's lookup.
CurrencySpentContainer SpeedUp() {
    CurrencySpentContainer c;
    c.CurrencyType = static_cast<int>(CurrencyTypes::Coins);
    c.CurrencySpent = 120;
    c.SourceTypeId = CurrencySpentSourceTypes::DRAKKAR;
    c.ItemId = WithNumber(CurrencySpentItemType::DRAKKAR_SPEEDUP, 4);
    c.CurrencyBalance = 380;
    return c;
}

// Unlike the currency holder, this one brings its own LevelId. `skipLevel` only sets the flag and
// leaves LevelId at 3, so one expected log line serves both flag values while the sent entries
// differ by that key.
ProductMovementContainer Movement(bool skipLevel) {
    ProductMovementContainer c;
    c.IsSkipedLevelId = skipLevel;
    c.ProductType = ProductMovement_ProductType::COINS;
    c.ProductAmount = 120;
    c.ProductBalance = 380;
    c.Action = ProductMovement_Actions::SPEND;
    c.TriggerId = WithNumber(ProductMovement_TriggerIDs::DRAKKAR_SPPEDUP_X, 4);
    c.TriggerSourceId = ProductMovement_TriggerSourceIDs::LOCATION;
    c.UserCost = 15;
    c.LevelId = 3;
    c.BundleVer = 6;
    c.IsDepositorClient = 1;
    return c;
}

}  // namespace

// Each event puts the keys of its kind in order, the level values looked up for the currency events, and
// writes its log line with its labels.
TEST_F(EconomyEventsTest, EachEventPutsItsKeysInOrderAndLogsItsLine) {
    // Filled by position, so the order of the fields matters to the rows below. A WireEntry is a
    // type letter, a key and the value as text: whole numbers stand under 'L', text under 'S' and
    // the decimal price under 'D'.
    struct Case {
        const char* name;
        int level;
        std::function<void(BackOfficeWrapper&)> send;
        std::string event;
        std::vector<WireEntry> entries;
        std::string line;
    };
    const std::vector<WireEntry> movement = {
        {'S', "ProductType", "coins"},  {'L', "ProductAmount", "120"},   {'L', "ProductBalance", "380"},
        {'S', "Action", "spend"},       {'S', "TriggerId", "drakkar_4"}, {'S', "TriggerSourceId", "location"},
        {'L', "UserCost", "15"},        {'L', "LevelId", "3"},           {'L', "BundleVer", "6"},
        {'L', "IsDepositorClient", "1"}};
    std::vector<WireEntry> movementWithoutLevel = movement;
    // Erases by letter, key and value together. If the LevelId in `movement` changed and this
    // entry did not, nothing would be erased and the case without a level id would expect the key
    // after all.
    std::erase(movementWithoutLevel, WireEntry{'L', "LevelId", "3"});
    const std::string movementLine =
        "[x] ANALYTICS (BackOffice) >> ProductMovement_Event >> | productType = coins | productAmount = 120 "
        "| productBalance = 380 | action = spend | triggerId = drakkar_4 | triggerSourceId = location | "
        "userCost = 15 | levelId = 3 | bundleVer = 6 | isDepositorClient = 1";
    const std::vector<Case> cases = {
        {"spent, with the level task and a numbered item",
         3,
         [](BackOfficeWrapper& b) { b.CurrencySpent()->Send(SpeedUp()); },
         "CurrencySpent",
         {{'L', "CurrencyType", "1"},
          {'L', "CurrencySpent", "120"},
          {'S', "SourceTypeId", "drakkar"},
          {'S', "ItemId", "Speedup_drakkar_4"},
          {'L', "CurrencyBalance", "380"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "3"},
          {'L', "LevelVer", "7"},
          {'L', "LevelVerDate", "20240105"}},
         "[x] ANALYTICS (BackOffice) >> CurrencySpent_Event >> | currencyType = 1 | currencySpent = 120 | "
         "source = drakkar | itemId = Speedup_drakkar_4 | currencyBalance = 380 | typeId = 1 | levelId = 3 "
         "| levelVer = 7 | levelVerDate = 20240105 | "},
        {"received, a date that is no number",
         4,
         [](BackOfficeWrapper& b) {
             // By position: type, amount, source, item, balance. Level 4's task has version 2 and
             // the date "soon", so LevelVer stays 2 and only the date falls to 0.
             b.CurrencyReceived()->Send({static_cast<int>(CurrencyTypes::Coins), 50,
                                         CurrencyReceivedSourceType::EVENT,
                                         WithNumber(CurrencyReceivedItemIDs::DAILY_BONUS_X, 3), 430});
         },
         "CurrencyReceived",
         {{'L', "CurrencyType", "1"},
          {'L', "CurrencyReceived", "50"},
          {'S', "SourceTypeId", "event"},
          {'S', "ItemId", "daily_bonus_day_3"},
          {'L', "CurrencyBalance", "430"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "4"},
          {'L', "LevelVer", "2"},
          {'L', "LevelVerDate", "0"}},
         "[x] ANALYTICS (BackOffice) >> CurrencyReceived_Event >> | currencyType = 1 | currencyReceived = "
         "50 | source = event | itemId = daily_bonus_day_3 | currencyBalance = 430 | typeId = 1 | levelId "
         "= 4 | levelVer = 2 | levelVerDate = 0"},
        {"received, no level task",
         5,
         [](BackOfficeWrapper& b) {
             // Without a task for level 5 the version and date are 0, yet TypeId and LevelId still
             // go out, since they come from the player's progress and not from the task.
             b.CurrencyReceived()->Send({static_cast<int>(CurrencyTypes::Runes), 2,
                                         CurrencyReceivedSourceType::BUBBLES, CurrencyReceivedItemIDs::RUNES,
                                         9});
         },
         "CurrencyReceived",
         {{'L', "CurrencyType", "2"},
          {'L', "CurrencyReceived", "2"},
          {'S', "SourceTypeId", "bubble_scene"},
          {'S', "ItemId", "runes"},
          {'L', "CurrencyBalance", "9"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "5"},
          {'L', "LevelVer", "0"},
          {'L', "LevelVerDate", "0"}},
         "[x] ANALYTICS (BackOffice) >> CurrencyReceived_Event >> | currencyType = 2 | currencyReceived = "
         "2 | source = bubble_scene | itemId = runes | currencyBalance = 9 | typeId = 1 | levelId = 5 | "
         "levelVer = 0 | levelVerDate = 0"},
        {"a movement with its level id", 3,
         [](BackOfficeWrapper& b) { b.ProductMovement()->Send(Movement(false)); }, "EventsProductMovement",
         movement, movementLine},
        {"a movement without its level id still logs it", 3,
         [](BackOfficeWrapper& b) { b.ProductMovement()->Send(Movement(true)); }, "EventsProductMovement",
         movementWithoutLevel, movementLine},
        {"the balance",
         3,
         [](BackOfficeWrapper& b) {
             // The level id 12 is the holder's own and is sent although the player is at level 3.
             // The twelve numbers follow the order of the keys, so two swapped ones would still
             // compile.
             b.Balance()->Send({300, 5, 4, 1, 12, 1, 2, 0, 3, 17, 0, 6});
         },
         "Balance",
         {{'L', "Coins", "300"},
          {'L', "Runes", "5"},
          {'L', "Lives", "4"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "12"},
          {'L', "IsDepositorClient", "1"},
          {'L', "Booster1", "2"},
          {'L', "Booster2", "0"},
          {'L', "Booster3", "3"},
          {'L', "Friends", "17"},
          {'L', "LeaderboardPosition", "0"},
          {'L', "DrakkarsSent", "6"}},
         "[x] ANALYTICS (BackOffice) >> Balance_Event >> | coins = 300 | runes = 5 | lives = 4 | typeId = "
         "1 | levelId = 12 | IsDepositorClient = 1 | booster_1 = 2 | booster_2 = 0 | booster_3 = 3 | "
         "friends = 17 | leaderboardPosition = 0 | drakkarsSent = 6"},
        {"a purchase whose source was cleared keeps its entry empty",
         3,
         [](BackOfficeWrapper& b) {
             // The last value is the source. With none given, SourceTypeId is still sent as empty
             // text and the line ends right after its label.
             b.BuyIap()->Send({"coins", "coins_small", 4.99, 1, 1, 3, std::nullopt});
         },
         "BuyIAP",
         {{'S', "TypeCur", "coins"},
          {'S', "PurchaseName", "coins_small"},
          {'D', "Price", "4.99"},
          {'L', "NewDepositor", "1"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "3"},
          {'S', "SourceTypeId", ""}},
         "[x] ANALYTICS (BackOffice) >> BuyIAP_Event >> | typeCur = coins | purchaseName = coins_small | "
         "price = 4.99 | newDepositor = 1 | typeId = 1 | levelId = 3 | sourceTypeId = "},
        {"the save conflict, the new coins' key with its blank",
         3,
         [](BackOfficeWrapper& b) {
             // The two results are passed in alongside the numbers they describe: level 25 against
             // 30 is lower, 600 coins against 500 is higher. The coins result comes first,
             // although the level numbers come before the coin numbers.
             b.Unsync()->Send({25, 30, 600, 500, UnsyncResultTypes::Higher, UnsyncResultTypes::Lower, 0});
         },
         "Unsync",
         {{'L', "LevelNew", "25"},
          {'L', "LevelLast", "30"},
          {'L', "Currency1New ", "600"},
          {'L', "Currency1Last", "500"},
          {'S', "UnsyncCoins", "higher"},
          {'S', "UnsyncLevelMain", "lower"},
          {'L', "IsDepositorClient", "0"}},
         "[x] ANALYTICS (BackOffice) >> Unsync_Event >> | levelNew = 25 | levelLast = 30 | currency_1_New "
         "= 600 | currency_1_Last = 500 | unsyncCoins = higher | unsyncLevelMain = lower | isDepositior = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtMainLevel(c.level);
        // A new recorder and an emptied log for each case keep earlier events out of the check for
        // exactly one event. Both steps have to come before the send.
        R recorder;
        log->Clear();
        c.send(BackOffice());
        TestSupport::ExpectOneEvent(recorder, *log, c.event, c.entries, c.line);
    }
}

// One currency holder goes to the back office and then to its game-analytics twin: both carry the same nine
// values while the level stays.
TEST_F(EconomyEventsTest, TheSameCurrencyHolderGivesBothSinksTheSameValues) {
    AtMainLevel(3);
    R recorder;
    const CurrencySpentContainer spent = SpeedUp();
    BackOffice().CurrencySpent()->Send(spent);
    core->AnalyticsController()->DevToDev()->CurrencySpent()->Send(spent);
    const auto backOffice = recorder.Find("BackOffice", "CurrencySpent");
    const auto twin = recorder.Find("DevToDev", "CurrencySpent");
    // Stops the test on a wrong count, since the comparisons below read element 0 of both results.
    ASSERT_EQ(backOffice.size(), 1u);
    ASSERT_EQ(twin.size(), 1u);
    // Whole numbers and texts have different recorder accessors, hence two loops. Together they
    // cover five values from the holder and four from the level lookup.
    for (const char* key : {"CurrencyType", "CurrencySpent", "CurrencyBalance", "TypeId", "LevelId",
                            "LevelVer", "LevelVerDate"})
        EXPECT_EQ(R::Int(backOffice[0], key), R::Int(twin[0], key)) << key;
    for (const char* key : {"SourceTypeId", "ItemId"})
        EXPECT_EQ(R::Text(backOffice[0], key), R::Text(twin[0], key)) << key;
}

// Logged in to the social network, the start's balance waits for the friend list; a list that does not come
// still lets it go out, with no friends.
TEST_F(EconomyEventsTest, TheBalanceGoesOutWithNoFriendsWhenTheFriendListFailsToArrive) {
    auto social = std::make_shared<Platform::DesktopSocialNetwork>();
    social->LogIn("player-7", "token-7");
    // The first field marks the reply as failed. It is set before the balance is asked for, so the
    // friend request finds it.
    social->graphReplies["/me/friends"] = {false, "network down", {}};
    // The network has to be logged in and installed before BalanceAnalytics, because the wait for
    // friends applies to a logged-in player.
    Platform::SetSocialNetwork(social);
    R recorder;
    core->BalanceAnalytics();
    // The balance depends on the friend reply, so it is looked for after time has been stepped on
    // and not straight after the call.
    TestSupport::Step(1.0f / 60, 2);
    const auto balance = recorder.Find("BackOffice", "Balance");
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(R::Int(balance[0], "Friends"), 0);
    Platform::SetSocialNetwork(nullptr);
}
