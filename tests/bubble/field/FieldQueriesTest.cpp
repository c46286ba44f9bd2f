/*
 * Checks what the field answers about its cells: walks along lines, columns and diagonals, the
 * visible part, colour counts and free places. Tests fill the field with bubbles, sometimes take
 * one out, and compare most answers as {line, row} places in order. Even lines hold rows 0 to 10
 * and odd lines, set half a slot to the right, rows 0 to 9, which decides which places touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bubble/field/FieldController.h"
#include "support/FieldTest.h"

namespace {

class FieldQueriesTest : public TestSupport::FieldTest {
protected:
    // Lines 0 to lines - 1 full of bubbles of colour 1.
    void Fill(int lines) {
        for (int line = 0; line < lines; ++line)
            for (int row = 0; row < SlotCount(line); ++row) AddBubble(line, row, 1);
    }
    FieldItem& At(int line, int row) { return *field->GetItemByIds(line, row); }
    // An empty slot in a result becomes {-1, -1}, so an expected list can tell a kept gap from a
    // skipped one.
    static std::vector<ItemPosition> Where(const std::vector<FieldItem*>& items) {
        std::vector<ItemPosition> places;
        for (const FieldItem* item : items) places.push_back(item ? item->Address() : ItemPosition{-1, -1});
        return places;
    }
    void Remove(int line, int row) { field->RemoveItemFromField(At(line, row)); }
};

using Places = std::vector<ItemPosition>;

// Going up-left from an even line lowers the row by one and from an odd line keeps it; going
// up-right from an even line keeps it and from an odd line adds one. So (4, 5) leads up-right to
// (3, 5), then (2, 6). A limit of -1 sets no cap.
TEST_F(FieldQueriesTest, DiagonalWalksShiftByLineParity) {
    Fill(8);
    EXPECT_EQ(Where(field->GetItemsUPLeftVerticalLine(At(4, 5), -1)),
              (Places{{3, 4}, {2, 4}, {1, 3}, {0, 3}}));
    EXPECT_EQ(Where(field->GetItemsUPRightVerticalLine(At(4, 5), -1)),
              (Places{{3, 5}, {2, 6}, {1, 6}, {0, 7}}));
    EXPECT_EQ(Where(field->GetItemsDownRightVerticalLine(At(3, 2), -1)),
              (Places{{4, 3}, {5, 3}, {6, 4}, {7, 4}}));
    EXPECT_EQ(Where(field->GetItemsDownLeftVerticalLine(At(3, 2), -1)),
              (Places{{4, 2}, {5, 1}, {6, 1}, {7, 0}}));
    EXPECT_TRUE(field->GetItemsUPRightVerticalLine(At(4, 10), -1).empty()) << "row 10 of an even line";
    EXPECT_EQ(Where(field->GetItemsUPRightVerticalLine(At(5, 9), -1)), (Places{{4, 10}}));

    // The cap counts walked positions, empty ones too.
    Remove(3, 4);
    // The two steps are the gap at (3, 4) and the bubble at (2, 4); a diagonal walk leaves gaps
    // out of its result.
    EXPECT_EQ(Where(field->GetItemsUPLeftVerticalLine(At(4, 5), 2)), (Places{{2, 4}}));
}

TEST_F(FieldQueriesTest, StraightWalksKeepRowAndOrder) {
    Fill(6);
    Remove(2, 3);
    EXPECT_TRUE(field->GetItemsLeftHorizontalLine(At(2, 0), -1).empty());
    EXPECT_EQ(Where(field->GetItemsLeftHorizontalLine(At(2, 4), 2)), (Places{{-1, -1}, {2, 2}}));
    EXPECT_EQ(Where(field->GetItemsRightHorizontalLine(At(1, 7), -1)), (Places{{1, 8}, {1, 9}}));
    const auto line = field->GetItemsHorizontalLine(At(2, 5));
    // Eleven slots less the starting cell. Unlike on the diagonals, the gap at row 3 stays in the
    // result as null.
    EXPECT_EQ(line.size(), 10u);
    EXPECT_EQ(line[3], nullptr);
    EXPECT_EQ(Where(field->GetItemsUPVerticalLine(At(4, 5), 3)), (Places{{0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(Where(field->GetItemsDownVerticalLine(At(2, 5), -1)), (Places{{3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(field->GetItemsVerticalLine(At(2, 5)).size(), 6u);
}

TEST_F(FieldQueriesTest, UpwardWalksStopAtTheViewsTopEdge) {
    Fill(6);
    auto position = field->TR().position();
    position.y = 18.0f;  // line 0 above the view's top edge at 17.5, line 1 inside it
    field->TR().SetPosition(position);
    EXPECT_EQ(Where(field->GetItemsUPVerticalLine(At(4, 5), -1)), (Places{{1, 5}, {2, 5}, {3, 5}}));
    EXPECT_EQ(Where(field->GetItemsUPLeftVerticalLine(At(4, 5), -1)), (Places{{3, 4}, {2, 4}, {1, 3}}));
}

TEST_F(FieldQueriesTest, ViewCountsElevenLinesUpFromTheLowestBubble) {
    Fill(13);
    field->TryCreateNewFieldLine(15);  // empty lines below
    const auto view = field->GetVisibleRectItems();
    EXPECT_EQ(field->LinesCount(), 13);
    ASSERT_FALSE(view.empty());
    EXPECT_EQ(view.front()->line, 2);
    EXPECT_EQ(view.back()->line, 12);
    EXPECT_EQ(field->GetItemsRect().size(), field->GetAllItems().size());
}

TEST_F(FieldQueriesTest, MostFrequentColourTakesTheLowestOnTies) {
    EXPECT_EQ(field->GetMosteOnFieldColor(), 0) << "an empty view";
    EXPECT_TRUE(field->GetItemsEmptyPositions().empty());
    AddBubble(0, 0, 4);
    AddBubble(0, 1, 2);
    AddBubble(0, 2, 4);
    AddBubble(0, 3, 2);
    EXPECT_EQ(field->GetMosteOnFieldColor(), 2);
    EXPECT_EQ(field->colorsCount[4], 2);
    AddBubble(1, 0, 4);
    EXPECT_EQ(field->GetMosteOnFieldColor(), 4);
}

TEST_F(FieldQueriesTest, FreePlacesAroundCellsAndBelowTheField) {
    AddBubble(0, 0, 1);
    AddBubble(0, 5, 1);
    EXPECT_EQ(field->GetItemsUnitRadiusEmptyPos(At(0, 0)), (Places{{0, 1}, {1, 0}}))
        << "row 0 of an even line has no left or down-left place; line 1 does not exist yet";
    EXPECT_EQ(field->GetItemsUnitRadiusEmptyPos(At(0, 5)), (Places{{0, 4}, {0, 6}, {1, 4}, {1, 5}}));
    EXPECT_TRUE(field->GetItemEmptyNeighbors(At(0, 5)) == (Places{{0, 4}, {0, 6}})) << "only existing lines";

    AddBubble(1, 4, 1);
    AddBubble(2, 4, 1);
    const auto empty = field->FieldEmptyPositions();
    ASSERT_TRUE(empty.contains(3));
    EXPECT_EQ(empty.at(3), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(empty.at(1).size(), 9u);
    const auto around = field->GetItemsEmptyPositions();
    ASSERT_EQ(around.size(), 4u);
    // Cells come in line order, so index 2 is (1, 4). Of its six neighbours (0, 5) and (2, 4) are
    // taken, which leaves four.
    EXPECT_EQ(around[2].first, &At(1, 4));
    EXPECT_EQ(around[2].second, (Places{{0, 4}, {1, 3}, {1, 5}, {2, 5}}));

    AddBubble(2, 7, 1);
    AddBubble(3, 0, 1);
    EXPECT_EQ(field->GetItemEmptyNeighbors(At(2, 7)),
              (Places{{1, 6}, {1, 7}, {2, 6}, {2, 8}, {3, 6}, {3, 7}}))
        << "all six free";
}

}  // namespace
