/*
 * Checks the setter that takes "name=value" text and writes one field of the player's progress. A
 * value must fit the field's kind. A refused one returns false and leaves the progress as it was,
 * which the tests prove by comparing its JSON text before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RunnerSteps.h"
#include "core/player_data/ProgressData.h"
#include "engine/Json.h"
#include "support/EngineTest.h"

class SetProgressFieldTest : public TestSupport::EngineTest {};

TEST_F(SetProgressFieldTest, AFieldTakesAValueOfItsKindBySavedName) {
    ProgressData progress;
    EXPECT_TRUE(Game::SetProgressField(progress, "daysBonus_CurrentDayId=5"));
    EXPECT_TRUE(Game::SetProgressField(progress, "dayBonus_IsCanShow=true"));
    EXPECT_TRUE(Game::SetProgressField(progress, "dayBonus_LastSavedDay=-86400"));
    EXPECT_EQ(progress.daysBonus_CurrentDayId, 5);
    EXPECT_TRUE(progress.dayBonus_IsCanShow);
    EXPECT_EQ(progress.dayBonus_LastSavedDay, -86400);
    EXPECT_TRUE(log->ContainsSubstring("[x] norvanes >> set daysBonus_CurrentDayId = 5"));

    const std::string before = Engine::ToJsonText(progress);
    // In order: no equals sign, no name, an unknown name, a word for a number, a fraction for a
    // whole number, a number for a flag, an empty value, and a number beyond 32 bits.
    for (const char* bad : {"daysBonus_CurrentDayId", "=5", "noSuchField=1", "daysBonus_CurrentDayId=five",
                            "daysBonus_CurrentDayId=1.5", "dayBonus_IsCanShow=1",
                            "daysBonus_CurrentDayId=", "daysBonus_CurrentDayId=99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Game::SetProgressField(progress, bad));
        // The log repeats the whole rejected argument, so the user can tell which one failed.
        EXPECT_TRUE(log->ContainsSubstring(std::string("[x] norvanes >> --set ") + bad + ": "));
    }
    EXPECT_EQ(Engine::ToJsonText(progress), before);
}

// A list field takes its saved form whole; a list of the wrong shape changes nothing.
TEST_F(SetProgressFieldTest, AListFieldTakesItsSavedFormWhole) {
    ProgressData progress;
    ASSERT_TRUE(Game::SetProgressField(progress, R"(DrakkarPacks_Data=[{"PackId":1,"CurrentLevelId":5}])"));
    // Asserted, since front() on an empty list is undefined.
    ASSERT_EQ(progress.DrakkarPacks_Data.size(), 1u);
    EXPECT_EQ(progress.DrakkarPacks_Data.front().PackId, 1);
    EXPECT_EQ(progress.DrakkarPacks_Data.front().CurrentLevelId, 5);
    const std::string before = Engine::ToJsonText(progress);
    // An object in place of a list, an element whose field has the wrong kind, and text cut off
    // before its closing bracket. The existing entry must survive all three.
    for (const char* bad : {R"(DrakkarPacks_Data={"PackId":1})", R"(DrakkarPacks_Data=[{"PackId":"one"}])",
                            R"(DrakkarPacks_Data=[{"PackId":1})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Game::SetProgressField(progress, bad));
    }
    EXPECT_EQ(Engine::ToJsonText(progress), before);
}
