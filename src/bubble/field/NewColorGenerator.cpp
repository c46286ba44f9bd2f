/*
 * Fills a level's open cells with colours by treating clusters as the nodes of a graph to be
 * coloured. The grid becomes linked slots, the slots are gathered into groups, and a point stands
 * for each group and knows the groups it touches. A greedy colouring follows, then repairs that
 * move or recolour single slots; when these fail, a new random layout is tried. Lines own the
 * slots while points and slots refer to each other by raw pointers, so both must come from the
 * same attempt. Colours stay indices until the last step maps them to the level's values.
 */
#include "bubble/field/NewColorGenerator.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Each attempt draws a new random layout; after the fortieth failure the last one is kept and
// ForcedFix finishes it.
constexpr int kAttempts = 40;
constexpr int kDissolvePasses = 10;
constexpr int kForcedFixPasses = 100;

using Slot = NewColorGenerator::Slot;
using Point = NewColorGenerator::Point;

// Swaps position k with a later one for each k but the last, when swapIf holds for a drawn real number.
template <class T, class Pred>
void Shuffle(std::vector<T>& list, Pred swapIf) {
    for (int k = 0; k + 1 < static_cast<int>(list.size()); ++k) {
        if (swapIf(Engine::Random::Value())) {
            // The partner lies strictly after k, as the upper bound of Range is exclusive: with
            // three elements, k = 1 can swap with index 2 alone.
            std::swap(list[k], list[Engine::Random::Range(k + 1, static_cast<int>(list.size()))]);
        }
    }
}

// Goes line by line from the top and skips null cells. A return inside fn ends the work on that
// slot, not the walk.
template <class Fn>
void ForEachSlot(NewColorGenerator::Lines& lines, Fn fn) {
    for (auto& line : lines)
        for (auto& slot : line.slots)
            if (slot) fn(*slot);
}

// Neighbours that belong to another group whose point has a colour: where a slot may move or take its colour
// from.
std::vector<Slot*> ColoredNeighborsOfOtherGroups(const Slot& slot) {
    // The order of Neighbors() is kept, and ChangeSlotGroupToNeighbor takes the first candidate
    // that fits, so this order decides which group wins.
    std::vector<Slot*> candidates;
    for (Slot* n : slot.Neighbors()) {
        if (n && n->group != slot.group && n->point && n->point->color != -1) candidates.push_back(n);
    }
    return candidates;
}

bool InRange(int color, int colorsCount) {
    return color >= 0 && color < colorsCount;
}

}  // namespace

// The first member answers for the group. Slots that join later are appended, so they do not
// change the answer while that member stays; a group without members counts as not forced.
bool NewColorGenerator::Point::ForcedGroup() const {
    for (const Slot* slot : slots)
        if (slot) return slot->forcedGroup;
    return false;
}

ColorGrid NewColorGenerator::GenerateColors(const ColorGrid& randomBubblesGrid, ColorGrid* groups,
                                            int minGroupsSize, int maxGroupSize,
                                            const std::vector<int>& allowedColors) {
    const int colorsCount = static_cast<int>(allowedColors.size());
    if (colorsCount == 0) {
        // Nothing to draw from: every cell comes out without a colour.
        Engine::Debug::LogError("[x] NewColorGenerator >> GenerateColors(): no allowed colours");
        // The caller's groups grid is left untouched on this path.
        return ColorGrid(randomBubblesGrid.Rows(), randomBubblesGrid.Lines(), 0);
    }
    // A group holds at least its first slot, and the largest size is never below the smallest.
    minGroupsSize = std::max(minGroupsSize, 1);
    // Sizes 0 and 0 become 1 and 1, which makes each open cell a group of its own; 3 and 0 become
    // 3 and 3.
    maxGroupSize = std::max(maxGroupSize, minGroupsSize);

    // Declared outside the loop because the steps after it work on the last attempt, whether it
    // succeeded or not.
    Lines lines;
    Points points;
    for (int failed = 0; failed < kAttempts; ++failed) {
        // The old points go before the assignment below frees the slots they refer to.
        points.clear();
        lines = GenerateSlots(randomBubblesGrid);
        SetRandomGroups(lines, minGroupsSize, maxGroupSize, colorsCount);
        points = GeneratePointsFromGroups(lines);
        ColorizePoints(points, colorsCount);
        if (FixColors(points, maxGroupSize, colorsCount)) {
            Engine::Debug::Log("Color Attempts: " + std::to_string(failed));
            break;
        }
    }
    // Has to run before the colours are redrawn: a failed last attempt can still hold slots with
    // colour -1.
    ForcedFix(points, lines, colorsCount);
    // The greedy colouring prefers low indices, so groups get a fresh draw among the colours their
    // surroundings permit.
    RandomizeGroupsColor(points, colorsCount);
    ColorGrid colored = ConvertSlotsToColorGrid(lines, randomBubblesGrid);
    ApplyColors(colored, allowedColors);
    // Read at the end because the repairs may have moved slots from one group to another.
    if (groups) ApplyGroups(*groups, lines);
    return colored;
}

