#pragma once

#include <vector>

class FieldController;
class FieldItem;

namespace Bubble::Mechanics::Logic {

// The eight straight runs out of a cell, clockwise from straight up.
enum class Direction { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

// The cells of a run, and the rotation in degrees of the effect that flies along it.
struct LineRun {
    std::vector<FieldItem*> cells;
    float angle = 0;
};

// The run from the cell outwards, the cell itself never among it: at most itemsCount entries (below 0: no
// limit), empty slots of the horizontal runs as null.
LineRun RunTowards(const FieldController& field, const FieldItem& from, Direction direction, int itemsCount);

}  // namespace Bubble::Mechanics::Logic
