#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/PlainKinds.h"

namespace Bubble::Mechanics::Logic {

// Goes off once, at the end of the pop wave that hit it: the special bubbles within two rings of its cell
// become regular bubbles of colours the gun still deals, each drawn on its own. Regular bubbles and turtles
// keep their colour (a cover over them goes), bandit bubbles are left alone.
class Normalizer : public ShownKind<"Normalizer", Base::INormalizable> {
public:
    // Rows are (row offset, line offset) from its cell, line by line from two lines above to two below:
    // _pattern for a cell on an odd line, _pattern_even for an even one.
    using Pattern = std::array<std::pair<int, int>, 19>;
    // clang-format off
    static constexpr Pattern _pattern{{
        {-1, -2}, {0, -2}, {1, -2},
        {-1, -1}, {0, -1}, {1, -1}, {2, -1},
        {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0},
        {-1, 1}, {0, 1}, {1, 1}, {2, 1},
        {-1, 2}, {0, 2}, {1, 2}}};
    static constexpr Pattern _pattern_even{{
        {-1, -2}, {0, -2}, {1, -2},
        {-2, -1}, {-1, -1}, {0, -1}, {1, -1},
        {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0},
        {-2, 1}, {-1, 1}, {0, 1}, {1, 1},
        {-1, 2}, {0, 2}, {1, 2}}};
    // clang-format on

    void Activate(std::function<void()> OnComplete) override;
    // Struck by a booster or opened from its gift, it goes off as the shot ends.
    void OnBoosterBlast(BlastContext& blast) override;
    void OnGiftOpened(BlastContext& blast) override { OnBoosterBlast(blast); }
    // The cells of the pattern around its cell that hold a layer, in pattern order, its own cell left out.
    std::vector<FieldItemPtr> GetListOfFI() const;
    // The cell's cover goes, then its top layer becomes a regular bubble of a colour drawn from the gun's,
    // unless it is a regular bubble or a turtle. While the gun deals no colour the cell stays as it is.
    void Change(FieldItem& cell);

    // The gun's colours at the latest conversion.
    std::vector<int> colors;
};

}  // namespace Bubble::Mechanics::Logic
