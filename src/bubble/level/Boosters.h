#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "bubble/level/BoosterBase.h"

// The four boosters: their patterns (blast order, and the preview's order where it differs) and their bangs.
namespace Bubble::Booster {

// Lines -1 and 1 from row outerFirst over ten rows, line 0 over rows -4 to 4, each left to right.
constexpr std::array<BoosterOffset, 29> ThreeLines(int outerFirst) {
    std::array<BoosterOffset, 29> cells{};
    std::size_t i = 0;
    for (int l = -1; l <= 1; ++l) {
        const int first = l == 0 ? -4 : outerFirst;
        const int count = l == 0 ? 9 : 10;
        for (int r = first; r < first + count; ++r) cells[i++] = {r, l};
    }
    return cells;
}

// A cone five cells wide two lines above the target, narrowing to one cell two lines below.
class DragonsBreath final : public BoosterBase {
public:
    static constexpr std::array<BoosterOffset, 15> kOdd{{{-2, -2},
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
                                                         {0, 2}}};
    static constexpr std::array<BoosterOffset, 15> kEven{{{-2, -2},
                                                          {-1, -2},
                                                          {0, -2},
                                                          {1, -2},
                                                          {2, -2},
                                                          {-2, -1},
                                                          {-1, -1},
                                                          {0, -1},
                                                          {1, -1},
                                                          {-1, 0},
                                                          {0, 0},
                                                          {1, 0},
                                                          {-1, 1},
                                                          {0, 1},
                                                          {0, 2}}};

    static constexpr BoosterKind kKind{"DragonsBreath",
                                       BoosterType::DragonsBreath,
                                       kOdd,
                                       kEven,
                                       kOdd,
                                       kEven,
                                       0.3f,
                                       "DragonBreazBang",
                                       EffectsEnum::Dragons_Breath_explosion,
                                       false};

    explicit DragonsBreath(FieldController& field) : BoosterBase(field, kKind) {}
};

// Three lines: the target's five cells wide, the lines above and below four; blasted column by column.
class NorvanesBolt final : public BoosterBase {
public:
    static constexpr std::array<BoosterOffset, 13> kAimOdd{{{-1, -1},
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
                                                            {2, 1}}};
    static constexpr std::array<BoosterOffset, 13> kAimEven{{{-2, -1},
                                                             {-1, -1},
                                                             {0, -1},
                                                             {1, -1},
                                                             {-2, 0},
                                                             {-1, 0},
                                                             {0, 0},
                                                             {1, 0},
                                                             {2, 0},
                                                             {-2, 1},
                                                             {-1, 1},
                                                             {0, 1},
                                                             {1, 1}}};
    static constexpr std::array<BoosterOffset, 13> kOdd{{{-1, -1},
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
                                                         {2, 0}}};
    static constexpr std::array<BoosterOffset, 13> kEven{{{-2, -1},
                                                          {-2, 0},
                                                          {-2, 1},
                                                          {-1, -1},
                                                          {-1, 0},
                                                          {-1, 1},
                                                          {0, -1},
                                                          {0, 0},
                                                          {0, 1},
                                                          {1, -1},
                                                          {1, 0},
                                                          {1, 1},
                                                          {2, 0}}};

    static constexpr BoosterKind kKind{"NorvanesBolt",
                                       BoosterType::NorvanesBolt,
                                       kOdd,
                                       kEven,
                                       kAimOdd,
                                       kAimEven,
                                       0.3f,
                                       "NorvanesBoltBang",
                                       EffectsEnum::Lightning_blast_explosion,
                                       true};

    explicit NorvanesBolt(FieldController& field) : BoosterBase(field, kKind) {}
};

// The totem's booster: every cell within two steps of the target.
class NorvanesPower final : public BoosterBase {
public:
    static constexpr std::array<BoosterOffset, 19> kOdd{{{-1, -2},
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
                                                         {1, 2}}};
    static constexpr std::array<BoosterOffset, 19> kEven{{{-1, -2},
                                                          {0, -2},
                                                          {1, -2},
                                                          {-2, -1},
                                                          {-1, -1},
                                                          {0, -1},
                                                          {1, -1},
                                                          {-2, 0},
                                                          {-1, 0},
                                                          {0, 0},
                                                          {1, 0},
                                                          {2, 0},
                                                          {-2, 1},
                                                          {-1, 1},
                                                          {0, 1},
                                                          {1, 1},
                                                          {-1, 2},
                                                          {0, 2},
                                                          {1, 2}}};

    static constexpr BoosterKind kKind{
        "NorvanesPower", BoosterType::NorvanesPower,         kOdd, kEven, kOdd, kEven, 0.3f,
        "NQ1",           EffectsEnum::NorvanesPower_Destroy, false};

    explicit NorvanesPower(FieldController& field) : BoosterBase(field, kKind) {}
    // The totem's slider starts again before the flight.
    void Activate(int line, int row) override;
};

// Three lines across the field: ten cells on the lines above and below the target, nine on its own.
class WindFlow final : public BoosterBase {
public:
    static constexpr std::array<BoosterOffset, 29> kAimOdd = ThreeLines(-4);
    static constexpr std::array<BoosterOffset, 29> kAimEven = ThreeLines(-5);
    static constexpr std::array<BoosterOffset, 29> kOdd{
        {{-4, -1}, {-4, 0}, {-4, 1}, {-3, -1}, {-3, 0}, {-3, 1}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, -1},
         {-1, 0},  {-1, 1}, {0, -1}, {0, 0},   {0, 1},  {1, -1}, {1, 0},   {1, 1},  {2, -1}, {2, 0},
         {2, 1},   {3, -1}, {3, 0},  {3, 1},   {4, -1}, {4, 0},  {4, 1},   {5, -1}, {5, 1}}};
    static constexpr std::array<BoosterOffset, 29> kEven{
        {{-5, -1}, {-4, 0}, {-5, 1},  {-4, -1}, {-3, 0}, {-4, 1}, {-3, -1}, {-2, 0}, {-3, 1}, {-2, -1},
         {-1, 0},  {-2, 1}, {-1, -1}, {0, 0},   {-1, 1}, {0, -1}, {1, 0},   {0, 1},  {1, -1}, {2, 0},
         {1, 1},   {2, -1}, {3, 0},   {2, 1},   {3, -1}, {4, 0},  {3, 1},   {4, -1}, {4, 1}}};

    static constexpr BoosterKind kKind{
        "WindFlow",     BoosterType::WindFlow,           kOdd, kEven, kAimOdd, kAimEven, 0.6f,
        "WindFlowBang", EffectsEnum::WindFlow_explosion, false};

    explicit WindFlow(FieldController& field) : BoosterBase(field, kKind) {}
};

// What tells the booster of the type apart.
const BoosterKind& KindOf(BoosterType type);

// Registers the four classes under "Bubble.Booster." + class name; runs once, before the first creation.
void RegisterBoosterClasses();
// The four templates "MechPrefabs/" + class name, where none is registered yet.
void RegisterBoosterTemplates();

}  // namespace Bubble::Booster
