#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// A class name given as a template argument.
template <std::size_t N>
struct KindName {
    constexpr KindName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
    char text[N];
};

// A logic named Name that adds nothing to the base: no graphics, the default comparison, activation and
// silent destruction.
template <KindName Name>
class PlainKind : public MechanicBase {
public:
    std::string_view ClassName() const override { return Name.View(); }
};

using CannonballBubble = PlainKind<"CannonballBubble">;
using ShinyShield = PlainKind<"ShinyShield">;
using ColorBlastBubble = PlainKind<"ColorBlastBubble">;
using BrightBubble = PlainKind<"BrightBubble">;
using DolphinBubble = PlainKind<"DolphinBubble">;
using HiddenBubble = PlainKind<"HiddenBubble">;
using MysteryStone = PlainKind<"MysteryStone">;
using Flower = PlainKind<"Flower">;
using FluffyBubble = PlainKind<"FluffyBubble">;
using SeaWave = PlainKind<"SeaWave">;
using AggressiveStone = PlainKind<"AggressiveStone">;
using IvyBubble = PlainKind<"IvyBubble">;
using IvySprout = PlainKind<"IvySprout">;
using WhirlBubble = PlainKind<"WhirlBubble">;
using Bucket = PlainKind<"Bucket">;
using TriangleBlast = PlainKind<"TriangleBlast">;
// Named by no kind: such a logic cannot be bound to a layer.
using Bud = PlainKind<"Bud">;
using CannonConfetti = PlainKind<"CannonConfetti">;
using EelFish = PlainKind<"EelFish">;
using Shaman = PlainKind<"Shaman">;

// A logic named Name that shows its template from its Init and otherwise keeps the base's behaviour, with
// the role interfaces Roles.
template <KindName Name, class... Roles>
class ShownKind : public MechanicBase, public Roles... {
public:
    std::string_view ClassName() const override { return Name.View(); }
    void Init(Mechanic& wrapper) override {
        MechanicBase::Init(wrapper);
        Instantiate();
    }
};

}  // namespace Bubble::Mechanics::Logic
