/*
 * Turns 32-bit draws from one shared source into bounded integers and floats; Seed and SetSource
 * replace that source for every later draw.
 */
#include "engine/Random.h"

namespace Engine {

namespace {
std::shared_ptr<IRandomSource> DeviceSeeded() {
    std::random_device device;
    return std::make_shared<SeededRandomSource>(device());
}
std::shared_ptr<IRandomSource>& Current() {
    static std::shared_ptr<IRandomSource> source = DeviceSeeded();
    return source;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the span can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The product's high half maps the draw onto 0 to span - 1: with span 6, a draw of 2147483648
    // gives 3.
    const std::uint64_t pick = (static_cast<std::uint64_t>(Current()->Next()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // Dividing by the largest draw, not 2^32, makes 1 reachable.
    return static_cast<float>(static_cast<double>(Current()->Next()) / 4294967295.0);
}

void Random::Seed(std::uint32_t seed) {
    Current() = std::make_shared<SeededRandomSource>(seed);
}

void Random::SetSource(std::shared_ptr<IRandomSource> source) {
    Current() = source ? std::move(source) : DeviceSeeded();
}

}  // namespace Engine