NewColorGenerator::Lines NewColorGenerator::GenerateSlots(const ColorGrid& grid) {
    Lines lines(static_cast<std::size_t>(grid.Lines()));
    for (int i = 0; i < grid.Lines(); ++i) {
        auto& slots = lines[i].slots;
        // Odd lines are one cell shorter, so 11 rows give 11 and 10 slots by turns; the max keeps
        // a grid without rows from yielding a size of -1.
        slots.resize(static_cast<std::size_t>(std::max(grid.Rows() - (i & 1), 0)));
        for (int j = 0; j < static_cast<int>(slots.size()); ++j) {
            const int v = grid(j, i);
            if (v < 0) continue;
            auto slot = std::make_unique<Slot>();
            slot->group = v;
            // Marks cells of the level's own colour groups, which the dissolving passes of
            // FixColors leave where they are.
            slot->forcedGroup = v > 0;
            // Links are set in both directions at once. The scan runs left to right and downwards,
            // so the left and upper neighbours already exist and the right and lower ones link
            // back when their turn comes.
            if (j > 0 && slots[j - 1]) {
                slot->left = slots[j - 1].get();
                slots[j - 1]->right = slot.get();
            }
            if (i > 0) {
                const auto& above = lines[i - 1].slots;
                // Slot 3 of an odd line touches 3 and 4 above it, slot 3 of an even line touches 2
                // and 3. The bounds checks below cover the ends: slot 0 of an even line would ask
                // for -1, and slot 10 for index 10 of a line with 10 slots.
                const int leftRow = (i & 1) ? j : j - 1;  // odd lines sit half a row to the right
                const int rightRow = leftRow + 1;
                if (leftRow >= 0 && leftRow < static_cast<int>(above.size()) && above[leftRow]) {
                    slot->topLeft = above[leftRow].get();
                    above[leftRow]->bottomRight = slot.get();
                }
                if (rightRow < static_cast<int>(above.size()) && above[rightRow]) {
                    slot->topRight = above[rightRow].get();
                    above[rightRow]->bottomLeft = slot.get();
                }
            }
            // Moving the unique_ptr leaves the slot at its address, so the links set above stay
            // valid.
            slots[j] = std::move(slot);
        }
    }
    return lines;
}

void NewColorGenerator::SetRandomGroups(Lines& lines, int minGroup, int maxGroup, int /*colorsCount*/) {
    int counter = 1;
    // New ids must not meet the level's groups: with groups 1 and 2 in the grid, the first random
    // cluster gets 3. The same check moves the counter past the cluster just made.
    const auto idInUse = [&lines](int id) {
        for (auto& line : lines)
            for (auto& slot : line.slots)
                if (slot && slot->group == id) return true;
        return false;
    };
    ForEachSlot(lines, [&](Slot& start) {
        if (start.group > 0) return;
        // The upper bound is exclusive, hence the + 1: sizes 2 to 4 are drawn by Range(2, 5).
        const int size = Engine::Random::Range(minGroup, maxGroup + 1);
        while (idInUse(counter)) ++counter;
        start.group = counter;
        // Starts at 1 because the first slot already counts. A cluster hemmed in by other groups
        // ends early and may stay below the smallest size.
        for (int k = 1; k < size; ++k) {
            // A fresh list for each step, so the search can pass again through the members
            // gathered so far.
            std::vector<Slot*> checked;
            Slot* next = FindNextSlot(&start, checked);
            if (!next) break;
            next->group = counter;
        }
    });
}

