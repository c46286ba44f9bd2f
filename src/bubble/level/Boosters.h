#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "bubble/level/BoosterBase.h"

// The four boosters: their patterns (blast order, and the preview's order where it differs) and their bangs.
namespace Bubble::Booster {

// Each booster's shape is one table, in blast order, for a target on an odd line. On an even line the lines
// an odd number away lie half a row further left, so their cells are one row further left; the aim lists the
// same cells line by line from the top, left to right.
template <std::size_t N>
struct BoosterShape {
    std::array<BoosterOffset, N> odd;
    std::array<BoosterOffset, N> even;
    std::array<BoosterOffset, N> aimOdd;
    std::array<BoosterOffset, N> aimEven;
};

template <std::size_t N>
constexpr std::array<BoosterOffset, N> ReadByLines(std::array<BoosterOffset, N> cells) {
    std::sort(cells.begin(), cells.end(), [](const BoosterOffset& a, const BoosterOffset& b) {
        return a.line != b.line ? a.line < b.line : a.row < b.row;
    });
    return cells;
}

template <std::size_t N>
constexpr BoosterShape<N> ShapeOf(const std::array<BoosterOffset, N>& odd) {
    std::array<BoosterOffset, N> even = odd;
    for (BoosterOffset& cell : even)
        if (cell.line % 2 != 0) --cell.row;
    return {odd, even, ReadByLines(odd), ReadByLines(even)};
}

template <std::size_t N>
constexpr BoosterKind MakeKind(std::string_view className, BoosterType type, const BoosterShape<N>& shape,
                               float punchSeconds, const char* sound, EffectsEnum effect, bool flash) {
    return {className,     type,         shape.odd, shape.even, shape.aimOdd,
            shape.aimEven, punchSeconds, sound,     effect,     flash};
}

// A cone five cells wide two lines above the target, narrowing to one cell two lines below.
class DragonsBreath final : public BoosterBase {
public:
    static constexpr BoosterShape<15> kShape = ShapeOf<15>({{{-2, -2},
                                                             {-1, -2},
                                                             {0, -2},
                                                             {1, -2},
                                                             {2, -2},
                                                             {-1, -1},
                                                             {0, -1},
                                                             {1, -1},
                                                             {2, -1},
                                                             {-1, 0},
                                                             {0, 0},
                                                             {1, 0},
                                                             {0, 1},
                                                             {1, 1},
                                                             {0, 2}}});
    static constexpr BoosterKind kKind =
        MakeKind("DragonsBreath", BoosterType::DragonsBreath, kShape, 0.3f, "DragonBreazBang",
                 EffectsEnum::Dragons_Breath_explosion, false);

    explicit DragonsBreath(FieldController& field) : BoosterBase(field, kKind) {}
};

// Three lines: the target's five cells wide, the lines above and below four; blasted column by column.
class NorvanesBolt final : public BoosterBase {
public:
    static constexpr BoosterShape<13> kShape = ShapeOf<13>({{{-1, -1},
                                                             {-2, 0},
                                                             {-1, 1},
                                                             {0, -1},
                                                             {-1, 0},
                                                             {0, 1},
                                                             {1, -1},
                                                             {0, 0},
                                                             {1, 1},
                                                             {2, -1},
                                                             {1, 0},
                                                             {2, 1},
                                                             {2, 0}}});
    static constexpr BoosterKind kKind =
        MakeKind("NorvanesBolt", BoosterType::NorvanesBolt, kShape, 0.3f, "NorvanesBoltBang",
                 EffectsEnum::Lightning_blast_explosion, true);

    explicit NorvanesBolt(FieldController& field) : BoosterBase(field, kKind) {}
};

// The totem's booster: every cell within two steps of the target.
class NorvanesPower final : public BoosterBase {
public:
    static constexpr BoosterShape<19> kShape = ShapeOf<19>({{{-1, -2},
                                                             {0, -2},
                                                             {1, -2},
                                                             {-1, -1},
                                                             {0, -1},
                                                             {1, -1},
                                                             {2, -1},
                                                             {-2, 0},
                                                             {-1, 0},
                                                             {0, 0},
                                                             {1, 0},
                                                             {2, 0},
                                                             {-1, 1},
                                                             {0, 1},
                                                             {1, 1},
                                                             {2, 1},
                                                             {-1, 2},
                                                             {0, 2},
                                                             {1, 2}}});
    static constexpr BoosterKind kKind = MakeKind("NorvanesPower", BoosterType::NorvanesPower, kShape, 0.3f,
                                                  "NQ1", EffectsEnum::NorvanesPower_Destroy, false);

    explicit NorvanesPower(FieldController& field) : BoosterBase(field, kKind) {}
    // The totem's slider starts again before the flight.
    void Activate(int line, int row) override;
};

// Three lines across the field: ten cells on the lines above and below the target, nine on its own; blasted
// column by column.
class WindFlow final : public BoosterBase {
public:
    static constexpr BoosterShape<29> kShape = ShapeOf<29>(
        {{{-4, -1}, {-4, 0}, {-4, 1}, {-3, -1}, {-3, 0}, {-3, 1}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, -1},
          {-1, 0},  {-1, 1}, {0, -1}, {0, 0},   {0, 1},  {1, -1}, {1, 0},   {1, 1},  {2, -1}, {2, 0},
          {2, 1},   {3, -1}, {3, 0},  {3, 1},   {4, -1}, {4, 0},  {4, 1},   {5, -1}, {5, 1}}});
    static constexpr BoosterKind kKind = MakeKind("WindFlow", BoosterType::WindFlow, kShape, 0.6f,
                                                  "WindFlowBang", EffectsEnum::WindFlow_explosion, false);

    explicit WindFlow(FieldController& field) : BoosterBase(field, kKind) {}
};

// What tells the booster of the type apart.
const BoosterKind& KindOf(BoosterType type);

// Registers the four classes under "Bubble.Booster." + class name; runs once, before the first creation.
void RegisterBoosterClasses();
// The four templates "MechPrefabs/" + class name, where none is registered yet.
void RegisterBoosterTemplates();

}  // namespace Bubble::Booster
