/*
 * Checks the manager's bookkeeping of special cells: weighted draws between the variants of a
 * kind, the choice of one candidate for each number, the colouring of turtles, the frame-by-frame
 * call to relocate and what Reset clears. Random results are scripted, so a test installs its
 * draws before the call that uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestLogics.h"
#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechanicManager.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::MechType;
using TestLogics::Make;
using TestLogics::Turtle;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;

class Manager : public TestSupport::FieldTest {
protected:
    Bubble::MechanicManager& MM() { return *field->MM; }
    // Draws of GetMechanicPriority for each scripted draw of 0 to 99.
    std::vector<std::string> Draws(const std::string& kind, const std::vector<int>& picks) {
        // The script starts empty and gets all the picks before the first draw, so the keys come
        // back in the order of the picks.
        auto source = ScriptedRandom::Install({});
        for (int pick : picks) source->Push(DrawOf(pick, 100));
        std::vector<std::string> keys;
        for (size_t i = 0; i < picks.size(); ++i) keys.push_back(MM().GetMechanicPriority(kind));
        return keys;
    }
    Turtle* TurtleAt(int line, int row) {
        return field->GetItemByIds(line, row)->CurrentMech()->LogicAs<Turtle>();
    }
};

TEST_F(Manager, PriorityDrawsFollowTheRunningTotal) {
    MM().AddPriority("CapturedSpirits", {{"random", 30}, {"target", 30}});
    // A key is taken while the draw is at most its running total: 30 for "random", 60 for
    // "target". From 61 on no key fits and the result is empty.
    EXPECT_EQ(Draws("CapturedSpirits", {0, 30, 31, 60, 61, 99}),
              (std::vector<std::string>{"random", "random", "target", "target", "", ""}));

    // All weights zero: the first key takes everything.
    MM().AddPriority("Turtles", {{"single", 0}, {"group", 0}});
    // The first key gets 100 and the other is dropped from the table.
    EXPECT_EQ(*MM().Priorities("Turtles"), (Bubble::PriorityTable{{"single", 100}}));
    EXPECT_EQ(Draws("Turtles", {0, 99}), (std::vector<std::string>{"single", "single"}));

    // The first table of a kind stays; an empty one stores nothing.
    MM().AddPriority("CapturedSpirits", {{"blocker", 100}});
    MM().AddPriority("MagicAxes", {});
    EXPECT_EQ(MM().Priorities("CapturedSpirits")->front().first, "random");
    EXPECT_EQ(MM().Priorities("MagicAxes"), nullptr);

    // A kind without a table draws "random"; a draw of 0 always gives the first key.
    EXPECT_EQ(Draws("MagicAxes", {50}), (std::vector<std::string>{"random"}));
    MM().AddPriority("WingedBubbles", {{"sameColor", 0}, {"single", 100}});
    EXPECT_EQ(Draws("WingedBubbles", {0, 1}), (std::vector<std::string>{"sameColor", "single"}));

    MM().Reset();
    EXPECT_EQ(MM().Priorities("CapturedSpirits"), nullptr);
}

TEST_F(Manager, OneCandidateOfEachNumberStays) {
    for (int row = 0; row < 3; ++row) AddCell(0, row, {std::make_shared<Turtle>(1, 0)});
    AddCell(0, 5, {std::make_shared<Turtle>(2, 0)});
    // Number 1 has three candidates and the draw of 1 keeps the middle one, at row 1; the others
    // turn into regular bubbles. Number 2 has a single candidate, which stays.
    ScriptedRandom::Install({DrawOf(1, 3)});
    MM().InitRandomMechanics();

    EXPECT_EQ(field->GetItemByIds(0, 0)->CurrentMech()->MechanicId(), MechType::RegularBubbles);
    EXPECT_TRUE(TurtleAt(0, 1)->applied);
    EXPECT_EQ(field->GetItemByIds(0, 2)->CurrentMech()->MechanicId(), MechType::RegularBubbles);
    EXPECT_TRUE(TurtleAt(0, 5)->applied);
    EXPECT_EQ(MM().relocatableList.size(), 2u);
}

TEST_F(Manager, TurtlesKeepTheirOwnColour) {
    AddCell(0, 0, {std::make_shared<Turtle>(1, 0)});
    AddCell(0, 1, {std::make_shared<Turtle>(2, 3)});
    MM().InitColorizable();
    EXPECT_EQ(TurtleAt(0, 0)->coloredWith, 0);
    EXPECT_EQ(TurtleAt(0, 1)->coloredWith, 3);
}

TEST_F(Manager, ALoneTurtleIsToldToRelocateEveryFrame) {
    AddCell(4, 4, {std::make_shared<Turtle>(1, 1)});
    // This one is on the relocatable list as well but is not told to move, though it is alone too.
    AddCell(4, 8, {std::make_shared<TestLogics::Winged>()});
    AddBubble(0, 0, 1);
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(TurtleAt(4, 4)->relocations, 3);
    EXPECT_EQ(TurtleAt(4, 8)->relocations, 0);

    // A neighbour ends the calls: the count stays at the 3 from before.
    AddBubble(4, 5, 1);
    TestSupport::Step();
    EXPECT_EQ(TurtleAt(4, 4)->relocations, 3);

    // A turtle whose cell went at once keeps its entry without a logic; the check passes over it.
    field->GetItemByIds(4, 4)->DestroyImmidiate(false);
    EXPECT_EQ(MM().relocatableList.size(), 2u);
    TestSupport::Step();
}

TEST_F(Manager, ResetKeepsTheSecondWave) {
    AddCell(0, 0, {std::make_shared<Turtle>(1, 1)});
    // Queued by hand, so that Reset has something to leave alone while it empties the relocatable
    // list.
    MM().touchChainMech.push_back(field->GetItemByIds(0, 0)->Mechanics()[0]);
    MM().Reset();
    EXPECT_TRUE(MM().relocatableList.empty());
    EXPECT_EQ(MM().touchChainMech.size(), 1u);
}

}  // namespace
