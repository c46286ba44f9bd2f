/*
 * Checks NewColorGenerator::GenerateColors, which turns a grid of per-cell wishes into a grid of
 * colours. An input below 0 asks for no colour, 0 leaves the cell open to a random group, and a
 * positive number ties cells into one level group with that id. Tests that depend on chance loop
 * over fixed seeds, then read the returned colours, the group ids written through the optional
 * second argument, and the log. The log decides how strict a check may be, because "Forced Color
 * Fix!" marks a run in which the repair gave up on a clash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "bubble/field/NewColorGenerator.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

namespace {

constexpr int kRows = 11;

int RowsOf(int line) {
    return kRows - (line & 1);
}

// Calls fn(row, line, otherRow, otherLine) once for every touching pair of slots.
template <class Fn>
void ForEachTouchingPair(const ColorGrid& grid, Fn fn) {
    // Each slot looks only to the right and down, so a pair is not met a second time from its
    // other end.
    for (int line = 0; line < grid.Lines(); ++line) {
        for (int row = 0; row < RowsOf(line); ++row) {
            if (row + 1 < RowsOf(line)) fn(row, line, row + 1, line);
            if (line + 1 < grid.Lines()) {
                const int below = line + 1;
                for (int r : {row - 1 + (line & 1), row + (line & 1)})
                    if (r >= 0 && r < RowsOf(below)) fn(row, line, r, below);
            }
        }
    }
}

class NewColorGeneratorTest : public TestSupport::EngineTest {
protected:
    // Counts the messages since the log was last cleared, so a test that judges each seed by
    // itself must clear the log before generating.
    size_t ForcedFixes() const {
        const auto messages = log->Messages();
        return static_cast<size_t>(std::count(messages.begin(), messages.end(), "Forced Color Fix!"));
    }
};

TEST_F(NewColorGeneratorTest, NothingToColourGivesZerosAtFirstAttempt) {
    const ColorGrid input(kRows, 4, -1);
    // The 7 is a marker: with no cell to colour, the group grid has to come back as it was.
    ColorGrid groups(kRows, 4, 7);
    const ColorGrid colors = NewColorGenerator::GenerateColors(input, &groups, 2, 3, {1, 2});
    EXPECT_EQ(colors, ColorGrid(kRows, 4, 0));
    EXPECT_EQ(groups, ColorGrid(kRows, 4, 7));
    EXPECT_TRUE(log->Contains("Color Attempts: 0"));
}

TEST_F(NewColorGeneratorTest, LevelGroupIsColouredAsOneAndKeptFromRandomGroups) {
    // Group 1 fills line 0 and one far cell of line 3; every other cell is open.
    ColorGrid input(kRows, 4, 0);
    for (int row = 0; row < kRows; ++row) input(row, 0) = 1;
    input(8, 3) = 1;
    input(10, 1) = -1;
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::Seed(seed);
        ColorGrid groups(kRows, 4, -5);
        const ColorGrid colors = NewColorGenerator::GenerateColors(input, &groups, 2, 4, {2, 4, 5});
        const int shared = colors(0, 0);
        for (int row = 0; row < kRows; ++row) EXPECT_EQ(colors(row, 0), shared);
        EXPECT_EQ(colors(8, 3), shared);
        for (int line = 0; line < 4; ++line) {
            for (int row = 0; row < RowsOf(line); ++row) {
                // Works in both directions: a cell of group 1 keeps its id, and no random group
                // may take 1 as its own id, or the two could not be told apart.
                const bool forced = input(row, line) == 1;
                EXPECT_EQ(groups(row, line) == 1, forced) << "seed " << seed << " at " << row << "," << line;
            }
        }
    }
}

TEST_F(NewColorGeneratorTest, SingleCellGroupsOnThreeColoursNeverTouchTheirColourUnlessForced) {
    // One line can always be coloured greedily; eight lines of single cells make the repair give up.
    for (const int lines : {1, 8}) {
        const ColorGrid input(kRows, lines, 0);
        for (int seed = 1; seed <= 10; ++seed) {
            Engine::Random::Seed(seed);
            log->Clear();
            ColorGrid groups(kRows, lines, 0);
            const ColorGrid colors = NewColorGenerator::GenerateColors(input, &groups, 1, 1, {1, 3, 5});
            std::set<int> ids;
            int uncoloured = 0;
            for (int line = 0; line < lines; ++line) {
                for (int row = 0; row < RowsOf(line); ++row) {
                    ids.insert(groups(row, line));
                    if (colors(row, line) == 0) ++uncoloured;
                }
            }
            // With group sizes from 1 to 1 each cell is its own group, so the ids number the
            // slots: 0 + 11 = 11 for one line, 4 * 10 + 4 * 11 = 84 for eight.
            EXPECT_EQ(ids.size(), static_cast<size_t>(lines / 2 * 10 + (lines + 1) / 2 * 11));
            int clashes = 0;
            ForEachTouchingPair(colors, [&](int r, int l, int r2, int l2) {
                if (colors(r, l) == colors(r2, l2)) ++clashes;
            });
            if (lines == 1) {
                EXPECT_EQ(ForcedFixes(), 0u) << "seed " << seed;
            }
            // A forced fix may leave touching cells alike or a cell at 0, so these checks apply
            // only to runs that logged none.
            if (ForcedFixes() == 0) {
                EXPECT_EQ(clashes, 0) << "seed " << seed;
                EXPECT_EQ(uncoloured, 0) << "seed " << seed;
            }
        }
    }
}

TEST_F(NewColorGeneratorTest, ClashesNoColourSettlesAreLeftWithoutAnError) {
    // One colour cannot part touching groups; two cannot part three groups meeting at a corner, as on the
    // first levels' open fields of groups of 3 to 4.
    for (const std::vector<int>& allowed : {std::vector<int>{3}, std::vector<int>{1, 3}}) {
        for (int seed = 1; seed <= 5; ++seed) {
            Engine::Random::Seed(seed);
            log->Clear();
            const ColorGrid input(kRows, 3, 0);
            const ColorGrid colors = NewColorGenerator::GenerateColors(input, nullptr, 3, 4, allowed);
            // Neither list contains 0, so this also demands that each cell gets a colour even when
            // clashes remain.
            for (int line = 0; line < 3; ++line)
                for (int row = 0; row < RowsOf(line); ++row)
                    EXPECT_NE(std::find(allowed.begin(), allowed.end(), colors(row, line)), allowed.end());
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << "seed " << seed;
            EXPECT_LT(ForcedFixes(), 40u) << "a clash is reported once it is changed, not in every pass";
        }
    }
}

// One parameter set: the grid's height, the group size range and colours handed to the generator,
// and the bound the result must respect. The range may be reversed or zero.
struct Shape {
    const char* name;
    int lines;
    int minGroup;
    int maxGroup;
    std::vector<int> allowed;
    int largestGroup;  // no group comes out larger
};
// The case as its test name shows it.
void PrintTo(const Shape& c, std::ostream* os) {
    *os << c.name;
}

class NewColorGeneratorShapeTest : public NewColorGeneratorTest,
                                   public ::testing::WithParamInterface<Shape> {};

TEST_P(NewColorGeneratorShapeTest, KeepsShapeAndGivesOnlyAllowedColours) {
    const Shape& shape = GetParam();
    // Open cells with holes, a level group and an empty line.
    ColorGrid input(kRows, shape.lines, 0);
    for (int line = 0; line < shape.lines; ++line) {
        if (line % 2) input(10, line) = 9;  // odd lines have no row 10: never read
        if (line % 3 == 2) input((line * 7) % RowsOf(line), line) = -1;
    }
    input(4, 0) = 2;
    input(5, 0) = 2;
    for (int row = 0; row < kRows; ++row) input(row, shape.lines - 1) = -1;
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::Seed(seed);
        ColorGrid groups(kRows, shape.lines, 0);
        const ColorGrid colors =
            NewColorGenerator::GenerateColors(input, &groups, shape.minGroup, shape.maxGroup, shape.allowed);
        ASSERT_EQ(colors.Rows(), kRows);
        ASSERT_EQ(colors.Lines(), shape.lines);
        std::map<int, int> sizes;
        for (int line = 0; line < shape.lines; ++line) {
            if (line % 2) {
                EXPECT_EQ(colors(10, line), 0) << "row 10 of odd line " << line;
            }
            for (int row = 0; row < RowsOf(line); ++row) {
                const int value = colors(row, line);
                if (input(row, line) < 0) {
                    EXPECT_EQ(value, 0);
                    continue;
                }
                // 0 is accepted because the repair may leave a cell uncoloured. The lists hold no
                // colour twice, so a count of 1 means the colour is allowed.
                EXPECT_TRUE(value == 0 || std::ranges::count(shape.allowed, value) == 1) << value;
                ++sizes[groups(row, line)];
            }
        }
        // Its two cells would break the limit of 1 in the missingRange case.
        sizes.erase(2);  // the level group keeps its size
        for (const auto& [id, size] : sizes)
            EXPECT_LE(size, shape.largestGroup) << shape.name << " group " << id;
    }
}

// The bound is the larger end of the range, so 3 to 1 still allows 3, and 0 to 0 gives single
// cells. The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, NewColorGeneratorShapeTest,
                         ::testing::Values(Shape{"pairs", 6, 2, 2, {1, 2, 3}, 2},
                                           Shape{"clusters", 9, 2, 4, {1, 2, 3, 4, 5}, 4},
                                           Shape{"reversedRange", 6, 3, 1, {2, 5}, 3},
                                           Shape{"missingRange", 5, 0, 0, {1, 4}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewColorGeneratorTest, NoAllowedColourLeavesEveryCellUncoloured) {
    const ColorGrid input(kRows, 3, 0);
    const ColorGrid colors = NewColorGenerator::GenerateColors(input, nullptr, 1, 3, {});
    EXPECT_EQ(colors, ColorGrid(kRows, 3, 0));
    // An empty colour list is reported once for the whole grid, not once per cell.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
}

}  // namespace
