/*
 * Offers random draws, sums and text dumps over spans of numbers. The randomness comes from
 * Engine::Random by way of Rnd and RndRange, so the draws here advance one shared source. The
 * weighted draw and the subset draw are single linear passes, and both have an ending for the case
 * where the loop runs out.
 */
#include "core/helpers/RandFuncs.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/Random.h"
#include "engine/Text.h"

namespace {

template <class V>
std::string Join(std::span<const V> values) {
    if (values.empty()) return "<Empty>";
    std::string out;
    for (const V& v : values) {
        if (!out.empty()) out += ", ";
        out += Engine::Text::Format("{0}", v);
    }
    return out;
}

}  // namespace

std::vector<int> RandFuncs::Indices(int num) {
    // A negative num gives an empty vector instead of a huge size after the cast.
    std::vector<int> out(static_cast<std::size_t>(std::max(num, 0)));
    std::iota(out.begin(), out.end(), 0);
    return out;
}

float RandFuncs::Rnd() {
    return Engine::Random::Value();
}

int RandFuncs::RndRange(int first, int last) {
    return Engine::Random::Range(first, last);
}

void RandFuncs::Shuffle(std::span<int> ints) {
    const int length = static_cast<int>(ints.size());
    for (int i = 0; i < length; ++i) std::swap(ints[i], ints[RndRange(0, length)]);
}

int RandFuncs::Sum(std::span<const int> values) {
    int sum = 0;
    for (int v : values) sum += v;
    return sum;
}

float RandFuncs::Sum(std::span<const float> values) {
    float sum = 0;
    for (float v : values) sum += v;
    return sum;
}

int RandFuncs::Sample(std::span<const float> distro, float total) {
    // With weights {1, 3}, total 4 and Rnd 0.5, v starts at 2, passes the first weight leaving 1,
    // and stops at index 1.
    float v = Rnd() * total;
    for (std::size_t i = 0; i < distro.size(); ++i) {
        if (v < distro[i]) return static_cast<int>(i);
        v -= distro[i];
    }
    // Reached when Rnd returns 1 or when rounding leaves a remainder after the last weight.
    return static_cast<int>(distro.size()) - 1;
}

std::vector<int> RandFuncs::SampleRemove(int maxNum, int numSamples) {
    std::vector<int> result(static_cast<std::size_t>(std::max(numSamples, 0)));
    for (int n = maxNum; n >= 1; --n) {
        // Keeps n - 1 with chance samples still needed over candidates left: for 2 out of 5, value
        // 4 is kept with chance 2/5. Candidates fall while slots fill from the back, which gives
        // increasing order.
        if (Rnd() < static_cast<float>(numSamples) / static_cast<float>(n)) {
            --numSamples;
            result[numSamples] = n - 1;
            if (numSamples == 0) return result;
        }
    }
    // Rnd can return exactly 1, failing even a ratio of 1; with one sample still needed at n = 1,
    // 0 is the value left.
    if (!result.empty()) result[0] = 0;
    return result;
}

std::string RandFuncs::Dump(std::span<const int> values) {
    return Join(values);
}

std::string RandFuncs::Dump(std::span<const float> values) {
    return Join(values);
}
