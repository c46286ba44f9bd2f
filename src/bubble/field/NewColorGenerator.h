#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bubble/field/ColorGrid.h"

// Chooses the colours that a level file leaves open: same-colour clusters grown to random sizes between the
// level's group sizes, touching clusters told apart as far as the colours allow, and the level's colour
// groups coloured as one. Keeps nothing between calls.
class NewColorGenerator {
public:
    struct Point;

    // One participating cell. Colours are indices into the allowed colours while generating, -1 for none.
    struct Slot {
        int color = -1;
        int group = 0;  // 0 while in no group
        bool forcedGroup = false;
        Point* point = nullptr;
        Slot* left = nullptr;
        Slot* right = nullptr;
        Slot* topLeft = nullptr;
        Slot* topRight = nullptr;
        Slot* bottomLeft = nullptr;
        Slot* bottomRight = nullptr;

        // The neighbours in the order left, right, topLeft, topRight, bottomLeft, bottomRight.
        std::array<Slot*, 6> Neighbors() const {
            return {left, right, topLeft, topRight, bottomLeft, bottomRight};
        }
    };

    // One field line: 11 entries on even lines, 10 on odd ones; null where the cell takes no part.
    struct Line {
        std::vector<std::unique_ptr<Slot>> slots;
    };

    // One group with its members and the groups that touch it.
    struct Point {
        int color = -1;
        int group = 0;
        std::vector<Slot*> slots;
        // A group dropped from the points list while dissolving reads as expired.
        std::vector<std::weak_ptr<Point>> connectedPoints;

        bool ForcedGroup() const;
        bool Empty() const { return slots.empty(); }
        // Fewer touching groups first.
        int CompareTo(const Point& other) const {
            return static_cast<int>(connectedPoints.size()) - static_cast<int>(other.connectedPoints.size());
        }
    };

    using Lines = std::vector<Line>;
    using Points = std::vector<std::shared_ptr<Point>>;

    // The grid holds per cell -1 (takes no part), 0 (open colour and cluster) or g >= 1 (the level's colour
    // group g). Returns a grid of the same shape with colour values from allowedColors, 0 where a cell takes
    // no part or found no colour. When groups is given it receives the final group of every participating
    // cell.
    static ColorGrid GenerateColors(const ColorGrid& randomBubblesGrid, ColorGrid* groups, int minGroupsSize,
                                    int maxGroupSize, const std::vector<int>& allowedColors);

    // The steps of GenerateColors.
    static Lines GenerateSlots(const ColorGrid& grid);
    static void SetRandomGroups(Lines& lines, int minGroup, int maxGroup, int colorsCount);
    static Slot* FindNextSlot(Slot* startSlot, std::vector<Slot*>& checkedSlots);
    static Points GeneratePointsFromGroups(Lines& lines);
    static void ColorizePoints(Points& points, int colorsCount);
    static bool FixColors(Points& points, int maxGroupSize, int colorsCount);
    static bool ChangeSlotGroupToNeighbor(Slot& slot, int maxGroupSize);
    static bool ChangeSlotColor(Slot& slot, int colorsCount);
    static bool ReduceGroupSize(Point& point, int maxGroupSize);
    static void ForcedFix(Points& points, Lines& lines, int colorsCount);
    static void RandomizeGroupsColor(Points& points, int colorsCount);
    static ColorGrid ConvertSlotsToColorGrid(const Lines& lines, const ColorGrid& origianlGrid);
    static void ApplyColors(ColorGrid& coloredGrid, const std::vector<int>& colors);
    static void ApplyGroups(ColorGrid& groups, const Lines& lines);
};
