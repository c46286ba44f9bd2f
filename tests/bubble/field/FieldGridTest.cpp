#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/GameObject.h"
#include "support/FieldTest.h"

namespace {

using TestSupport::Step;

class FieldGrid : public TestSupport::FieldTest {
protected:
    // Keeps the order in which the field returns the neighbours, since the tests compare it too.
    // The slot asked about must be filled, as its pointer is dereferenced.
    std::vector<ItemPosition> Around(int line, int row) {
        std::vector<ItemPosition> out;
        for (const FieldItem* item : field->GetItemsUnitRadius(*field->GetItemByIds(line, row)))
            out.push_back(item->Address());
        return out;
    }
    // Every slot of lines 0 to `lines` - 1 filled with bubbles.
    void Fill(int lines) {
        for (int line = 0; line < lines; ++line)
            for (int row = 0; row < SlotCount(line); ++row) AddBubble(line, row, 1);
    }
};

TEST_F(FieldGrid, LookupsOutsideTheGridAreNull) {
    Fill(2);
    // (1, 10) is outside although (0, 10) is not, because odd lines end at row 9. (2, 0) belongs
    // to a line that was not created.
    for (auto [line, row] : std::vector<ItemPosition>{{0, -1}, {0, 11}, {1, 10}, {2, 0}, {-1, 0}})
        EXPECT_EQ(field->GetItemByIds(line, row), nullptr) << line << " : " << row;
    EXPECT_NE(field->GetItemByIds(0, 10), nullptr);
    EXPECT_NE(field->GetItemByIds(1, 9), nullptr);
}

TEST_F(FieldGrid, NeighboursComeLeftRightAboveBelowByLineParity) {
    Fill(5);
    // An even line's cell touches rows r - 1 and r of the lines above and below, an odd line's
    // cell rows r and r + 1. So (2, 4) gives rows 3 and 4, and (3, 4) gives rows 4 and 5.
    EXPECT_EQ(Around(2, 4), (std::vector<ItemPosition>{{2, 3}, {2, 5}, {1, 3}, {1, 4}, {3, 3}, {3, 4}}));
    EXPECT_EQ(Around(3, 4), (std::vector<ItemPosition>{{3, 3}, {3, 5}, {2, 4}, {2, 5}, {4, 4}, {4, 5}}));
    // The left edge of an even line: no left neighbour, one above and one below.
    EXPECT_EQ(Around(2, 0), (std::vector<ItemPosition>{{2, 1}, {1, 0}, {3, 0}}));
    // The right end of an odd line, and the top line with nothing above.
    EXPECT_EQ(Around(1, 9), (std::vector<ItemPosition>{{1, 8}, {0, 9}, {0, 10}, {2, 9}, {2, 10}}));
    EXPECT_EQ(Around(0, 5), (std::vector<ItemPosition>{{0, 4}, {0, 6}, {1, 4}, {1, 5}}));
}

TEST_F(FieldGrid, GeometryAndItsInverse) {
    field->TR().SetPosition({-5, 16, 1});
    EXPECT_EQ(field->GetWorldPos(0, 0), Engine::Vector2(-5, 16));
    // Lines are 0.875 apart and odd lines start 0.5 further right: x = -5 + 4 + 0.5 = -0.5 and y =
    // 16 - 3 * 0.875 = 13.375.
    EXPECT_EQ(field->GetWorldPos(3, 4), Engine::Vector2(-0.5f, 16 - 2.625f));
    EXPECT_FLOAT_EQ(field->GetLinePosLocal(3), -2.625f);

    FieldItemPtr item = AddBubble(3, 4, 2);
    EXPECT_EQ(item->LocalPos(), Engine::Vector2(4.5f, -2.625f));
    EXPECT_EQ(item->TR()->name(), "3_4");
    EXPECT_EQ(item->Position(), field->GetWorldPos(3, 4));

    // A scroll that leaves the root a hair below a whole line still maps back to the same slots.
    field->TR().SetPosition({-5, 2.9999998f, 1});
    for (auto [line, row] : std::vector<ItemPosition>{{0, 0}, {3, 4}, {4, 10}, {7, 9}})
        EXPECT_EQ(field->GetPositionByWorld(field->GetWorldPos(line, row)), ItemPosition::Create(line, row));
}

TEST_F(FieldGrid, CreatingLinesFillsTheGridWithoutGaps) {
    EXPECT_EQ(field->TryCreateNewFieldLine(2), 11);
    EXPECT_EQ(field->LinesCount(), 3);
    FieldItemPtr item = AddBubble(1, 3, 1);
    EXPECT_EQ(field->TryCreateNewFieldLine(1), 10);
    EXPECT_EQ(field->LinesCount(), 3);
    EXPECT_EQ(field->GetItemByIds(1, 3), item.get());
    EXPECT_EQ(field->TryCreateNewFieldLine(-1), 0);
    EXPECT_EQ(field->LinesCount(), 3);
}

TEST_F(FieldGrid, AnOccupiedSlotRefusesACellUnlessItHoldsLeaves) {
    FieldItemPtr leaves = AddCell(2, 3, {TestLogics::Make("Leaves")});
    int leavesGone = 0;
    leaves->OnItemDestroyed.Subscribe([&](FieldItem*) { ++leavesGone; });
    FieldItemPtr shot = AddBubble(2, 3, 4);
    EXPECT_EQ(leavesGone, 1);
    EXPECT_EQ(field->GetItemByIds(2, 3), shot.get());

    // This cell gets its address by hand and is added directly. The refusal must return false,
    // keep the earlier cell and leave a message in the log.
    FieldItemPtr other = field->CreateEmptyFieldItem(nullptr);
    other->line = 2;
    other->row = 3;
    EXPECT_FALSE(field->AddItemToField(other));
    EXPECT_EQ(field->GetItemByIds(2, 3), shot.get());
    EXPECT_TRUE(log->ContainsSubstring("cannot take the slot of"));
}

TEST_F(FieldGrid, MovingACellRebindsItsTopLayer) {
    FieldItemPtr item = AddBubble(4, 2, 3);
    ASSERT_TRUE(field->ChangeFieldItemPosition(item, 2, 5, false));
    EXPECT_EQ(field->GetItemByIds(4, 2), nullptr);
    EXPECT_EQ(field->GetItemByIds(2, 5), item.get());
    EXPECT_EQ(item->CurrentMech()->Item(), item.get());
    Step(0.5f);
    // Row 5 of an even line has no shift, and 2 * 0.875 = 1.75. The position is read after half a
    // second, when the move has to be over.
    EXPECT_EQ(item->LocalPos(), Engine::Vector2(5, -1.75f));
}

TEST_F(FieldGrid, CountsAndTrimmingSkipDoomedCells) {
    Fill(1);
    FieldItemPtr low = AddBubble(2, 0, 1);
    FieldItemPtr empty = field->CreateEmptyFieldItem(nullptr);
    empty->line = 1;
    field->AddItemToField(empty);
    EXPECT_EQ(field->BubblesCount(), 12);

    low->waitForDestroy = true;
    field->TryCreateNewFieldLine(3);
    field->RemoveAllNullItems();
    EXPECT_EQ(field->LinesCount(), 2);  // line 1 holds a live (empty) cell

    field->RemoveItemFromField(*empty);
    for (int row = 0; row < 11; ++row) field->GetItemByIds(0, row)->waitForDestroy = true;
    field->RemoveAllNullItems();
    EXPECT_EQ(field->LinesCount(), 1);
}

TEST_F(FieldGrid, DestroyAllItemsKeepsTheFixedChildren) {
    Fill(2);
    Engine::GameObject::Create("Decoration", &field->TR());
    int destroyedEvents = 0;
    field->GetItemByIds(0, 0)->OnItemDestroyed.Subscribe([&](FieldItem*) { ++destroyedEvents; });
    FieldItemRef kept = field->GetItemPtr(1, 1);

    field->DestroyAllItems();
    Step();
    EXPECT_EQ(field->LinesCount(), 0);
    // Clearing the whole field is silent: the subscriber is not told, though the cell is gone.
    EXPECT_EQ(destroyedEvents, 0);
    EXPECT_FALSE(kept);
    std::vector<std::string> names;
    for (int i = 0; i < field->TR().childCount(); ++i)
        names.push_back(field->TR().GetChild(i)->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Border", "Border", "TopBorder", "col", "PoolManager"}));
}

TEST_F(FieldGrid, ClearAllEndsTheLevel) {
    Fill(1);
    field->Target = TargetHandler::Create(*field, {"Turtles"});
    ASSERT_TRUE(field->Target);
    // A copy of the goal is kept because ClearAll drops the Target, and its event is inspected
    // afterwards.
    auto goal = field->Target->targetLogic;
    goal->OnTargetReached.Subscribe([] {});
    field->OnFieldMoveComplete.Subscribe([] {});
    field->OpenPlay();
    field->turtlesReached = 3;
    // Every flag and subscription is set beforehand, so the checks below cannot pass just because
    // a value was at its default.
    gun->isCompleteTarget = gun->isBeBooster = gun->isCharge = gun->isBoosterFlyed = true;

    field->ClearAll();
    // The field object itself survives and stays the current instance; what ends is the level on
    // it.
    EXPECT_EQ(FieldController::Instance(), field);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_EQ(field->LinesCount(), 0);
    EXPECT_EQ(field->turtlesReached, 0);
    EXPECT_TRUE(goal->OnTargetReached.Empty());
    EXPECT_TRUE(field->OnFieldMoveComplete.Empty());
    EXPECT_FALSE(field->Target);
    EXPECT_FALSE(gun->isCompleteTarget || gun->isBeBooster || gun->isCharge || gun->isBoosterFlyed);
    EXPECT_FALSE(field->topBorder->activeSelf());
    EXPECT_FALSE(field->others->activeSelf());
}

}  // namespace
