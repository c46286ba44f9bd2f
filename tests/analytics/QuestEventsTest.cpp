/*
 * Drives the quest, special, trade shop, souvenir, dragon and location events of a started core
 * and checks what leaves it. The first test is a table: each row sends one event through the back
 * office wrapper, and a shared helper compares it with the expected name, number map, text map and
 * log line. The second calls EventQuestAnalytics with a quest name, a step and a price, and checks
 * the derived fields in both sinks. Both rely on the player level that the fixture sets before
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/QuestAnalytics.h"
#include "support/BackOfficeEvents.h"
#include "support/StartedCoreFixture.h"

namespace BO = Norvanes::Analytics::BackOfficeAnalytics;
using TestSupport::SentEventCase;

namespace {

class QuestEventsTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this one has to
        // stop by itself before it touches progress.
        if (HasFatalFailure()) return;
        // Events whose callers pass no level, namely the souvenir, the dragon trick and the story
        // quest steps, are expected to report this 23.
        progress->BubblesLevel = 23;
    }
    // Walks from the core on each call, so the lambdas of the table need to capture only the
    // fixture and no wrapper pointer.
    Norvanes::Analytics::BackOfficeWrapper* Office() { return core->AnalyticsController()->BackOffice(); }
};

}  // namespace

// The island's content events: every key in its map and place, texts as the wire has them, and the exact log
// line; null texts go out as nothing and every reward key goes out whether used or not.
TEST_F(QuestEventsTest, EachEventSendsItsKeysInOrderAndLogsThem) {
    // Fills all sixteen fields, mostly with distinct values, so that a swapped pair such as
    // LevelVer 4 and Reward_2_Amount 2 shows up in the comparison.
    BO::QuestContainer quest;
    quest.TaskType = "quest";
    quest.TaskId = "L1D2Q3_tower";
    quest.TaskActionId = BO::QuestTaskActionIDs::PASSED;
    quest.CurrencyType = 2;
    quest.CurrencyReceived = 0;
    quest.CurrencySpent = 15;
    quest.LevelId = 23;
    quest.LevelVer = 4;
    quest.LevelVerDate = 20240105;
    quest.CurPass = 1;
    quest.CurPassSpent = 15;
    quest.Reward_1_Id = "coins";
    quest.Reward_1_Amount = 50;
    quest.Reward_2_Id = "booster_1";
    quest.Reward_2_Amount = 2;
    quest.AB_EventGroup = "B";

    BO::QuestContainer market;  // no rewards, no A/B group
    market.TaskType = "event";
    market.TaskId = "Market_2";
    market.TaskActionId = BO::QuestTaskActionIDs::GET_MONEY;
    market.CurrencyType = 1;
    // The fields not set from here on are expected as "0" for numbers and as empty text for the
    // reward ids and the group.
    market.CurrencyReceived = 120;

    BO::SpecialContainer chest;  // two of seven rewards
    chest.TaskId = BO::SpecialTaskIDs::MYSTERY_CHEST;
    chest.TaskActionId = BO::SpecialTaskActionIDs::REWARD_RECEIVED;
    chest.LocationId = "port";
    chest.LevelId = 23;
    chest.TypeId = 1;
    chest.LevelsTillNextReward = 7;
    chest.LevelVer = 4;
    chest.LevelVerDate = 20240105;
    chest.BundleVer = 12;
    // The arrays count from 0 but the keys from 1: index 0 goes out as RewardId1 and
    // RewardAmount1, index 1 as RewardId2 and RewardAmount2. Slots 3 to 7 stay unset and are
    // expected as empty text and 0.
    chest.RewardId[0] = "coins";
    chest.RewardAmount[0] = 100;
    chest.RewardId[1] = "booster_2";
    chest.RewardAmount[1] = 1;
    chest.EventBalanceLevel = 3;

    // The values are positional: type 5, level 0, shop 2, shop level 3, the button and 80 coins.
    // The shop number leaves the number map and goes out as the text "trade_shop_2", while the
    // pressed button is expected as the number 2.
    BO::TradeShopsContainer shop{
        5, 0, 2, 3, static_cast<int>(BO::TradeShopsButtonsActions::GET_COINS_PRESSED), 80};
    // Place, action, type and level in that order; the two texts and the two numbers end up in
    // separate maps.
    BO::LocationContainer location{"port", BO::LocationActionIDs::RESTORED, 1, 23};

    // The start shared by the expected log lines; each row appends the name of its event and the
    // fields.
    const std::string bo = "[x] ANALYTICS (BackOffice) >> ";
    // A row holds a title, the send, the event name, the numbers written as text, the texts and
    // the log line. The log keeps an order and spelling of its own: reward_1_Amount follows
    // reward_1_Id there, whereas the wire puts Reward1Amount among the numbers. The souvenir and
    // dragon rows have no texts, and their log lines end in " | ", which belongs to the exact
    // match. The lambdas capture by reference, so the containers above must outlive the loop that
    // runs them.
    const std::vector<SentEventCase> cases = {
        {"quest with both rewards",
         [&] { Office()->Quest()->Send(quest); },
         "EventQuest",
         {{"CurrencyType", "2"},
          {"CurrencyReceived", "0"},
          {"CurrencySpent", "15"},
          {"LevelId", "23"},
          {"LevelVer", "4"},
          {"LevelVerDate", "20240105"},
          {"CurPass", "1"},
          {"CurPassSpent", "15"},
          {"Reward1Amount", "50"},
          {"Reward2Amount", "2"}},
         {{"TaskType", "quest"},
          {"TaskId", "L1D2Q3_tower"},
          {"TaskActionId", "Passed"},
          {"Reward1Id", "coins"},
          {"Reward2Id", "booster_1"},
          {"ABEventGroup", "B"}},
         bo +
             "Quest_Event >> | taskType = quest | taskId = L1D2Q3_tower | taskActionId = Passed | "
             "currencyType = 2 "
             "| currencyReceived = 0 | currencySpent = 15 | levelId = 23 | levelVer = 4 | levelVerDate = "
             "20240105 "
             "| curPass = 1 | curPassSpent = 15 | reward_1_Id = coins | reward_1_Amount = 50 | reward_2_Id = "
             "booster_1 | reward_2_Amount = 2 | ab_EventGroup = B"},
        {"event task without rewards",
         [&] { Office()->Quest()->Send(market); },
         "EventQuest",
         {{"CurrencyType", "1"},
          {"CurrencyReceived", "120"},
          {"CurrencySpent", "0"},
          {"LevelId", "0"},
          {"LevelVer", "0"},
          {"LevelVerDate", "0"},
          {"CurPass", "0"},
          {"CurPassSpent", "0"},
          {"Reward1Amount", "0"},
          {"Reward2Amount", "0"}},
         {{"TaskType", "event"},
          {"TaskId", "Market_2"},
          {"TaskActionId", "GetMoney"},
          {"Reward1Id", ""},
          {"Reward2Id", ""},
          {"ABEventGroup", ""}},
         bo +
             "Quest_Event >> | taskType = event | taskId = Market_2 | taskActionId = GetMoney | currencyType "
             "= 1 "
             "| currencyReceived = 120 | currencySpent = 0 | levelId = 0 | levelVer = 0 | levelVerDate = 0 | "
             "curPass = 0 | curPassSpent = 0 | reward_1_Id =  | reward_1_Amount = 0 | reward_2_Id =  | "
             "reward_2_Amount = 0 | ab_EventGroup = "},
        {"special event with two rewards",
         [&] { Office()->Special()->Send(chest); },
         "SpecialEvent",
         {{"LevelId", "23"},
          {"TypeId", "1"},
          {"LevelsTillNextReward", "7"},
          {"LevelVer", "4"},
          {"LevelVerDate", "20240105"},
          {"BundleVer", "12"},
          {"RewardAmount1", "100"},
          {"RewardAmount2", "1"},
          {"RewardAmount3", "0"},
          {"RewardAmount4", "0"},
          {"RewardAmount5", "0"},
          {"RewardAmount6", "0"},
          {"RewardAmount7", "0"},
          {"EventBalanceLevel", "3"}},
         {{"TaskId", "MysteryChest"},
          {"TaskActionId", "reward_received"},
          {"LocationId", "port"},
          {"RewardId1", "coins"},
          {"RewardId2", "booster_2"},
          {"RewardId3", ""},
          {"RewardId4", ""},
          {"RewardId5", ""},
          {"RewardId6", ""},
          {"RewardId7", ""},
          {"ABEventGroup", ""}},
         bo +
             "Special_Event >> | taskId = MysteryChest | taskActionId = reward_received | locationId = port "
             "| "
             "levelId = 23 | typeId = 1 | levelsTillNextReward = 7 | levelVer = 4 | levelVerDate = 20240105 "
             "| "
             "bundleVer = 12 | rewardId_1 = coins | rewardId_2 = booster_2 | rewardId_3 =  | rewardId_4 =  | "
             "rewardId_5 =  | rewardId_6 =  | rewardId_7 =  | rewardAmount_1 = 100 | rewardAmount_2 = 1 | "
             "rewardAmount_3 = 0 | rewardAmount_4 = 0 | rewardAmount_5 = 0 | rewardAmount_6 = 0 | "
             "rewardAmount_7 = 0 | eventBalanceLevel = 3 | ab_eventGroup = "},
        {"trade shop, its number as text",
         [&] { Office()->TradeShops()->Send(shop); },
         "TradeShops",
         {{"TypeId", "5"},
          {"LevelId", "0"},
          {"TradeShopLevel", "3"},
          {"ButtonsAction", "2"},
          {"Coins", "80"}},
         {{"TradeShopId", "trade_shop_2"}},
         bo + "TradeShops_Event >> | typeId = 5 | levelId = 0 | tradeShopId = trade_shop_2 | tradeShopLevel "
              "= 3 "
              "| buttonsAction = 2 | coins = 80"},
        {"souvenir installed at the main level",
         [&] { Office()->JournalSouvenirs()->Send(); },
         "JournalSouvenirs",
         {{"InstallSouvenir", "1"}, {"LevelId", "23"}},
         {},
         bo + "JournalSouvenirs_Event >> | installSouvenir = 1 | levelId = 23 | "},
        {"dragon trick",
         [&] { Office()->DragonTricks()->Send(static_cast<int>(BO::DragonTricksActionId::PressRight)); },
         "TricksDragon",
         {{"TricksDragonActionId", "4"}, {"LevelId", "23"}},
         {},
         bo + "DragonTricks_Event >> | dragonTricksActionId = 4 | levelId = 23 | "},
        {"location restored",
         [&] { Office()->Location()->Send(location); },
         "Location",
         {{"TypeId", "1"}, {"LevelId", "23"}},
         {{"LocationId", "port"}, {"ActionId", "Restored"}},
         bo + "Location_Event >> | locationId = port | actionId = Restored | typeId = 1 | levelId = 23"},
    };
    // One recorder serves the whole table and is handed to the helper together with the fixture's
    // log.
    TestSupport::AnalyticsRecorder recorder;
    for (const SentEventCase& c : cases) TestSupport::ExpectSent(c, recorder, *log);
}

// The cut-scene quest steps: story quests only, in runes, passed after the Available step, the rune price
// spent with the Passed step alone; each goes to the back office, then with its first seven values to its
// twin.
TEST_F(QuestEventsTest, StoryQuestStepsFollowTheQuestNodesRules) {
    using R = TestSupport::AnalyticsRecorder;
    // The expected outcome of one step; the price passed in is the same 15 for each, so spent
    // shows whether the rule let it through.
    struct Case {
        const char* action;
        int curPass, spent;
    };
    // With a price of 15, Available gives pass 0 and spends 0, Active gives pass 1 and still
    // spends 0, and Passed gives pass 1 and spends 15.
    const Case cases[] = {{"Available", 0, 0}, {"Active", 1, 0}, {"Passed", 1, 15}};
    R recorder;
    // Neither name has the story form "L1D2Q3_...": the first begins like an event name and the
    // second like no known kind. They are sent with Passed and a price, the step that reports the
    // most, and still nothing may be recorded.
    Norvanes::Analytics::EventQuestAnalytics("Drakkar_2_sail", "Passed", 15);
    Norvanes::Analytics::EventQuestAnalytics("tower", "Passed", 15);
    EXPECT_TRUE(recorder.Events().empty()) << "only story quests are reported";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Drops the events of the previous step; otherwise the second step would find four names,
        // and index 0 would still be the first step's event.
        recorder.Clear();
        Norvanes::Analytics::EventQuestAnalytics("L1D2Q3_tower", c.action, 15);
        // Fixes the order of the two sends and guards the indexes 0 and 1 used below.
        ASSERT_EQ(recorder.Names(),
                  (std::vector<std::string>{"BackOffice/EventQuest", "DevToDev/EventQuest"}));
        const auto& office = recorder.Events()[0];
        EXPECT_EQ(R::Text(office, "TaskType"), "quest");
        EXPECT_EQ(R::Text(office, "TaskActionId"), c.action);
        EXPECT_EQ(R::Int(office, "CurrencyType"), 2);
        EXPECT_EQ(R::Int(office, "CurPass"), c.curPass);
        // The price appears in two fields, as the currency spent and as the amount spent on this
        // pass, and both follow the same rule.
        EXPECT_EQ(R::Int(office, "CurrencySpent"), c.spent);
        EXPECT_EQ(R::Int(office, "CurPassSpent"), c.spent);
        // The call receives no level; this is the one from SetUp.
        EXPECT_EQ(R::Int(office, "LevelId"), 23);
        // Collects the twin's keys in the order sent, so the comparison fails on a further key as
        // well as on a changed order.
        std::vector<std::string> twin;
        for (const auto& [key, value] : recorder.Events()[1].parameters) twin.push_back(key);
        EXPECT_EQ(twin, (std::vector<std::string>{"TaskType", "TaskId", "TaskActionId", "CurrencyType",
                                                  "CurrencyReceived", "CurrencySpent", "LevelId"}));
        // The rule for the price must hold in the twin too: 0 for Available and Active, 15 for
        // Passed.
        EXPECT_EQ(R::Int(recorder.Events()[1], "CurrencySpent"), c.spent);
    }
}
