/*
 * Checks how a level comparison behaves around its threshold and how unlock conditions turn an XML
 * element into a yes or no about the player's progress. Each condition is filled by its ReadXml
 * through the fixture's Read, then asked IsFullfilled against the quests, current chapter and
 * level that the test has set up. The answer follows the state at the time of the call, so a test
 * changes the state between two calls and expects the same object to answer differently. Reading
 * failures are checked through the fixture's log as well as the return value, and must leave the
 * fields at their defaults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StoryFixture.h"
#include "engine/Xml.h"
#include "story/LevelCondition.h"
#include "story/UnlockConditions.h"

namespace {

using Comparer = LevelCondition::ComparerType;

// The values 9, 10 and 11 lie just below, at and just above the threshold of 10. The level passed
// in is the left operand: Greater with 11 asks 11 > 10 and is true. The two cast values, 5 and -1,
// must give false in all three places, so an unrecognised comparer does not count as ready.
TEST(LevelConditionTest, ComparersAroundTheThreshold) {
    const LevelCondition condition{10};
    struct Case {
        Comparer comparer;
        bool below, at, above;
    };
    const Case cases[] = {{Comparer::Equal, false, true, false},
                          {Comparer::GreaterEqual, false, true, true},
                          {Comparer::LessEqual, true, true, false},
                          {Comparer::Greater, false, false, true},
                          {Comparer::Less, true, false, false},
                          {static_cast<Comparer>(5), false, false, false},
                          {static_cast<Comparer>(-1), false, false, false}};
    for (const Case& c : cases) {
        const int comparer = static_cast<int>(c.comparer);
        EXPECT_EQ(condition.IsReady(c.comparer, 9), c.below) << comparer;
        EXPECT_EQ(condition.IsReady(c.comparer, 10), c.at) << comparer;
        EXPECT_EQ(condition.IsReady(c.comparer, 11), c.above) << comparer;
    }
}

class UnlockConditionsTest : public StoryFixture {
protected:
    // Reads the first element of the snippet into the condition.
    static bool Read(UnlockConditionBase& condition, const std::string& xml) {
        const auto document = Engine::XmlDocument::Parse(xml);
        // A broken snippet throws instead of returning false, because false is a result the error
        // test expects from ReadXml and the two would be confused.
        if (!document) throw std::runtime_error("not XML: " + xml);
        const auto elements = document->ElementsNamed("condition");
        if (elements.empty()) throw std::runtime_error("no <condition> in " + xml);
        return condition.ReadXml(elements.front());
    }
};

TEST_F(UnlockConditionsTest, QuestsMustAllBeComplete) {
    Load(R"(<quests><mainstory><chapter id="c" locationindex="2"><day dayIndex="1">
        <quest id="a" questsOnStart="" questsOnFinish=""/><quest id="b" questsOnStart="" questsOnFinish=""/>
        </day></chapter></mainstory></quests>)",
         "c");
    UnlockConditionQuestCompleted both;
    ASSERT_TRUE(Read(both, R"(<condition questname="a,b"/>)"));
    EXPECT_EQ(both._questsNames, (std::vector<std::string>{"a", "b"}));
    QuestNamed("a").Status = QuestState::Complete;
    // With one of the two names complete the condition still holds back; the second completion is
    // what turns it.
    EXPECT_FALSE(both.IsFullfilled());
    QuestNamed("b").Status = QuestState::Complete;
    EXPECT_TRUE(both.IsFullfilled());

    UnlockConditionQuestCompleted empty;
    ASSERT_TRUE(Read(empty, R"(<condition questname=""/>)"));
    // An empty attribute splits into one empty name, not into an empty list. No quest has that
    // name, so the condition stays unfulfilled instead of being true for want of anything to
    // check.
    EXPECT_EQ(empty._questsNames, std::vector<std::string>{""});
    EXPECT_FALSE(empty.IsFullfilled());
    UnlockConditionQuestCompleted unknown;
    ASSERT_TRUE(Read(unknown, R"(<condition questname="a,nobody"/>)"));
    // Quest "a" is already complete here, so the unknown name alone keeps this one false.
    EXPECT_FALSE(unknown.IsFullfilled());

    // The loaded chapter has location index 2: asking for 2 is met, asking for 3 is not. The
    // blanks around the 3 must not make the reading fail.
    UnlockConditionLocationUnlocked reached, ahead;
    ASSERT_TRUE(Read(reached, R"(<condition locationindex="2"/>)"));
    ASSERT_TRUE(Read(ahead, R"(<condition locationindex=" 3 "/>)"));
    EXPECT_TRUE(reached.IsFullfilled());
    EXPECT_FALSE(ahead.IsFullfilled());
    Quests().CurrentChaperId = "gone";
    EXPECT_FALSE(reached.IsFullfilled()) << "no current chapter";
}

TEST_F(UnlockConditionsTest, LevelAndFixedKinds) {
    progress->BubblesLevel = 12;
    UnlockConditionMatch3LevelCompleted reached, ahead, anyLevel;
    ASSERT_TRUE(Read(reached, R"(<condition minmatch3level="12"/>)"));
    ASSERT_TRUE(Read(ahead, R"(<condition minmatch3level="13"/>)"));
    // The level is the one attribute here that may be absent: it reads as 0 without an error, and
    // any progress from 0 up meets it. The minimum is inclusive, so level 12 satisfies 12 but not
    // 13.
    ASSERT_TRUE(Read(anyLevel, R"(<condition/>)"));
    EXPECT_TRUE(reached.IsFullfilled());
    EXPECT_FALSE(ahead.IsFullfilled());
    EXPECT_EQ(anyLevel.match3LevelIndex, 0);
    EXPECT_TRUE(anyLevel.IsFullfilled());

    UnlockChallengeCompleted challenge;
    ASSERT_TRUE(Read(challenge, R"(<condition challengeid="tower"/>)"));
    EXPECT_EQ(challenge._challengeId, "tower");
    EXPECT_FALSE(challenge.IsFullfilled());
    UnlockQuestCondition element;
    ASSERT_TRUE(Read(element, R"(<condition elementId="hall"/>)"));
    EXPECT_EQ(element._elementId, "hall");
    EXPECT_TRUE(element.IsFullfilled());
}

TEST_F(UnlockConditionsTest, ReadingErrorsAreLoggedAndKeepTheDefaults) {
    struct Case {
        std::unique_ptr<UnlockConditionBase> condition;
        const char* xml;
        const char* logged;
    };
    Case cases[] = {
        {std::make_unique<UnlockConditionLocationUnlocked>(), R"(<condition locationindex="two"/>)",
         "\"locationindex\" is not a whole number: \"two\""},
        {std::make_unique<UnlockConditionMatch3LevelCompleted>(), R"(<condition minmatch3level="1.5"/>)",
         "\"minmatch3level\" is not a whole number"},
        {std::make_unique<UnlockConditionQuestCompleted>(), R"(<condition/>)", "no attribute \"questname\""},
        {std::make_unique<UnlockChallengeCompleted>(), R"(<condition/>)", "no attribute \"challengeid\""},
        {std::make_unique<UnlockQuestCondition>(), R"(<condition/>)", "no attribute \"elementId\""},
    };
    for (Case& c : cases) {
        // Cleared for each case, so that the count of one error belongs to this reading alone.
        log->Clear();
        EXPECT_FALSE(Read(*c.condition, c.xml)) << c.xml;
        EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << c.xml;
        EXPECT_TRUE(log->ContainsSubstring(c.logged)) << c.xml;
    }
    // The casts are unchecked and rely on the order of the rows above: index 0 must stay the
    // location condition and index 2 the quest one.
    auto* location = static_cast<UnlockConditionLocationUnlocked*>(cases[0].condition.get());
    EXPECT_EQ(location->_locationIndex, 0);
    EXPECT_TRUE(static_cast<UnlockConditionQuestCompleted*>(cases[2].condition.get())->_questsNames.empty());
}

}  // namespace