// Depth-first search for an open slot that touches the group of startSlot, passing through members
// of that group. It changes no slot; SetRandomGroups assigns the group to the result, and null
// means that the cluster cannot grow.
NewColorGenerator::Slot* NewColorGenerator::FindNextSlot(Slot* startSlot, std::vector<Slot*>& checkedSlots) {
    if (!startSlot) return nullptr;
    // Without this record two neighbouring members would send the search back and forth for ever.
    checkedSlots.push_back(startSlot);
    std::vector<Slot*> candidates;
    for (Slot* n : {startSlot->topLeft, startSlot->topRight, startSlot->left, startSlot->right,
                    startSlot->bottomLeft, startSlot->bottomRight}) {
        if (!n || std::find(checkedSlots.begin(), checkedSlots.end(), n) != checkedSlots.end()) continue;
        if (n->group == 0 || n->group == startSlot->group) candidates.push_back(n);
    }
    // The random order gives clusters irregular shapes instead of growing them in one fixed
    // direction.
    Shuffle(candidates, [](float r) { return r > 0.5f; });
    for (Slot* candidate : candidates) {
        if (candidate->group == 0) return candidate;
        if (Slot* found = FindNextSlot(candidate, checkedSlots)) return found;
    }
    return nullptr;
}

// Builds the graph in two passes: first a point for each group id, then the connections, which
// need the points of later lines to exist already.
NewColorGenerator::Points NewColorGenerator::GeneratePointsFromGroups(Lines& lines) {
    Points points;
    std::map<int, std::shared_ptr<Point>> byGroup;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (auto& first : lines[i].slots) {
            if (!first || byGroup.contains(first->group)) continue;
            auto point = std::make_shared<Point>();
            point->group = first->group;
            // Starting at line i is enough, since the scan met the group here first and no member
            // lies higher. Members are gathered by id, so a level group in separate patches still
            // becomes one point.
            for (std::size_t k = i; k < lines.size(); ++k) {
                for (auto& slot : lines[k].slots) {
                    if (!slot || slot->group != point->group) continue;
                    point->slots.push_back(slot.get());
                    slot->point = point.get();
                }
            }
            // The copy into the map must come first, as the move on the next line empties point.
            byGroup[point->group] = point;
            points.push_back(std::move(point));
        }
    }
    for (auto& point : points) {
        for (Slot* slot : point->slots) {
            for (Slot* n : slot->Neighbors()) {
                if (!n || n->group == slot->group) continue;
                const auto found = byGroup.find(n->group);
                if (found == byGroup.end()) {
                    Engine::Debug::LogError("Something wrong with colorizing algorithm.");
                    continue;
                }
                auto& connected = point->connectedPoints;
                // Each touching group is listed once however many slots meet it, because the size
                // of this list ranks the points in ColorizePoints.
                const bool known = std::any_of(connected.begin(), connected.end(),
                                               [&](const auto& p) { return p.lock() == found->second; });
                // Held weakly, since two touching points owning each other would never be freed.
                if (!known) connected.push_back(found->second);
            }
        }
    }
    return points;
}

void NewColorGenerator::ColorizePoints(Points& points, int colorsCount) {
    // The reversed comparison puts the points with the most touching groups first, as they are the
    // hardest to place. Equal ones keep their scan order.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(*b) > 0; });
    // Gives one colour to as many points as can take it before going on to the next. Three groups
    // that all touch each other get 0 and 1 from two colours, and the third stays at -1 for
    // FixColors.
    for (int c = 0; c < colorsCount; ++c) {
        for (auto& point : points) {
            if (point->color != -1) continue;
            const bool taken =
                std::any_of(point->connectedPoints.begin(), point->connectedPoints.end(), [c](const auto& p) {
                    const auto other = p.lock();
                    return other && other->color == c;
                });
            if (taken) continue;
            point->color = c;
            for (Slot* slot : point->slots) slot->color = c;
        }
    }
}

