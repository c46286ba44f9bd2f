/*
 * Checks which cells lose their hold on the field, how they fall and what happens when they reach
 * the bottom border. A test lays out a field from a text picture, runs a fall check, and reads the
 * result back as another picture made from the waitForDestroy marks. Marking happens inside the
 * check call, while the movement needs Step, so tests look at the marks first and then step until
 * freeItems is empty. The field's freeItems list and the grid are separate records: a falling cell
 * can be in the list after its line has been trimmed from the grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/BanditController.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/TestLogics.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::MechType;
using TestLogics::Make;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;
using TestSupport::Step;
using TestSupport::StepUntil;

// Counts activations and then passes the call on, so the turtle still behaves as its base does
// while the test watches it.
class CountingTurtle : public TestLogics::Turtle {
public:
    CountingTurtle() : Turtle(1, 0) {}
    void Activate(std::function<void()> OnComplete) override {
        ++activations;
        Turtle::Activate(std::move(OnComplete));
    }
    int activations = 0;
};

// A layer with a per-move handler.
class Hooked : public TestLogics::Plain {
public:
    Hooked() : Plain("MagicSpears") {}
    // Replaces the base handler and just counts, so a test can tell that the layer was unhooked
    // once and not before the border.
    void UnhookFieldMove() override { ++unhooks; }
    int unhooks = 0;
};

class FieldFall : public TestSupport::FieldTest {
protected:
    // Regular bubbles where the picture has 'o'; line i of the picture is line i of the field, character j
    // its row j ('.' leaves the slot empty).
    void Build(const std::vector<std::string>& picture) {
        for (int line = 0; line < static_cast<int>(picture.size()); ++line) {
            // The line is created even when its string is empty, so "" in a picture makes a real
            // gap line between the lines around it.
            field->TryCreateNewFieldLine(line);
            for (int row = 0; row < static_cast<int>(picture[line].size()); ++row)
                if (picture[line][row] == 'o') AddBubble(line, row, 0);
        }
    }
    // The picture of the marked cells: 'x' for a marked cell, 'o' for an unmarked one.
    std::vector<std::string> Marks() const {
        std::vector<std::string> picture;
        for (const auto& slots : field->Lines()) {
            std::string line;
            for (const auto& cell : slots) line += !cell ? '.' : cell->waitForDestroy ? 'x' : 'o';
            while (!line.empty() && line.back() == '.') line.pop_back();
            // Empty slots at the end are cut, so a line whose cells have all gone reads "", while
            // a line trimmed from the field has no entry at all. Comparing pictures therefore also
            // checks the number of lines.
            picture.push_back(line);
        }
        return picture;
    }
    bool InFreeItems(const FieldItemPtr& cell) const {
        return std::find(field->freeItems.begin(), field->freeItems.end(), cell) != field->freeItems.end();
    }
    // Steps until every falling cell is gone; every cell still alive after a frame is above the border.
    void FallToTheEnd() {
        // The cap of 600 steps keeps a cell that hangs in the air from looping for ever; the last
        // assertion then reports it. A fatal assertion here leaves this helper but not the test
        // that called it.
        for (int frame = 0; frame < 600 && !field->freeItems.empty(); ++frame) {
            Step();
            for (const auto& cell : field->freeItems)
                ASSERT_GT(cell->Position().y, field->bottomBorder) << cell->ToString();
        }
        ASSERT_TRUE(field->freeItems.empty());
    }
    // Cells still in the grid.
    int CellsLeft() const {
        // Marked cells count too as long as they occupy a slot, so this tells what has left the
        // grid and not what is doomed.
        int count = 0;
        for (const auto& slots : field->Lines())
            for (const auto& cell : slots) count += cell != nullptr;
        return count;
    }
};

TEST_F(FieldFall, AnIslandBelowAGapFallsWhileTheRestStays) {
    field->OpenPlay();
    Build({"ooooooooooo",  //
           "ooo",          //
           "oo....ooo",    //
           "......oo"});
    std::vector<FieldItemRef> island;
    for (auto [line, row] : {std::pair{2, 6}, {2, 7}, {2, 8}, {3, 6}, {3, 7}})
        island.emplace_back(field->GetItemPtr(line, row));
    const float startY = island[0]->Position().y;
    // A layer's own collider below the cell goes with the cell's.
    auto* layerCollider = Engine::GameObject::Create("Layer", &island[0]->TR()->transform())
                              ->AddComponent<Engine::CircleCollider2D>();

    int calls = 0;
    field->FreeItemsFall([&] {
        ++calls;
        // The falls have started: the island is marked and still in its slots.
        EXPECT_EQ(field->freeItems.size(), 5u);
        EXPECT_NE(field->GetItemByIds(3, 7), nullptr);
    });
    // No frame has been stepped yet, so the callback ran inside the call itself. It reports that
    // the falls have begun, and it must not run again on landing.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"ooooooooooo", "ooo", "oo....xxx", "......xx"}));
    EXPECT_FALSE(field->isFieldReady());
    for (const auto& ref : island) {
        ASSERT_TRUE(ref);
        EXPECT_NE(ref->TR()->GetComponent<Engine::Rigidbody2D>(), nullptr);
        EXPECT_FALSE(ref->TR()->GetComponent<Engine::CircleCollider2D>()->enabled());
        // Detached from the field, so a scroll does not carry it.
        EXPECT_EQ(ref->TR()->transform().parent(), nullptr);
    }
    EXPECT_FALSE(layerCollider->enabled());

    Step(1.0f / 60, 30);
    ASSERT_TRUE(island[0]);
    EXPECT_LT(island[0]->Position().y, startY - 0.5f);
    FallToTheEnd();
    EXPECT_EQ(calls, 1);
    for (const auto& ref : island) EXPECT_FALSE(ref);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"ooooooooooo", "ooo", "oo", ""}));
}

// In an odd line the cell of row r lies below rows r and r + 1 of the line above, so (1, 4) alone
// touches the bubble at (0, 5). Going from left to right, (1, 0) to (1, 3) meet no held neighbour
// before (1, 4) is reached; the way back from it holds them.
TEST_F(FieldFall, ARunHangingFromItsRightEndIsRescuedByTheLeftwardWalk) {
    field->OpenPlay();
    Build({".....o",  //
           "ooooo"});
    bool done = false;
    field->FreeItemsFall([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(Marks(), (std::vector<std::string>{".....o", "ooooo"}));
    // Found supported in the pass itself: nothing fell, so the field stays ready.
    EXPECT_TRUE(field->freeItems.empty());
    for (const ItemPosition slot : {ItemPosition{0, 5}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}})
        EXPECT_TRUE(field->FoundSupported(slot.line, slot.row)) << slot.line << " " << slot.row;
    EXPECT_TRUE(field->isFieldReady());
}

TEST_F(FieldFall, AUShapedGroupIsBroughtBackByTheReattachPasses) {
    Build({"o",      //
           "o..o",   //
           "ooooo",  //
           "....o"});
    field->FreeItemsFall({});
    EXPECT_EQ(Marks(), (std::vector<std::string>{"o", "o..o", "ooooo", "....o"}));
    EXPECT_TRUE(field->freeItems.empty());
    // The arm was found unsupported by the pass and held again afterwards.
    const FieldItemPtr arm = field->GetItemPtr(1, 3);
    EXPECT_FALSE(field->FoundSupported(1, 3));
    // Without a Rigidbody2D the arm was taken back before any fall started.
    EXPECT_EQ(arm->TR()->GetComponent<Engine::Rigidbody2D>(), nullptr);
}

TEST_F(FieldFall, ADoomedCellStillInItsSlotHoldsNothingBelowIt) {
    Build({"o",  //
           "o",  //
           "o"});
    const FieldItemPtr doomed = field->GetItemPtr(1, 0);
    const FieldItemPtr below = field->GetItemPtr(2, 0);
    // The mark is set by hand, as if another effect had already claimed the cell. The check must
    // treat it as no support, yet must not start a fall for it.
    doomed->waitForDestroy = true;
    field->FreeItemsFall({});
    EXPECT_EQ(Marks(), (std::vector<std::string>{"o", "x", "x"}));
    // Only what the check itself marked falls.
    EXPECT_TRUE(InFreeItems(below));
    EXPECT_FALSE(InFreeItems(doomed));
}

// A column at row 8 hanging upwards from a bottom line that is held by a column at row 0: the passes bring it
// back one cell each, and a cell they do not reach in 41 passes falls.
class ReattachCap : public FieldFall, public ::testing::WithParamInterface<int> {};

TEST_P(ReattachCap, ThePassesStopAfter41) {
    const int column = GetParam();
    const int bottom = column + 1;
    AddBubble(0, 0, 0);
    for (int line = 1; line < bottom; ++line) {
        AddBubble(line, 0, 0);
        AddBubble(line, 8, 0);
    }
    for (int row = 0; row <= 8; ++row) AddBubble(bottom, row, 0);
    field->FreeItemsFall({});
    EXPECT_FALSE(field->GetItemByIds(2, 8)->waitForDestroy);
    EXPECT_EQ(field->GetItemByIds(1, 8)->waitForDestroy, column > 41);
    EXPECT_EQ(field->freeItems.size(), column > 41 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(FieldFall, ReattachCap, ::testing::Values(41, 42));

// Both fall checks; the one after the flyers trims the lines holding only falling cells at once.
class CutOff : public FieldFall, public ::testing::WithParamInterface<bool> {};

TEST_P(CutOff, AnEmptyLineCutsOffEverythingBelowIt) {
    const bool fromFlyers = GetParam();
    Build({"ooooooooooo", "oooooooooo", "", "ooooo", "oooooo"});
    if (fromFlyers)
        field->FreeItemsFallFromCS();
    else
        field->FreeItemsFall({});
    EXPECT_EQ(field->freeItems.size(), 11u);
    const std::vector<std::string> marked{"ooooooooooo", "oooooooooo", "", "xxxxx", "xxxxxx"};
    EXPECT_EQ(Marks(), fromFlyers ? std::vector<std::string>(marked.begin(), marked.begin() + 2) : marked);
    FallToTheEnd();
    EXPECT_EQ(CellsLeft(), 21);
}

INSTANTIATE_TEST_SUITE_P(FieldFall, CutOff, ::testing::Bool());

TEST_F(FieldFall, CellsFallingOffTrimmedLinesLandThroughALaterCheck) {
    Build({"ooooooooooo", "", "ooo", "oo"});
    // The objects are followed directly, because the check below trims the lines and the cells can
    // no longer be found through the grid.
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (const auto& cell : field->Lines()[2])
        if (cell) objects.emplace_back(cell->TR());
    field->FreeItemsFallFromCS();
    ASSERT_EQ(field->LinesCount(), 1);
    Step(1.0f / 60, 10);

    // The turn's second check finds nothing new to drop and still waits for the cells in the air.
    AddBubble(1, 0, 0);
    field->FreeItemsFall({});
    EXPECT_EQ(field->freeItems.size(), 5u);
    FallToTheEnd();
    for (const auto& object : objects) EXPECT_FALSE(object);
    // The 11 cells of the top line and the one added later.
    EXPECT_EQ(CellsLeft(), 12);
}

TEST_F(FieldFall, CellsOfTwoChecksInTheAirEachLeaveTheListAsTheyLand) {
    Build({"ooooooooooo", "", "ooo", "oo"});
    field->FreeItemsFallFromCS();
    Step(1.0f / 60, 10);

    // A later check drops a new island while the first cells still fall; they land in no set order.
    field->TryCreateNewFieldLine(2);
    std::vector<FieldItemRef> island;
    for (int row : {4, 5, 6}) island.emplace_back(AddBubble(2, row, 0));
    field->FreeItemsFall({});
    EXPECT_EQ(field->freeItems.size(), 8u);
    FallToTheEnd();
    for (const auto& cell : island) EXPECT_FALSE(cell);
    EXPECT_EQ(CellsLeft(), 11);
}

TEST_F(FieldFall, ABanditHoldsTheCellsHangingOnIt) {
    Build({"ooooooooooo", "", "oo...oo", "o"});
    field->BanditController = std::make_unique<::BanditController>(*field);
    for (const ItemPosition cell : {ItemPosition{2, 2}, {3, 1}, {3, 3}, {3, 2}}) {
        AddCell(cell.line, cell.row, {std::make_shared<Bubble::Mechanics::Logic::BanditBubbles>(1, 0)});
        field->BanditController->SortBanditsPart({.id = 1, .type = 0, .color = 1, .pos = cell});
    }
    field->BanditController->InitBandits();

    field->FreeItemsFall({});
    EXPECT_EQ(Marks(), (std::vector<std::string>{"ooooooooooo", "", "ooo..xx", "oooo"}));
}

TEST_F(FieldFall, AVortexHoldsWhatHangsOnItUntilItPops) {
    Build({"ooooooooooo", "", "oo...oo", "o"});
    field->VortexController = std::make_unique<::VortexController>(*field);
    const FieldItemPtr vortex =
        AddCell(2, 2, {Bubble::Mechanics::Logic::MechanicBase::Create("VortexBubble")});
    // The controller's list is filled by hand here. The vortex is a source of support just as the
    // top line is, and popping it must take it off this list.
    field->VortexController->vortexes.push_back(
        std::dynamic_pointer_cast<Bubble::Mechanics::Logic::VortexBubble>(vortex->CurrentMech()->LogicPtr()));

    field->FreeItemsFall({});
    EXPECT_EQ(Marks(), (std::vector<std::string>{"ooooooooooo", "", "ooo..xx", "o"}));
    FallToTheEnd();

    // Popped, it holds nothing: its group falls at the next check.
    vortex->CurrentMech()->Activate();
    EXPECT_TRUE(field->VortexController->vortexes.empty());
    field->FreeItemsFall({});
    // The slot of the popped vortex is empty and the pair on the right has landed, which leaves
    // the three cells that hung on the vortex.
    EXPECT_EQ(Marks(), (std::vector<std::string>{"ooooooooooo", "", "xx", "x"}));
}

class Wow : public FieldFall, public ::testing::WithParamInterface<int> {};

TEST_P(Wow, TwentyFallingCellsPlayTheWowEffect) {
    const int falling = GetParam();
    AddBubble(0, 0, 0);
    field->TryCreateNewFieldLine(1);
    for (int i = 0; i < falling; ++i) AddBubble(2 + i / 10, i % 10, 0);
    field->FreeItemsFall({});
    EXPECT_EQ(field->freeItems.size(), static_cast<size_t>(falling));
    EXPECT_EQ(TestSupport::Heard({"WOW", 2}), falling >= 20);
}

INSTANTIATE_TEST_SUITE_P(FieldFall, Wow, ::testing::Values(19, 20));

// Two winged layers hang loose: one is the current layer of its cell, the other lies under Ice.
// The first gets one relocation call and neither a mark nor a body; the second falls with its cell
// like any other.
TEST_F(FieldFall, AWingedBubbleRelocatesUnlessCovered) {
    AddBubble(0, 0, 0);
    field->TryCreateNewFieldLine(1);
    const FieldItemPtr lone = AddCell(2, 2, {std::make_shared<TestLogics::Winged>()});
    const auto covering = Make("Ice");
    auto covered = std::make_shared<TestLogics::Winged>();
    const FieldItemPtr under = AddCell(2, 6, {covering, covered});

    field->FreeItemsFall({});
    auto* winged = lone->CurrentMech()->LogicAs<TestLogics::Winged>();
    EXPECT_EQ(winged->relocations, 1);
    EXPECT_FALSE(lone->waitForDestroy);
    EXPECT_EQ(lone->TR()->GetComponent<Engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(covered->relocations, 0);
    EXPECT_EQ(field->freeItems, std::vector<FieldItemPtr>{under});

    FallToTheEnd();
    EXPECT_TRUE(under->IsDestroyed());
    EXPECT_TRUE(under->isFromFall);
    EXPECT_FALSE(lone->IsDestroyed());
}

TEST_F(FieldFall, AtTheBorderARegularBubblePopsAndOtherKindsAreDestroyedAsFallen) {
    AddBubble(0, 0, 0);
    field->TryCreateNewFieldLine(1);
    const FieldItemPtr regular = AddBubble(2, 1, 0);
    auto turtle = std::make_shared<CountingTurtle>();
    const FieldItemPtr turtleCell = AddCell(2, 4, {Make("StoneBubble"), turtle});
    auto spear = std::make_shared<Hooked>();
    const FieldItemPtr spearCell = AddCell(2, 7, {spear});
    // The counter is static and keeps its value from earlier tests, so it is reset before the
    // fall.
    FieldController::DestroyBubblesCount = 0;

    field->FreeItemsFall({});
    Step(1.0f / 60, 20);
    // Nothing reacts before the border.
    EXPECT_EQ(FieldController::DestroyBubblesCount, 0);
    EXPECT_EQ(turtle->activations, 0);
    EXPECT_EQ(spear->unhooks, 0);
    FallToTheEnd();

    // Of the three cells the regular bubble alone adds to the count, and its isFromFall stays
    // false. The other two are destroyed with isFromFall set, after the turtle's activation and
    // the spear's unhooking have each happened once.
    EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
    EXPECT_FALSE(regular->isFromFall);
    EXPECT_EQ(turtle->activations, 1);
    EXPECT_EQ(spear->unhooks, 1);
    EXPECT_TRUE(turtleCell->isFromFall);
    EXPECT_TRUE(spearCell->isFromFall);
    for (const auto& cell : {regular, turtleCell, spearCell}) EXPECT_TRUE(cell->IsDestroyed());
}

TEST_F(FieldFall, TheFallingBodyIsPushedOnceAndBouncesBackFromBeyondFive) {
    // Row 10 of line 2 starts at x = 5; a push turned 45 degrees to the right at full force.
    AddBubble(0, 0, 0);
    field->TryCreateNewFieldLine(1);
    const FieldItemPtr cell = AddBubble(2, 10, 0);
    // The draws must be in place before the check, because the push is drawn as the fall starts.
    ScriptedRandom::Install({DrawOf(0, 91), 1.0});
    field->FreeItemsFall({});
    auto* body = cell->TR()->GetComponent<Engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // At 45 degrees sine and cosine are both sqrt(0.5), so the two axes get the same share of the
    // full force.
    const float push = field->maxForce * std::sqrt(0.5f);
    EXPECT_NEAR(body->velocity().x, push, 1e-5f);
    EXPECT_NEAR(body->velocity().y, push, 1e-5f);

    // Made to fall again while falling: the same body, no second push.
    field->FallDown(*cell);
    EXPECT_EQ(cell->TR()->GetComponents<Engine::Rigidbody2D>().size(), 1u);
    EXPECT_NEAR(body->velocity().x, push, 1e-5f);

    float farthest = 0;
    bool cameBack = false;
    while (!cell->IsDestroyed()) {
        Step();
        // The step may have destroyed the cell, so its position is not read after that.
        if (cell->IsDestroyed()) break;
        const float x = cell->Position().x;
        farthest = std::max(farthest, x);
        // Set once the body has been beyond 5 and is back inside. From then on its speed must
        // point left, so it turns round once and does not swing about the edge.
        if (farthest > 5 && x < 5) cameBack = true;
        if (cameBack) {
            EXPECT_LT(body->velocity().x, 0);
        }
    }
    EXPECT_GT(farthest, 5);
    EXPECT_LT(farthest, 5.01f);
    EXPECT_TRUE(cameBack);
}

// The field item outlives its engine object here. With no object left to move, the check destroys
// the cell and clears its slot in the same call, without putting it in freeItems.
TEST_F(FieldFall, ACellWhoseObjectIsGoneIsDestroyedAtOnce) {
    AddBubble(0, 0, 0);
    field->TryCreateNewFieldLine(1);
    const FieldItemPtr gone = AddBubble(2, 3, 0);
    Engine::DestroyImmediate(gone->TR());
    ASSERT_EQ(gone->TR(), nullptr);
    field->FreeItemsFall({});
    EXPECT_TRUE(gone->IsDestroyed());
    EXPECT_EQ(field->GetItemByIds(2, 3), nullptr);
    EXPECT_TRUE(field->freeItems.empty());
}

// `falls` is the expected outcome; the other two choose the state of the goal and which of the two
// calls is made.
struct FallAllCase {
    bool complete;
    bool fromKite;
    bool falls;
};
// The case as its test name shows it.
void PrintTo(const FallAllCase& c, std::ostream* os) {
    *os << (c.complete ? "complete" : "running") << (c.fromKite ? "_fromTheKite" : "");
}

class FallAll : public FieldFall, public ::testing::WithParamInterface<FallAllCase> {};

TEST_P(FallAll, EverythingFallsUnlessTheGoalIsCompleteExceptFromTheKite) {
    const FallAllCase c = GetParam();
    Build({"ooooo", "ooo"});
    gun->isCompleteTarget = c.complete;
    int done = 0;
    if (c.fromKite)
        field->FallAllItemsFromKite();
    else
        field->FallAllItems([&] { ++done; });
    // All 5 + 3 cells are marked and listed in every case, even when the goal is complete and they
    // stay where they are. The mark alone does not prove a fall.
    EXPECT_EQ(field->freeItems.size(), 8u);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"xxxxx", "xxx"}));
    Step(1.0f / 60, 300);
    EXPECT_EQ(CellsLeft(), c.falls ? 0 : 8);
    EXPECT_EQ(field->freeItems.empty(), c.falls);
    if (!c.fromKite) {
        // The callback belongs to the end of the fall, so it stays unused when nothing falls. The
        // kite's call takes no callback.
        EXPECT_EQ(done, c.falls ? 1 : 0);
    }
}

// The last two cases share a complete goal and differ in the call alone, which shows that the
// kite's call ignores the goal.
INSTANTIATE_TEST_SUITE_P(FieldFall, FallAll,
                         ::testing::Values(FallAllCase{false, false, true}, FallAllCase{true, false, false},
                                           FallAllCase{true, true, true}));

TEST_F(FieldFall, ATeardownInTheMiddleOfAFallLeavesNothingOfItOnTheRebuiltField) {
    const std::vector<std::string> picture{"ooooo", "ooo", "", "oooo"};
    Build(picture);
    // The cut-off cells fall off their trimmed lines, the rest falls with the goal.
    field->FreeItemsFallFromCS();
    ASSERT_EQ(field->LinesCount(), 2);
    int done = 0;
    field->FallAllItems([&] { ++done; });
    Step(1.0f / 60, 20);
    // Both kinds of fall are in the air: 4 cells cut off by the gap and the 8 above it.
    std::vector<Engine::Ref<Engine::GameObject>> old;
    for (const auto& cell : field->freeItems) old.emplace_back(cell->TR());

    field->ClearAll();
    // ClearAll switches the top border off, so it is turned on again for the rebuilt field.
    if (field->topBorder) field->topBorder->SetActive(true);
    Build(picture);
    field->OpenPlay();
    // Positions are taken right after the rebuild. A movement left over from the old falls would
    // shift a new cell within the 300 frames and break the exact comparison at the end.
    std::vector<Engine::Vector2> placed;
    for (const auto& slots : field->Lines())
        for (const auto& cell : slots)
            if (cell) placed.push_back(cell->Position());
    Step(1.0f / 60, 300);

    for (const auto& object : old) EXPECT_FALSE(object);
    EXPECT_TRUE(Engine::FindObjectsOfType<Engine::Rigidbody2D>(true).empty());
    // Clearing the field drops the callback of the interrupted fall as well; run now, it would
    // report an end to the new level.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_TRUE(field->freeItems.empty());
    EXPECT_EQ(Marks(), picture);
    std::vector<Engine::Vector2> now;
    for (const auto& slots : field->Lines())
        for (const auto& cell : slots)
            if (cell) now.push_back(cell->Position());
    EXPECT_EQ(now, placed);
}

}  // namespace
