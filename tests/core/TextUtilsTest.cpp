#include <gtest/gtest.h>

#include <string>

#include "core/text/TextUtils.h"
#include "support/StartedCoreFixture.h"

namespace {

// The texts read the player's inputs through Core.
class TextUtilsTest : public StartedCoreFixture {};

TEST_F(TextUtilsTest, UserInputsReplaceTheirTokens) {
    game->SetUserInput("name", "Astrid");
    game->SetUserInput("namedragon", "");
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Hello, %name%!", "Hello, Astrid!"},
             Case{"%name% and %namedragon%", "Astrid and namedragon"},  // an empty input shows the word
             Case{"Ask %unknown_1%.", "Ask unknown_1."},
             Case{"100% sure, 50%", "100% sure, 50%"},
             Case{"%% and % name %", "%% and % name %"},
             Case{"%name%name%", "Astridname%"},  // left to right, without overlaps
             Case{"Привет, %name%", "Привет, Astrid"},
         })
        EXPECT_EQ(TextUtils::ReplaceDialogueTextByUserInput(c.text), c.expected) << c.text;
}

}  // namespace
