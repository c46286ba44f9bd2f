#pragma once

#include <optional>
#include <string_view>

namespace Bubble::Mechanics::Base {

// Kinds of mechanic layers; a layer's kind is the value named like its logic class. 0, 4 and 53 are unused.
enum class MechType {
    RegularBubbles = 1,
    Turtles = 2,
    Kite = 3,
    CannonballBubble = 5,
    CapturedSpirits = 6,
    HorizontalLineBlast = 7,
    VerticalLineBlast = 8,
    LightMagicalBubble = 9,
    BombBubble = 10,
    MagicSpears = 11,
    GroupOfSpirits = 12,
    PlusMoves = 13,
    MagicAxes = 14,
    Normalizer = 15,
    ShinyShield = 16,
    Mill = 17,
    ColorBlastBubble = 18,
    BrightBubble = 19,
    DolphinBubble = 20,
    OrcBubble = 21,
    DuplicateBubble = 22,
    StoneBubble = 23,
    WingedBubbles = 24,
    FogBubble = 25,
    Rope = 26,
    DoubleBubble = 27,
    Ice = 28,
    RandomBlocker = 29,
    ExplosiveBarrel = 30,
    FlowerBubble = 31,
    HiddenBubble = 32,
    MysteryStone = 33,
    SoapBubble = 34,
    Crow = 35,
    Flower = 36,
    JellyfishBubble = 37,
    VortexBubble = 38,
    SpinyBubble = 39,
    BlowballBubble = 40,
    FluffyBubble = 41,
    SnakeBubble = 42,
    SeaWave = 43,
    AggressiveStone = 44,
    IvyBubble = 45,
    IvySprout = 46,
    GiftBubble = 47,
    Leaves = 48,
    WhirlBubble = 49,
    Bucket = 50,
    NorvanesBolt = 51,
    TriangleBlast = 52,
    Skull = 54,
    SkullWayPoint = 55,
    Bandit = 56,
    BanditBubbles = 57,
    VineBubble = 58,
    SproutBubble = 59,
    KattleBubble = 60,
};

// The kind's name; "" for a value that names no kind.
std::string_view ToString(MechType type);
// The kind named exactly so, or nothing.
std::optional<MechType> MechTypeFromName(std::string_view name);

}  // namespace Bubble::Mechanics::Base
