#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace Engine {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual std::uint32_t Next() = 0;  // uniform over the full 32-bit range
};

class SeededRandomSource : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : gen_(seed) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

// The engine's shared random source.
class Random {
public:
    // Integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    static float Value();
    static void Seed(std::uint32_t seed);
    // Replaces the source; nullptr restores a source seeded from the device.
    static void SetSource(std::shared_ptr<IRandomSource> source);
};

}  // namespace Engine