// Works in two stages: uncoloured groups are first dissolved slot by slot into coloured
// neighbours, then the slots that remain are coloured one at a time. False tells GenerateColors to
// start again with a new layout.
bool NewColorGenerator::FixColors(Points& points, int maxGroupSize, int colorsCount) {
    // Repeated because one slot's move can give the next slot a coloured neighbour that it lacked
    // before.
    for (int pass = 0; pass < kDissolvePasses; ++pass) {
        bool metUncolored = false;
        for (auto& point : points) {
            if (point->color != -1) continue;
            metUncolored = true;
            // A copy, since a successful move erases the slot from the very list being walked.
            const std::vector<Slot*> slots = point->slots;
            for (Slot* slot : slots)
                if (!slot->forcedGroup) ChangeSlotGroupToNeighbor(*slot, maxGroupSize);
        }
        // Dropping the last owner makes the weak links of the touching points expire.
        std::erase_if(points, [](const auto& point) { return point->Empty(); });
        if (!metUncolored) break;
    }
    for (auto& point : points) {
        if (point->color != -1) continue;
        const std::vector<Slot*> slots = point->slots;
        for (Slot* slot : slots) {
            if (slot->color != -1) continue;
            if (ChangeSlotColor(*slot, colorsCount)) continue;
            bool settled = false;
            for (const auto& weak : point->connectedPoints) {
                const auto other = weak.lock();
                // Groups of the level are not broken up to make room, and an uncoloured neighbour
                // has no colour to give way.
                if (!other || other->color == -1 || other->ForcedGroup()) continue;
                // Moving one slot out of the touching group may free a colour or a place beside
                // this slot, so both repairs are tried again after it.
                if (ReduceGroupSize(*other, maxGroupSize) &&
                    (ChangeSlotColor(*slot, colorsCount) || ChangeSlotGroupToNeighbor(*slot, maxGroupSize))) {
                    settled = true;
                    break;
                }
            }
            if (!settled) return false;
        }
    }
    return true;
}

bool NewColorGenerator::ChangeSlotGroupToNeighbor(Slot& slot, int maxGroupSize) {
    const std::vector<Slot*> candidates = ColoredNeighborsOfOtherGroups(slot);
    for (Slot* candidate : candidates) {
        // A full group takes no more: with a largest size of 4, a group of 4 is passed over.
        if (static_cast<int>(candidate->point->slots.size()) >= maxGroupSize) continue;
        // Joining here would merge two clusters to the eye: if groups 5 and 7 both show colour 1
        // beside this slot, neither is joined.
        const bool touchesSameColor =
            std::any_of(candidates.begin(), candidates.end(), [&](const Slot* other) {
                return other->color == candidate->color && other->group != candidate->group;
            });
        if (touchesSameColor) continue;
        // Must happen before slot.point is overwritten, or the old group would keep a slot that
        // has left it.
        if (slot.point) std::erase(slot.point->slots, &slot);
        slot.color = candidate->color;
        slot.group = candidate->group;
        slot.point = candidate->point;
        slot.point->slots.push_back(&slot);
        return true;
    }
    return false;
}

// Takes the lowest index not shown by coloured touching groups: with three colours and neighbours
// 0 and 2 the slot becomes 1. Its group and point stay as they are.
bool NewColorGenerator::ChangeSlotColor(Slot& slot, int colorsCount) {
    std::vector<bool> marked(static_cast<std::size_t>(std::max(colorsCount, 0)), false);
    for (const Slot* candidate : ColoredNeighborsOfOtherGroups(slot))
        if (InRange(candidate->color, colorsCount)) marked[candidate->color] = true;
    for (int c = 0; c < colorsCount; ++c) {
        if (marked[c]) continue;
        slot.color = c;
        return true;
    }
    return false;
}

// Gives away at most one slot, to the first neighbour group that accepts it.
bool NewColorGenerator::ReduceGroupSize(Point& point, int maxGroupSize) {
    const std::vector<Slot*> slots = point.slots;
    for (Slot* slot : slots)
        if (ChangeSlotGroupToNeighbor(*slot, maxGroupSize)) return true;
    return false;
}

