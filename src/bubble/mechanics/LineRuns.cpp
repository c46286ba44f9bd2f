/*
 * Turns a direction into the matching line query of the field and pairs the cells with a rotation
 * for the effect. The angles grow counterclockwise from the right: Right is 0, Up 90, Left 180 and
 * Down 270.
 */
#include "bubble/mechanics/LineRuns.h"

#include "bubble/field/FieldController.h"

namespace Bubble::Mechanics::Logic {

LineRun RunTowards(const FieldController& field, const FieldItem& from, Direction direction, int itemsCount) {
    switch (direction) {
        case Direction::Up:
            return {field.GetItemsUPVerticalLine(from, itemsCount), 90};
        case Direction::UpRight:
            return {field.GetItemsUPRightVerticalLine(from, itemsCount), 60};
        case Direction::Right:
            return {field.GetItemsRightHorizontalLine(from, itemsCount), 0};
        case Direction::DownRight:
            return {field.GetItemsDownRightVerticalLine(from, itemsCount), 300};
        case Direction::Down:
            return {field.GetItemsDownVerticalLine(from, itemsCount), 270};
        case Direction::DownLeft:
            return {field.GetItemsDownLeftVerticalLine(from, itemsCount), 235};
        case Direction::Left:
            return {field.GetItemsLeftHorizontalLine(from, itemsCount), 180};
        case Direction::UpLeft:
            return {field.GetItemsUPLeftVerticalLine(from, itemsCount), 120};
    }
    // Reached only with a value outside the enumerators; the run is then empty and its angle 0.
    return {};
}

}  // namespace Bubble::Mechanics::Logic
