/*
 * Sends one filled quest record through two Quest_Event objects that differ only in their sink,
 * and compares what the recorder caught. Names, key order and a few values are checked, so a key
 * that is missing, added or moved for either sink fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "analytics/AnalyticsSink.h"
#include "analytics/Quest_Event.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineTest.h"

using Norvanes::Analytics::AnalyticsEvent;
using Norvanes::Analytics::AnalyticsSink;
using Norvanes::Analytics::Quest_Event;
using Norvanes::Analytics::QuestContainer;
using R = TestSupport::AnalyticsRecorder;

namespace {

class QuestEventTest : public TestSupport::EngineTest {};

// Keeps the order of the event's parameters, so comparing the result with a list checks order and
// completeness at once.
std::vector<std::string> Keys(const AnalyticsEvent& event) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.parameters) keys.push_back(key);
    return keys;
}

}  // namespace

// One quest record serves both sinks: the game analytics take its first seven values, the back office all
// sixteen, each in the same order within the map of its kind.
TEST_F(QuestEventTest, EachSinkTakesItsFieldsOfTheOneRecordInOrder) {
    // The fields left unset, such as CurrencySpent and Reward_1_Id, still have their keys in the
    // expected lists.
    QuestContainer quest;
    quest.TaskType = "quest";
    quest.TaskId = "L1D2Q3_tower";
    quest.TaskActionId = "Available";
    quest.CurrencyType = 2;
    quest.LevelId = 12;
    quest.LevelVer = 3;
    quest.CurPass = 1;
    quest.Reward_2_Id = "coins";
    quest.AB_EventGroup = "B";
    const std::vector<std::string> shared = {
        "TaskType", "TaskId", "TaskActionId", "CurrencyType", "CurrencyReceived", "CurrencySpent", "LevelId"};
    // The wire's order: the whole numbers, then the texts.
    const std::vector<std::string> backOffice = {
        "CurrencyType", "CurrencyReceived", "CurrencySpent",   "LevelId",         "LevelVer", "LevelVerDate",
        "CurPass",      "CurPassSpent",     "Reward_1_Amount", "Reward_2_Amount", "TaskType", "TaskId",
        "TaskActionId", "Reward_1_Id",      "Reward_2_Id",     "AB_EventGroup"};
    R recorder;
    Quest_Event(AnalyticsSink::BACK_OFFICE).Send(quest);
    Quest_Event(AnalyticsSink::DEV_TO_DEV).Send(quest);

    // Stops the test unless both events arrived, because the lines below index them: 0 is the back
    // office and 1 the other sink, in the order of the sends.
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"BackOffice/Quest", "DevToDev/Quest"}));
    const AnalyticsEvent& full = recorder.Events()[0];
    EXPECT_EQ(Keys(full), backOffice);
    EXPECT_EQ(Keys(recorder.Events()[1]), shared);
    EXPECT_EQ(R::Text(recorder.Events()[1], "TaskId"), "L1D2Q3_tower");
    EXPECT_EQ(R::Int(recorder.Events()[1], "LevelId"), 12);
    EXPECT_EQ(R::Text(full, "Reward_1_Id"), "") << "no reward goes as nothing";
    EXPECT_EQ(R::Text(full, "Reward_2_Id"), "coins");
    EXPECT_EQ(R::Text(full, "AB_EventGroup"), "B");
    EXPECT_EQ(R::Int(full, "CurPass"), 1);
    EXPECT_EQ(R::Int(full, "LevelVer"), 3);
}
