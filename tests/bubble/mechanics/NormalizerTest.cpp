#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/StrikeTest.h"
#include "bubble/mechanics/TestLogics.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using Bubble::Mechanics::Logic::VortexBubble;
using TestLogics::Make;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;
using TestSupport::Step;
using V = std::vector<std::string>;

// Steps between two cells of the hex grid, where odd lines sit half a cell to the right.
int HexDistance(int line1, int row1, int line2, int row2) {
    const auto cube = [](int line, int row) {
        const int x = row - (line - (line & 1)) / 2;
        return std::array<int, 3>{x, line, -x - line};
    };
    const auto a = cube(line1, row1);
    const auto b = cube(line2, row2);
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

class NormalizerTest : public StrikeTest {
protected:
    void BeforeField() override { TestSupport::RegisterEffects({EffectsEnum::NormalizerDestr}); }
    void SetUp() override {
        StrikeTest::SetUp();
        field->VortexController = std::make_unique<VortexController>(*field);
    }
    static std::shared_ptr<IMechanic> Kind(const std::string& name) { return MechanicBase::Create(name); }
    static std::shared_ptr<IMechanic> Colour(int color) {
        return std::make_shared<RegularBubbles>(color, -1);
    }
    // The colour of the cell's regular bubble on top; -1 for any other top layer or no cell.
    int ColourAt(int line, int row) const {
        const FieldItem* cell = field->GetItemByIds(line, row);
        const auto* bubble =
            cell && cell->CurrentMech() ? cell->CurrentMech()->LogicAs<RegularBubbles>() : nullptr;
        return bubble ? bubble->Color() : -1;
    }
    // Stones on every slot of lines 0 to lastLine but the normalizer's.
    void FillWithStones(int lastLine, int skipLine, int skipRow) {
        for (int line = 0; line <= lastLine; ++line)
            for (int row = 0; row < (line % 2 == 0 ? 11 : 10); ++row)
                if (line != skipLine || row != skipRow) AddCell(line, row, {Kind("StoneBubble")});
    }
};

TEST_F(NormalizerTest, AtTheEndOfTheWaveItTurnsTheSpecialBubblesAroundItIntoBubblesOfTheGunsColours) {
    // The normalizer at (4, 4), on an even line; the shot lands next to it at (4, 3).
    const FieldItemPtr own = AddCell(4, 4, {Kind("Normalizer")});
    AddCell(2, 3, {Kind("Ice"), Kind("VerticalLineBlast")});
    AddCell(2, 4, {Make("BanditBubbles")});
    AddCell(3, 3, {Colour(5)});
    AddCell(3, 4, {Kind("Ice"), Colour(4)});
    AddCell(4, 5, {Kind("StoneBubble")});
    AddCell(5, 2, {Kind("Normalizer")});  // next to the shot too, but converted before its turn comes
    AddCell(5, 3, {std::make_shared<TestLogics::Turtle>(1, 2)});
    AddCell(5, 5, {Rec("FlowerBubble")});
    const auto vortex = std::dynamic_pointer_cast<VortexBubble>(Kind("VortexBubble"));
    field->VortexController->vortexes.push_back(vortex);
    AddCell(6, 4, {vortex});
    // Outside the pattern: three rows to the side, three lines up, and two rows aside two lines up.
    AddCell(4, 7, {Kind("StoneBubble")});
    AddCell(1, 4, {Kind("StoneBubble")});
    AddCell(2, 6, {Kind("StoneBubble")});
    // Bubbles that hold it all on the ceiling when the turn goes on to the falls.
    for (int row = 0; row <= 10; ++row) AddBubble(0, row, 5);
    for (const auto& [line, row] : {std::pair{1, 6}, {2, 7}, {3, 7}}) AddBubble(line, row, 5);

    gun->avaliableColors = {2, 3};
    ScriptedRandom::Install({DrawOf(1, 2), DrawOf(0, 2), DrawOf(1, 2), DrawOf(1, 2), DrawOf(0, 2)});
    field->ApplyNewItem(Shot(4, 3, Colour(1)));
    ASSERT_EQ(field->normBubbles.size(), 2u);
    Step(1.0f / 60);
    EXPECT_EQ(Sounds("Normalizer"), 0) << "it waits for the end of the wave";
    StepToEnd({});

    EXPECT_TRUE(own->IsDestroyed());
    EXPECT_EQ(TestSupport::FieldTest::Sounds("Normalizer", 2.0f), 1)
        << "the second normalizer became a bubble and never went off";
    EXPECT_EQ(TestSupport::Playing(EffectsEnum::NormalizerDestr), 1);
    EXPECT_EQ(journal, V{"FlowerBubble unhooked"});
    EXPECT_TRUE(field->VortexController->vortexes.empty());

    struct Expected {
        int line, row;
        V stack;
        int colour;  // of the regular bubble on top, -1 for none
    };
    const std::vector<Expected> expected = {
        {2, 3, V{"RegularBubbles"}, 3},  // the cover goes, the line blast under it turns
        {2, 4, V{"BanditBubbles"}, -1}, {3, 3, V{"RegularBubbles"}, 5},  // not a gun colour, yet kept
        {3, 4, V{"RegularBubbles"}, 4},  // the cover goes, the bubble keeps its colour
        {4, 3, V{"RegularBubbles"}, 1},  // the shot
        {4, 5, V{"RegularBubbles"}, 2}, {5, 2, V{"RegularBubbles"}, 3}, {5, 3, V{"Turtles"}, -1},
        {5, 5, V{"RegularBubbles"}, 3}, {6, 4, V{"RegularBubbles"}, 2}, {4, 7, V{"StoneBubble"}, -1},
        {1, 4, V{"StoneBubble"}, -1},   {2, 6, V{"StoneBubble"}, -1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::to_string(e.line) + "," + std::to_string(e.row));
        EXPECT_EQ(Stack(e.line, e.row), e.stack);
        EXPECT_EQ(ColourAt(e.line, e.row), e.colour);
    }
}

TEST_F(NormalizerTest, ItReachesTwoStepsOnEitherLineParityAndOnlyTheCellsThatExistAtTheEdge) {
    struct Place {
        int line, row;
    };
    // An odd line on the left edge next to the ceiling, an even line on the right edge, one inside.
    for (const Place at : {Place{1, 0}, Place{4, 10}, Place{5, 5}}) {
        SCOPED_TRACE(std::to_string(at.line) + "," + std::to_string(at.row));
        ClearGrid();
        FillWithStones(8, at.line, at.row);
        const FieldItemPtr own = AddCell(at.line, at.row, {Kind("Normalizer")});
        gun->avaliableColors = {4};
        own->CurrentMech()->Activate();
        EXPECT_TRUE(own->IsDestroyed());
        for (int line = 0; line <= 8; ++line)
            for (int row = 0; row < (line % 2 == 0 ? 11 : 10); ++row) {
                if (line == at.line && row == at.row) continue;
                const bool inside = HexDistance(line, row, at.line, at.row) <= 2;
                EXPECT_EQ(Stack(line, row), inside ? V{"RegularBubbles"} : V{"StoneBubble"})
                    << line << "," << row;
            }
    }
}

TEST_F(NormalizerTest, WhileTheGunDealsNoColourTheCellsAroundStayAsTheyAre) {
    AddCell(3, 3, {Kind("StoneBubble")});
    AddCell(3, 4, {Kind("Ice"), Kind("StoneBubble")});
    const FieldItemPtr own = AddCell(4, 4, {Kind("Normalizer")});
    gun->avaliableColors.clear();
    own->CurrentMech()->Activate();
    EXPECT_TRUE(own->IsDestroyed());
    EXPECT_EQ(Sounds("Normalizer"), 1);
    EXPECT_EQ(Stack(3, 3), V{"StoneBubble"});
    EXPECT_EQ(Stack(3, 4), (V{"Ice", "StoneBubble"}));
}

}  // namespace
