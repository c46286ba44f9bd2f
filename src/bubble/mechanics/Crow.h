#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/RingBlast.h"
#include "engine/Math.h"

class FieldController;

namespace Bubble::Mechanics::Logic {

// A cover perched on top of a cell, locking the layer under it (the cell's lock rule). Touched by the
// landing shot it is shooed: it leaves its cell, its ring goes off as a light-magic bubble's would, the
// bubble it sat on goes off, and it flies to a new perch on its own line or above, where a new crow lands.
// The other kinds' blasts destroy it like any cover, without a flight.
class Crow final : public LightRing {
public:
    std::string_view ClassName() const override { return "Crow"; }
    // The shoo; the callback is never called, the crow's own layer has left its cell by then.
    void Activate(std::function<void()> OnComplete) override;

    // The cells whose gift bubble this crow's ring has set off, each once.
    std::vector<FieldItemRef> giftsItems;

private:
    void Strike(FieldItem& ringCell) override;
    // The flight from `from` to a new perch chosen around `line`; none when no perch remains.
    void DoRelocate(Engine::Vector3 from, int line);
    // The cell of the new perch: among the visible cells of the line or above, drawn uniformly when there are
    // more than two; with one or two, any visible cell. None without a candidate.
    static std::optional<ItemPosition> SerchRandom(FieldController& field, int line);
    static void AttachToRandom(FieldController& field, Engine::Vector3 from, ItemPosition to);
    // A new crow perches on top of the cell it reached.
    static void Land(FieldItem& cell);
};

}  // namespace Bubble::Mechanics::Logic
