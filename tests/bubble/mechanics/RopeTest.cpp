/*
 * Tests a rope tied to three cells of the field: while it is intact, or cut at one knot, it keeps
 * the bubbles at its other knots from falling, and the loss of a second knot breaks it. The cells
 * are put up first, then the knots are sorted into the controller and InitRopes builds the rope
 * from what it finds. After that, each test removes cells, runs FreeItemsFall and reads which
 * cells are marked for destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/RopeController.h"
#include "support/FieldTest.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Rope::Rope;
using Bubble::Rope::RopeData;
using TestSupport::Playing;

class RopeTest : public TestSupport::FieldTest {
protected:
    // The effect is registered so that the tests can count how often it plays when a rope breaks.
    void BeforeField() override { TestSupport::RegisterEffects({EffectsEnum::Rope_Destroy}); }

    // Knots at (2, 1), (2, 8) and (4, 5), each hanging from its own column of bubbles; with `withThirdKnot`
    // false the third knot's cell is missing.
    Rope& Build(bool alt, bool withThirdKnot) {
        for (int row : {1, 8}) {
            HangColumn(row, 2, 1 + row % 3);
            AddBubble(3, row, 4);
        }
        if (withThirdKnot) HangColumn(5, 4, 5);
        field->RopeController = std::make_unique<Bubble::Rope::RopeController>(*field);
        // The order sets the index of each knot in parts and pieceParts: 0 is (2, 1), 1 is (2, 8)
        // and 2 is (4, 5). The third is sorted in even when its cell is missing, so that InitRopes
        // meets a knot without a cell.
        for (const ItemPosition at : {ItemPosition{2, 1}, ItemPosition{2, 8}, ItemPosition{4, 5}})
            field->RopeController->SortRopePart(RopeData{3, alt, at});
        field->RopeController->InitRopes();
        return *field->RopeController->Ropes().at(3);
    }
    void Pop(int line, int row) { field->GetItemPtr(line, row)->DestroyImmidiate(false); }
    // A cell that is falling is marked before it leaves its slot, so both an empty slot and a mark
    // mean that it is not held.
    bool Holds(int line, int row) const {
        const FieldItem* cell = field->GetItemByIds(line, row);
        return cell && !cell->waitForDestroy;
    }
    // Whether each knot shows whole (else as its cut end; never both).
    static std::vector<bool> Whole(const Rope& rope) {
        std::vector<bool> whole;
        for (std::size_t knot = 0; knot < rope.parts.size(); ++knot) {
            EXPECT_NE(rope.parts[knot]->activeSelf(), rope.pieceParts[knot]->activeSelf()) << knot;
            whole.push_back(rope.parts[knot]->activeSelf());
        }
        return whole;
    }
};

TEST_F(RopeTest, HoldsTheClustersOfItsKnotsUntilASecondKnotIsLost) {
    const Rope& rope = Build(false, true);
    ASSERT_TRUE(rope._graphics);
    EXPECT_EQ(rope._graphics->name(), "Rope");
    EXPECT_EQ(rope._graphics->transform().parent(), &field->TR());
    const Engine::Vector2 lone = field->GetWorldPos(4, 5);
    EXPECT_NEAR(rope._graphics->transform().position().x, lone.x, 1e-4f) << "at the knot alone on its line";
    EXPECT_NEAR(rope._graphics->transform().position().y, lone.y, 1e-4f);
    EXPECT_EQ(Whole(rope), (std::vector<bool>{true, true, true}));

    // The columns above the two knots go: both clusters hang on the rope.
    Pop(1, 1);
    Pop(1, 8);
    field->FreeItemsFall({});
    for (const ItemPosition at :
         {ItemPosition{2, 1}, ItemPosition{3, 1}, ItemPosition{2, 8}, ItemPosition{3, 8}})
        EXPECT_TRUE(Holds(at.line, at.row)) << at.line << "," << at.row;

    // One knot lost: cut there, the rope still holds.
    Pop(4, 5);
    EXPECT_EQ(Sounds("RopeDestroy"), 1);
    EXPECT_FALSE(rope.isRopeDestroued);
    EXPECT_EQ(Whole(rope), (std::vector<bool>{true, true, false}));
    field->FreeItemsFall({});
    EXPECT_TRUE(Holds(3, 1));
    EXPECT_TRUE(Holds(3, 8));

    // A second knot lost: the rope breaks and what hung on it falls.
    Pop(2, 1);
    EXPECT_EQ(Sounds("RopeDestroy"), 2);
    EXPECT_TRUE(rope.isRopeDestroued);
    EXPECT_FALSE(rope._graphics);
    EXPECT_EQ(Playing(EffectsEnum::Rope_Destroy), 1);
    // Taken before the fall, because the slots may be empty by the time the cells are destroyed.
    const FieldItemPtr lower = field->GetItemPtr(3, 1), knot = field->GetItemPtr(2, 8);
    field->FreeItemsFall({});
    EXPECT_TRUE(lower->waitForDestroy);
    EXPECT_TRUE(knot->waitForDestroy);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return lower->IsDestroyed() && knot->IsDestroyed(); }, 600));
    EXPECT_EQ(Sounds("RopeDestroy"), 2) << "a broken rope ignores its last knot";
}

TEST_F(RopeTest, AKnotMissingAtTheStartIsCutAndASnakeOverAnotherBreaksTheRope) {
    // The other shape: knots 1, 2, 3 are the bottom, left and right graphics.
    const Rope& rope = Build(true, false);
    ASSERT_EQ(rope.parts.size(), 3u);
    EXPECT_EQ(rope.parts[2], rope._right);
    EXPECT_EQ(rope.pieceParts[2], rope._rightPiece);
    EXPECT_EQ(rope._rightPiece->name(), "RightPiece");
    EXPECT_EQ(Whole(rope), (std::vector<bool>{true, true, false}));
    // The knot missing from the start is cut without a sound, so the sound counted below comes
    // from the snake.
    EXPECT_EQ(Sounds("RopeDestroy"), 0);

    const FieldItemPtr passed = field->GetItemPtr(2, 8);
    // Raising the event by hand cuts this knot without destroying its cell. With the knot missing
    // from the start it is the second loss, so the rope breaks.
    passed->OnSnakeActivated.Raise(passed.get());
    EXPECT_EQ(Sounds("RopeDestroy"), 1);
    EXPECT_TRUE(rope.isRopeDestroued);
    EXPECT_EQ(Playing(EffectsEnum::Rope_Destroy), 1);
    EXPECT_EQ(passed->OnItemDestroyed.Count(), 0u) << "the rope lets go of the cut knot";

    Pop(1, 1);
    field->FreeItemsFall({});
    EXPECT_TRUE(field->GetItemByIds(2, 1)->waitForDestroy) << "a broken rope holds nothing";
}

}  // namespace
