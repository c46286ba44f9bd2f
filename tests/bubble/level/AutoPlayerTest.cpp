#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/AutoPlayer.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/IMechanic.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Base::IColorizable;
using ScriptedAim::Outcome;
using ScriptedAim::PlainGrid;

// A plain grid from rows of text: '.' empty, '#' a cell without colour, a digit a colour.
PlainGrid Grid(const std::vector<std::string>& lines) {
    PlainGrid grid;
    for (const std::string& text : lines) {
        std::vector<int>& line = grid.emplace_back();
        for (char c : text) line.push_back(c == '.' ? -1 : c == '#' ? 0 : c - '0');
    }
    return grid;
}

TEST(ScriptedAimPredict, CountsTheChainThatPopsAndWhatFallsWithIt) {
    struct Case {
        const char* what;
        std::vector<std::string> field;
        ItemPosition slot;
        int color;
        Outcome expected;
    };
    const std::vector<Case> cases = {
        {"two of a colour and the shot pop", {"11221111111", ".........."}, {1, 2}, 2, {3, 0, 2}},
        {"one neighbour of the colour is not a chain", {"11211111111", ".........."}, {1, 2}, 2, {0, 0, 1}},
        // Line 2's two cells hang only from line 1's row 3, which pops with line 0's rows 3 and 4.
        {"what hangs from the chain alone falls",
         {"33.22333333", "...2......", "...11......"},
         {0, 2},
         2,
         {4, 2, 1}},
        {"what also hangs elsewhere stays",
         {"33.22333333", "...23.....", "...11......"},
         {0, 2},
         2,
         {4, 0, 1}},
        // A cell without a colour never joins a chain, but holds what hangs from it.
        {"a colourless cell holds", {"11#22111111", "..1.......", "..........."}, {1, 3}, 2, {3, 0, 2}},
        {"a slot on the line below the grid", {"22111111111"}, {1, 0}, 2, {3, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = ScriptedAim::Predict(Grid(c.field), c.slot, c.color);
        EXPECT_EQ(outcome.popped, c.expected.popped);
        EXPECT_EQ(outcome.fallen, c.expected.fallen);
        EXPECT_EQ(outcome.touching, c.expected.touching);
    }
}

class AutoPlayerTest : public TestSupport::FieldTest {
protected:
    // Line 0 of colour 1; a chain of three of colour 2 below it (line 1 rows 3 and 4, line 2 row 4) with two
    // cells of colour 1 hanging from it alone, and a lone 3. The hand holds a 3 in front of a 2.
    void SetUp() override {
        FieldTest::SetUp();
        for (int row = 0; row < 11; ++row) AddBubble(0, row, 1);
        AddBubble(1, 3, 2);
        AddBubble(1, 4, 2);
        AddBubble(1, 8, 3);
        AddBubble(2, 4, 2);
        AddBubble(3, 3, 1);
        AddBubble(3, 4, 1);
        field->TryCreateNewFieldLine(4);
        field->LevelSettings.allowedColors = {1, 2, 3};
        field->LevelSettings.stepsCount = 10;
        gun->Init(*field);
        ASSERT_GE(gun->VisibleElements.size(), 2u);
        Colorize(0, 3);
        Colorize(1, 2);
        field->OpenPlay();
    }
    void Colorize(std::size_t index, int color) {
        dynamic_cast<IColorizable*>(gun->VisibleElements[index].get())->Color(color);
    }
};

TEST_F(AutoPlayerTest, EverySlotItFindsIsWhereTheGunsOwnAimLands) {
    const auto slots = ScriptedAim::ReachableSlots(*field, *gun);
    ASSERT_GE(slots.size(), 10u);
    for (const auto& [slot, point] : slots) {
        SCOPED_TRACE(slot.ToString());
        EXPECT_EQ(field->GetItemByIds(slot.line, slot.row), nullptr);
        gun->isAIMing = true;
        gun->AIM(point);
        ASSERT_TRUE(gun->targetItemPos);
        EXPECT_EQ(*gun->targetItemPos, slot);
        gun->isAIMing = false;
        gun->ResetAIM();
    }
    EXPECT_FALSE(gun->isAIMing);
}

TEST_F(AutoPlayerTest, ChoosesTheLargestPopWithItsFallAndSwapsTheHandForIt) {
    auto shot = ScriptedAim::Choose(*field, *gun);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->swap);
    EXPECT_EQ(shot->color, 2);
    EXPECT_EQ(shot->outcome.popped, 4);
    EXPECT_EQ(shot->outcome.fallen, 2);

    // With a 2 in front there is nothing to swap for.
    Colorize(0, 2);
    Colorize(1, 3);
    shot = ScriptedAim::Choose(*field, *gun);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->swap);
    EXPECT_EQ(shot->outcome.popped, 4);

    // Nothing pops with a 3 in front and behind: the shot goes next to its colour.
    Colorize(0, 3);
    Colorize(1, 3);
    shot = ScriptedAim::Choose(*field, *gun);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->swap);
    EXPECT_EQ(shot->outcome.popped, 0);
    EXPECT_GE(shot->outcome.touching, 1);
}

TEST_F(AutoPlayerTest, PlaysTheShotThroughThePointerAfterSwappingTheHandAndLogsWhatItLeft) {
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    field->Target->Init([this] { field->MoveField(); });
    const auto planned = ScriptedAim::Choose(*field, *gun);
    ASSERT_TRUE(planned);
    auto* player = session->gameObject().AddComponent<AutoPlayer>();
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] { return field->GetItemByIds(planned->slot.line, planned->slot.row); }, 120));
    const FieldItem* landed = field->GetItemByIds(planned->slot.line, planned->slot.row);
    EXPECT_EQ(landed->CurrentMech()->LogicAs<IColorizable>()->Color(), 2);
    EXPECT_EQ(gun->StepsCount(), 9);
    EXPECT_EQ(player->moves(), 1);
    EXPECT_EQ(player->result(), AutoPlayer::Result::Playing);
    // The line comes once the turn is over, with the count the shot left: 17 less the 3 popped and 2 fallen.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return field->isFieldReady(); }, 600));
    TestSupport::Step();
    EXPECT_TRUE(log->ContainsSubstring(
        "[x] AutoPlayer >> level 1 shot 1: colour 2 to line " + std::to_string(planned->slot.line) + " row " +
        std::to_string(planned->slot.row) + ", 4 pop, 2 fall; 12 bubbles left"))
        << log->Messages().back();
}

TEST_F(AutoPlayerTest, TheLevelEndsLostWhenTheMovesRunOut) {
    auto* player = session->gameObject().AddComponent<AutoPlayer>();
    AutoPlayer::Result ended = AutoPlayer::Result::Playing;
    player->OnLevelEnd.Subscribe([&](AutoPlayer::Result result) { ended = result; });
    TestSupport::Step();
    gun->OnOutOfSteps.Raise();
    gun->OnOutOfSteps.Raise();
    EXPECT_EQ(ended, AutoPlayer::Result::Lost);
    EXPECT_EQ(player->result(), AutoPlayer::Result::Lost);
    const auto messages = log->Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "[x] AutoPlayer >> level 1 lost"), 1);
}

}  // namespace
