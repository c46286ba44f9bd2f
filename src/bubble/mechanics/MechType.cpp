/*
 * Translates mechanic kinds to names and back through one constant table, so the two directions
 * cannot disagree. Both lookups walk the table from the start, and a value without a row gives an
 * empty name or no kind instead of an error. Mechanic::Bind uses the name lookup to give a layer
 * its kind from the logic's ClassName, so a class without a row here cannot be bound to a layer.
 */
#include "bubble/mechanics/MechType.h"

#include <array>
#include <utility>

namespace Bubble::Mechanics::Base {

namespace {

// A new kind needs a row here and a larger array size. Too small a size does not compile, but too
// large a size does: the spare pairs would hold kind 0 with an empty name, and MechTypeFromName
// would then accept an empty string.
constexpr std::array<std::pair<MechType, std::string_view>, 58> kNames{{
    {MechType::RegularBubbles, "RegularBubbles"},
    {MechType::Turtles, "Turtles"},
    {MechType::Kite, "Kite"},
    {MechType::CannonballBubble, "CannonballBubble"},
    {MechType::CapturedSpirits, "CapturedSpirits"},
    {MechType::HorizontalLineBlast, "HorizontalLineBlast"},
    {MechType::VerticalLineBlast, "VerticalLineBlast"},
    {MechType::LightMagicalBubble, "LightMagicalBubble"},
    {MechType::BombBubble, "BombBubble"},
    {MechType::MagicSpears, "MagicSpears"},
    {MechType::GroupOfSpirits, "GroupOfSpirits"},
    {MechType::PlusMoves, "PlusMoves"},
    {MechType::MagicAxes, "MagicAxes"},
    {MechType::Normalizer, "Normalizer"},
    {MechType::ShinyShield, "ShinyShield"},
    {MechType::Mill, "Mill"},
    {MechType::ColorBlastBubble, "ColorBlastBubble"},
    {MechType::BrightBubble, "BrightBubble"},
    {MechType::DolphinBubble, "DolphinBubble"},
    {MechType::OrcBubble, "OrcBubble"},
    {MechType::DuplicateBubble, "DuplicateBubble"},
    {MechType::StoneBubble, "StoneBubble"},
    {MechType::WingedBubbles, "WingedBubbles"},
    {MechType::FogBubble, "FogBubble"},
    {MechType::Rope, "Rope"},
    {MechType::DoubleBubble, "DoubleBubble"},
    {MechType::Ice, "Ice"},
    {MechType::RandomBlocker, "RandomBlocker"},
    {MechType::ExplosiveBarrel, "ExplosiveBarrel"},
    {MechType::FlowerBubble, "FlowerBubble"},
    {MechType::HiddenBubble, "HiddenBubble"},
    {MechType::MysteryStone, "MysteryStone"},
    {MechType::SoapBubble, "SoapBubble"},
    {MechType::Crow, "Crow"},
    {MechType::Flower, "Flower"},
    {MechType::JellyfishBubble, "JellyfishBubble"},
    {MechType::VortexBubble, "VortexBubble"},
    {MechType::SpinyBubble, "SpinyBubble"},
    {MechType::BlowballBubble, "BlowballBubble"},
    {MechType::FluffyBubble, "FluffyBubble"},
    {MechType::SnakeBubble, "SnakeBubble"},
    {MechType::SeaWave, "SeaWave"},
    {MechType::AggressiveStone, "AggressiveStone"},
    {MechType::IvyBubble, "IvyBubble"},
    {MechType::IvySprout, "IvySprout"},
    {MechType::GiftBubble, "GiftBubble"},
    {MechType::Leaves, "Leaves"},
    {MechType::WhirlBubble, "WhirlBubble"},
    {MechType::Bucket, "Bucket"},
    {MechType::NorvanesBolt, "NorvanesBolt"},
    {MechType::TriangleBlast, "TriangleBlast"},
    {MechType::Skull, "Skull"},
    {MechType::SkullWayPoint, "SkullWayPoint"},
    {MechType::Bandit, "Bandit"},
    {MechType::BanditBubbles, "BanditBubbles"},
    {MechType::VineBubble, "VineBubble"},
    {MechType::SproutBubble, "SproutBubble"},
    {MechType::KattleBubble, "KattleBubble"},
}};

}  // namespace

std::string_view ToString(MechType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    // Reached by 0, which a layer holds before its binding, and by the unused 4 and 53. The names
    // are views of string literals, so callers may keep them for as long as they like.
    return "";
}

// The match is exact, letter case included: "MagicAxes" gives the kind with value 14, "magicaxes"
// gives nothing.
std::optional<MechType> MechTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Bubble::Mechanics::Base