void NewColorGenerator::ForcedFix(Points& /*points*/, Lines& lines, int colorsCount) {
    std::vector<int> shown(static_cast<std::size_t>(std::max(colorsCount, 0)));
    // A slot forced to the first colour may clash with a neighbour that can still change, so
    // passes go on until one alters nothing or the limit is reached.
    for (int pass = 0; pass < kForcedFixPasses; ++pass) {
        bool fixed = false;
        ForEachSlot(lines, [&](Slot& slot) {
            std::fill(shown.begin(), shown.end(), 0);
            for (const Slot* n : slot.Neighbors())
                if (n && n->group != slot.group && InRange(n->color, colorsCount)) ++shown[n->color];
            const bool own = InRange(slot.color, colorsCount);
            // A valid colour that no touching group shows is kept.
            if (own && shown[slot.color] == 0) return;
            // Too few colours (two cannot keep apart three groups meeting at a corner) leave a coloured clash
            // as it is, since a further pass would find it again unchanged; a slot without a colour takes the
            // first one anyway, so that it is a bubble of the level's colours.
            int color = -1;
            for (int c = 0; c < colorsCount && color < 0; ++c)
                if (shown[c] == 0 && c != slot.color) color = c;
            if (color < 0 && !own) color = 0;
            if (color < 0) return;
            slot.color = color;
            Engine::Debug::LogWarning("Forced Color Fix!");
            fixed = true;
        });
        if (!fixed) break;
    }
}

void NewColorGenerator::RandomizeGroupsColor(Points& points, int colorsCount) {
    if (colorsCount <= 0) return;
    std::vector<int> shown(static_cast<std::size_t>(colorsCount));
    // Points are redrawn one after another and read the colours their neighbours have now, so a
    // later group respects the earlier draws.
    for (auto& point : points) {
        if (point->connectedPoints.empty()) {
            const int color = Engine::Random::Range(0, colorsCount);
            for (Slot* slot : point->slots) slot->color = color;
            continue;
        }
        std::fill(shown.begin(), shown.end(), 0);
        for (const Slot* slot : point->slots) {
            if (slot->color != point->color) continue;
            // The group's present colour is not counted, so keeping it remains one of the choices:
            // with four colours, own colour 0 and neighbours 1 and 3, the draw is between 0 and 2.
            for (const Slot* n : slot->Neighbors())
                if (n && InRange(n->color, colorsCount) && n->color != slot->color) ++shown[n->color];
        }
        std::vector<int> free;
        for (int c = 0; c < colorsCount; ++c)
            if (shown[c] == 0) free.push_back(c);
        if (free.empty()) continue;
        const int color = free[Engine::Random::Range(0, static_cast<int>(free.size()))];
        for (Slot* slot : point->slots)
            if (slot->color == point->color) slot->color = color;
        // Set after the loop, which still compares the slots with the old colour.
        point->color = color;
    }
}

ColorGrid NewColorGenerator::ConvertSlotsToColorGrid(const Lines& lines, const ColorGrid& origianlGrid) {
    ColorGrid grid(origianlGrid.Rows(), origianlGrid.Lines(), 0);
    for (int i = 0; i < grid.Lines(); ++i) {
        for (int j = 0; j < grid.Rows() - (i & 1); ++j) {
            const Slot* slot =
                i < static_cast<int>(lines.size()) && j < static_cast<int>(lines[i].slots.size())
                    ? lines[i].slots[j].get()
                    : nullptr;
            // Cells that take no part get -1 here, which ApplyColors turns into 0.
            grid(j, i) = slot ? slot->color : -1;
        }
    }
    return grid;
}

void NewColorGenerator::ApplyColors(ColorGrid& coloredGrid, const std::vector<int>& colors) {
    std::vector<int> shuffled = colors;
    // Shuffling the list changes which colour an index stands for but not which slots share it: if
    // {2, 5, 7} becomes {5, 7, 2}, each slot with index 1 gets 7.
    Shuffle(shuffled, [](float r) { return r <= 0.5f; });
    for (int i = 0; i < coloredGrid.Lines(); ++i) {
        for (int j = 0; j < coloredGrid.Rows() - (i & 1); ++j) {
            int& value = coloredGrid(j, i);
            value = InRange(value, static_cast<int>(shuffled.size())) ? shuffled[value] : 0;
        }
    }
}

void NewColorGenerator::ApplyGroups(ColorGrid& groups, const Lines& lines) {
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        for (int j = 0; j < static_cast<int>(lines[i].slots.size()); ++j) {
            // Cells without a slot keep the caller's value, and cells outside the given grid are
            // skipped.
            if (lines[i].slots[j] && groups.Contains(j, i)) groups(j, i) = lines[i].slots[j]->group;
        }
    }
}
