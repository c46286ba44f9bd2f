#include <gtest/gtest.h>

#include "bubble/level/SessionAssistant.h"
#include "support/FieldTest.h"

namespace {

using TestSupport::Step;

constexpr float kFrame = 1.0f / 60;

// Without a game state no level file is found, so a started session reports its level as not built.
class SessionStart : public TestSupport::FieldTest {
protected:
    bool Started(int level) const {
        return log->ContainsSubstring("level " + std::to_string(level) + " could not be built");
    }
};

TEST_F(SessionStart, ASecondInitBeforeTheFirstStartsReplacesIt) {
    session->Init(-1, 5, 1, false, false, AdvancedType::Default);
    Step(kFrame, 30);
    session->Init(-1, 7, 1, false, false, AdvancedType::Default);
    Step(kFrame, 50);
    EXPECT_FALSE(Started(7)) << "a second behind the curtain";
    Step(kFrame, 15);
    EXPECT_TRUE(Started(7));
    EXPECT_FALSE(Started(5));
    EXPECT_EQ(session->levelNumber, 7);
}

TEST_F(SessionStart, ADirectStartStartsAfterAFrame) {
    session->Init(-1, 3, 1, true, false, AdvancedType::Default);
    EXPECT_FALSE(Started(3));
    Step(kFrame);
    EXPECT_TRUE(Started(3));
}

}  // namespace
