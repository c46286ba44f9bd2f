/*
 * Sends level and tutorial events through the back office wrapper and compares what reaches the
 * recorder, key by key, with the line written to the log. The first tests hand finished records
 * straight to the single events; the last one goes through LevelAnalytics, which fills the records
 * from progress, the level task and the level in play. The fixture provides those tasks. Sending
 * is not free of side effects, since an attempt end moves the new depositor counter, and the
 * funnel depends on the bubble level and an end flag, so tests set the progress fields they rely
 * on first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsConverter.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelAnalytics.h"
#include "support/BackOfficeEvents.h"
#include "support/LevelTasks.h"
#include "support/StartedCoreFixture.h"

using namespace Norvanes::Analytics;
using namespace Norvanes::Analytics::BackOfficeAnalytics;
using TestSupport::WireEntry;
using R = TestSupport::AnalyticsRecorder;
using Keys = Tutorial_v2_Keys;

namespace {

const std::string kTasks = "Assets/SettingsBundles/MainLevelTasks/";

// Main level 3 has a task of version 7 dated 20240105 and difficulty 0.35, level 4 one whose date and
// difficulty are no numbers, level 5 none.
class LevelEventsTest : public StartedCoreFixture {
protected:
    // Level 4 keeps a readable version beside its unreadable date and difficulty, which shows that
    // each text falls back on its own.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {{kTasks + "3.asset", TestSupport::ContextTask(3, 7, "20240105", "0.35", 1)},
                {kTasks + "4.asset", TestSupport::ContextTask(4, 2, "soon", "hard", 1)}};
    }
    // With type 0 the bubble level picks the main level task, and so the version and date that the
    // reports carry.
    void AtMainLevel(int level) {
        progress->Analytics_LastPlayedLevelType = 0;
        progress->BubblesLevel = level;
    }
    // Goes through core on each call, so it can be used only after SetUp has started it.
    BackOfficeWrapper& BackOffice() { return *core->AnalyticsController()->BackOffice(); }
};

// A filled attempt record. Goal2 to Goal4, TilesRec2 to TilesRec4 and CompletedType are not set
// here and are expected on the wire as 0.
LevelAttemptInfo Attempt() {
    LevelAttemptInfo info;
    info.BundleVersion = 1;
    info.ABGroup = "B";
    info.IsTutorial = true;
    info.TypeId = 1;
    info.LevelId = 3;
    info.Goal1 = 40;
    info.TilesRec1 = 12;
    info.StepsLim = 25;
    info.Completed = false;
    info.AddSteps = 5;
    info.BoostsOnLvl = 2;
    info.BoostsBeforeLvl = 6;
    info.UnusedSteps = 0;
    info.GoldValue = 90;
    info.CoinsSpent = 300;
    info.NewDepositor = true;
    info.Gross = 4.99;
    info.LevelVer = 7;
    // A calendar date, not a yyyymmdd number as in the start event. It goes out as seconds since
    // 1970: 5 January 2024 is day 19727, and 19727 * 86400 = 1704412800.
    info.LevelVerDate = std::chrono::sys_days{std::chrono::year{2024} / 1 / 5};
    return info;
}

}  // namespace

TEST_F(LevelEventsTest, EachLevelEventPutsItsKeysInOrderAndLogsItsLine) {
    // One event: how to send it, its name on the wire, its entries and its log line.
    struct Case {
        const char* name;
        std::function<void(BackOfficeWrapper&)> send;
        std::string event;
        // The entries are in wire order, each with a type letter, a key and the value as text: L
        // for whole numbers, D for doubles, S for strings. Booleans travel as L with 1 or 0.
        std::vector<WireEntry> entries;
        // Written out apart from the entries because the two can differ. For the attempt end,
        // Gross comes first on the wire but near the end of the line, booleans read True or False,
        // and the unset goals are left out.
        std::string line;
    };
    const std::vector<Case> cases = {
        {"attempt start, no A/B group",
         [](BackOfficeWrapper& b) {
             // The values are given by position in the order of the keys below, so a swapped pair
             // shows up as two wrong entries. The missing group is sent as an empty string, not
             // dropped.
             b.LevelAttemptsStart()->Send({0, 7, 20240105, std::nullopt, 1, 1, 3, 40, 0, 0, 0, 25, 2, 1, 3});
         },
         "EventsLevelAttemptsStart",
         {{'L', "BundleVer", "0"},
          {'L', "LevelVer", "7"},
          {'L', "LevelVerDate", "20240105"},
          {'S', "ABGroup", ""},
          {'L', "IsTutorial", "1"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "3"},
          {'L', "Goal1", "40"},
          {'L', "Goal2", "0"},
          {'L', "Goal3", "0"},
          {'L', "Goal4", "0"},
          {'L', "StepsLim", "25"},
          {'L', "BoostsBeforeLvl1", "2"},
          {'L', "BoostsBeforeLvl2", "1"},
          {'L', "BoostsBeforeLvl3", "3"}},
         "[x] ANALYTICS (BackOffice) >> LevelAttemptsStart_Event >> | bundleVer = 0 | levelVer = 7 | "
         "levelVerDate = 20240105 | abGroup =  | isTutorial = 1 | typeId = 1 | levelId = 3 | goal_1 = 40 | "
         "goal_2 = 0 | goal_3 = 0 | goal_4 = 0 | stepsLim = 25 | boostsBeforeLvl_1 = 2 | boostsBeforeLvl_2 "
         "= 1 | boostsBeforeLvl_3 = 3"},
        {"setup, its group as \"Abgroup\" and its difficulty as a double",
         [](BackOfficeWrapper& b) {
             // This record has its own order, with the step limit first. The difficulty starts as
             // a float and must still read 0.35 both on the wire and in the line.
             b.LevelSetup()->Send({25, 0, 7, "B", 0, 1, 3, 4, 0.35f, "Turtles"});
         },
         "LevelSetup",
         {{'L', "StepsLim", "25"},
          {'L', "BundleVer", "0"},
          {'L', "LevelVer", "7"},
          {'S', "Abgroup", "B"},
          {'L', "IsTutorial", "0"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "3"},
          {'L', "XBoosterSpeed", "4"},
          {'D', "Difficulty", "0.35"},
          {'S', "GameModeId", "Turtles"}},
         "[x] ANALYTICS (BackOffice) >> LevelSetup_Event >> | stepsLim = 25 | bundleVer = 0 | levelVer = 7 "
         "| abGroup = B | isTutorial = 0 | typeId = 1 | levelId = 3 | xBoosterSpeed = 4 | difficulty = "
         "0.35 | gameModeId = Turtles"},
        {"attempt end",
         [](BackOfficeWrapper& b) { b.LevelAttempts()->Send(Attempt()); },
         "EventsLevelAttempts",
         {{'D', "Gross", "4.99"},
          {'L', "BundleVer", "1"},
          {'L', "IsTutorial", "1"},
          {'L', "TypeId", "1"},
          {'L', "LevelId", "3"},
          {'L', "Goal1", "40"},
          {'L', "Goal2", "0"},
          {'L', "Goal3", "0"},
          {'L', "Goal4", "0"},
          {'L', "TilesRec1", "12"},
          {'L', "TilesRec2", "0"},
          {'L', "TilesRec3", "0"},
          {'L', "TilesRec4", "0"},
          {'L', "StepsLim", "25"},
          {'L', "Completed", "0"},
          {'L', "AddSteps", "5"},
          {'L', "BoostsOnLvl", "2"},
          {'L', "BoostsBeforeLvl", "6"},
          {'L', "UnusedSteps", "0"},
          {'L', "GoldValue", "90"},
          {'L', "CoinsSpent", "300"},
          {'L', "NewDepositor", "1"},
          {'L', "CompletedType", "0"},
          {'L', "LevelVer", "7"},
          {'L', "LevelVerDate", "1704412800"},
          {'S', "ABGroup", "B"}},
         "[x] ANALYTICS (BackOffice) >> EventsLevelAttempts_Event (native) >> | bundleVer = 1 | abGroup = "
         "B | isTutorial = True | typeId = 1 | levelId = 3 | goal_1 = 40 | tileRect_1 = 12 | stepsLim = 25 "
         "| completed = False | addSteps = 5 | boostsOnLvl = 2 | boostsBeforeLvl = 6 | unusedSteps = 0 | "
         "goldValue = 90 | coinsSpent = 300 | newDepositor = True | gross = 4.99 | levelVer = 7 | "
         "levelVerDate = 01/05/2024 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorder and log start afresh for each case, because ExpectOneEvent is to find this send
        // alone.
        R recorder;
        log->Clear();
        c.send(BackOffice());
        TestSupport::ExpectOneEvent(recorder, *log, c.event, c.entries, c.line);
    }
}

// The first report after the first purchase carries the new depositor and closes the window: the next
// carries false.
TEST_F(LevelEventsTest, TheAttemptEndMovesTheNewDepositorCounterAfterItsRecordWasFilled) {
    // A count of 1 means that the first purchase has been made and the window is open.
    progress->Analytics_NewDepositorCount = 1;
    R recorder;
    for (const bool expected : {true, false}) {
        LevelAttemptInfo info = Attempt();
        // Has to be read before Send, which raises the counter from 1 to 2. Read afterwards, it
        // would be false already in the first round.
        info.NewDepositor = NewDepositorHelper::Is_NewDepositor();
        BackOffice().LevelAttempts()->Send(info);
        // Holds in both rounds: the first send moves 1 to 2, the second leaves it at 2.
        EXPECT_EQ(progress->Analytics_NewDepositorCount, 2);
        // The recorder lives through both rounds, so the newest event is the last one found.
        EXPECT_EQ(R::Int(recorder.Find("BackOffice", "EventsLevelAttempts").back(), "NewDepositor"),
                  expected ? 1 : 0);
    }
}

// Every step of the funnel joins prefix, step and postfix into "step_id"; the funnel stays open through
// bubble level 11 and closes at 12 or once its end flag is set, sending and logging nothing.
TEST_F(LevelEventsTest, FunnelStepsAreJoinedAndGatedByTheLevelAndTheEndFlag) {
    // The members stand in the order of SendEvent's parameters, not in the order of joining: step
    // "7" with the level prefix and the start postfix becomes "level_7_start".
    struct Step {
        std::string step, prefix, postfix, id;
    };
    // The parts are joined as they are, with no separator added: the underscores belong to the
    // prefixes and postfixes, as "cs_" and "_done" show. An empty part leaves nothing behind, so
    // "chest_open" stays bare.
    const std::vector<Step> steps = {
        {Keys::TUTORIAL, "", Keys::POSTFIX_START, "tutorial_start"},
        {Keys::BUNDLE_LOADING, "", Keys::POSTFIX_START, "bundle_loading_start"},
        {Keys::BUNDLE_LOADING, "", Keys::POSTFIX_FINISH, "bundle_loading_finish"},
        {"tutorial_2", Keys::PREFIX_FUE, Keys::POSTFIX_START, "FUE_tutorial_2_start"},
        {"tutorial_2", Keys::PREFIX_FUE, Keys::POSTFIX_FINISH, "FUE_tutorial_2_finish"},
        {"7", Keys::PREFIX_LEVEL, Keys::POSTFIX_START, "level_7_start"},
        {"7", Keys::PREFIX_LEVEL, Keys::POSTFIX_WIN, "level_7_win"},
        {"7", Keys::PREFIX_LEVEL, Keys::POSTFIX_FINISH, "level_7_finish"},
        {"L1D1Q1_Start", Keys::PREFIX_QUEST, Keys::POSTFIX_START, "quest_L1D1Q1_Start_start"},
        {"L1D1Q1_Start", Keys::PREFIX_QUEST, Keys::POSTFIX_FINISH, "quest_L1D1Q1_Start_finish"},
        {"Mill", Keys::PREFIX_CUSTOMIZATION, Keys::POSTFIX_START, "customization_Mill_start"},
        {Keys::LOCATION, "", Keys::POSTFIX_START, "location_finish_start"},
        {Keys::DAILY_BONUS_WINDOW, "", Keys::POSTFIX_START, "daily_bonus_window_start"},
        {Keys::DAILY_BONUS_WINDOW, "", Keys::POSTFIX_FINISH, "daily_bonus_window_finish"},
        {Keys::CHEST_OPEN, "", "", "chest_open"},
        {Keys::CHEST_GET_REWARD, "", "", "chest_get_reward"},
        {"booster_1", "", Keys::POSTFIX_AVAILABLE_START, "booster_1_avaliable_start"},
        {"booster_3", "", Keys::POSTFIX_AVAILABLE_FINISH, "booster_3_avaliable_finish"},
        {Keys::DAY_COMPLETED_WINDOW, "", Keys::POSTFIX_START, "day_completed_window_start"},
        {Keys::DAY_COMPLETED_WINDOW, "", Keys::POSTFIX_FINISH, "day_completed_window_finish"},
        {Keys::DAY_COMPLETED_WINDOW, "", Keys::POSTFIX_REWARD, "day_completed_window_reward"},
        {Keys::SHARE_WINDOW, "", Keys::POSTFIX_START, "share_window_start"},
        {Keys::SHARE_WINDOW, "", Keys::POSTFIX_FINISH, "share_window_finish"},
        {Keys::FACEBOOK_WINDOW, "", Keys::POSTFIX_START, "facebook_window_start"},
        {Keys::FACEBOOK_WINDOW, "", Keys::POSTFIX_FINISH, "facebook_window_finish"},
        {Keys::RATE_US, "", Keys::POSTFIX_START, "rate_us_start"},
        {Keys::RATE_US, "", Keys::POSTFIX_FINISH, "rate_us_finish"},
        {"dragon_named", "cs_", "_done", "cs_dragon_named_done"},
        {Keys::TUTORIAL, "", Keys::POSTFIX_FINISH, "tutorial_finish"},
    };
    Tutorial_v2_Event* funnel = BackOffice().Tutorial_V2();
    // The highest level at which the funnel is still open, so the whole table also tests the upper
    // edge.
    progress->BubblesLevel = Tutorial_v2_Event::MAX_BUBBLE_LEVEL;
    progress->Analytics_IsTutorial_V2_End = false;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.id);
        R recorder;
        log->Clear();
        funnel->SendEvent(s.step, s.prefix, s.postfix);
        TestSupport::ExpectOneEvent(recorder, *log, "Tutorial_v2", {{'S', "step_id", s.id}},
                                    "[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = " + s.id);
    }

    // Each pair closes the gate for one reason only: 12 is the first level past the limit, 40 lies
    // far beyond it, and 11 would be allowed but for the end flag.
    for (const auto& [level, ended] : {std::pair{12, false}, std::pair{40, false}, std::pair{11, true}}) {
        SCOPED_TRACE("level " + std::to_string(level) + (ended ? " after the end" : ""));
        progress->BubblesLevel = level;
        progress->Analytics_IsTutorial_V2_End = ended;
        R recorder;
        log->Clear();
        // The same step went out above as "level_7_start", so the silence here comes from the gate
        // and not from the step.
        funnel->SendEvent("7", Keys::PREFIX_LEVEL, Keys::POSTFIX_START);
        EXPECT_TRUE(recorder.Calls("sendEvent").empty());
        EXPECT_TRUE(TestSupport::BackOfficeLines(*log).empty());
    }
}

// A missing level task or one whose texts are no numbers gives 0 for its version, date and difficulty, and
// the start, setup and end go out all the same.
TEST_F(LevelEventsTest, TheLevelReportsGoOnWithoutALevelTaskOrWithUnreadableTexts) {
    // The difficulty is kept as text and parsed for the comparison at the end; an empty game mode
    // is expected when there is no task.
    struct Case {
        int level;
        int version, date;
        const char* difficulty;
        const char* gameMode;
    };
    // Level 3 has everything; level 4 keeps version 2 and its game mode but loses date and
    // difficulty; level 5 has no task and reports zeros and an empty mode.
    const Case cases[] = {{3, 7, 20240105, "0.35", "Turtles"}, {4, 2, 0, "0", "Turtles"}, {5, 0, 0, "0", ""}};
    LevelAnalytics levels(*core->AnalyticsController());
    // What the level in play contributes: stepsCount arrives as StepsLim, norvanesPower as
    // XBoosterSpeed and goalQuantityAtEnd as TilesRec1. None of it depends on the task, so the
    // same values are expected in all three cases.
    LevelInPlay level;
    level.stepsCount = 25;
    level.norvanesPower = 4;
    level.goalQuantityAtEnd = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        AtMainLevel(c.level);
        R recorder;
        // The start and the end together must produce exactly one start, one setup and one attempt
        // event, whatever the state of the task. The false passed to LevelEnded comes out as
        // Completed 0.
        levels.LevelStarted(*game, level, c.level);
        levels.LevelEnded(*game, level, false);
        const auto start = recorder.Find("BackOffice", "EventsLevelAttemptsStart");
        const auto setup = recorder.Find("BackOffice", "LevelSetup");
        const auto end = recorder.Find("BackOffice", "EventsLevelAttempts");
        // These stop the test on a wrong count, since the checks below index element 0.
        ASSERT_EQ(start.size(), 1u);
        ASSERT_EQ(setup.size(), 1u);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_EQ(R::Int(start[0], "LevelVer"), c.version);
        EXPECT_EQ(R::Int(start[0], "LevelVerDate"), c.date);
        EXPECT_EQ(R::Int(start[0], "LevelId"), c.level);
        EXPECT_EQ(R::Int(start[0], "StepsLim"), 25);
        EXPECT_EQ(R::Int(setup[0], "LevelVer"), c.version);
        EXPECT_EQ(R::Int(setup[0], "XBoosterSpeed"), 4);
        EXPECT_EQ(R::Text(setup[0], "GameModeId"), c.gameMode);
        EXPECT_EQ(R::Int(end[0], "LevelVer"), c.version);
        EXPECT_EQ(R::Int(end[0], "TilesRec1"), 6);
        EXPECT_EQ(R::Int(end[0], "Completed"), 0);
        const auto& difficulty = setup[0].Find("Difficulty");
        // Find gives null for an absent key, so this has to come before the dereference.
        ASSERT_NE(difficulty, nullptr);
        // std::get throws if the value was stored as another type, so this also checks that it is
        // a double. The comparison allows only 4 units in the last place: a float 0.35 merely
        // widened, about 0.349999994, would fail.
        EXPECT_DOUBLE_EQ(std::get<double>(*difficulty), std::stod(c.difficulty));
    }
}
