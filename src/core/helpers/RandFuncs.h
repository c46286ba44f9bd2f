#pragma once

#include <span>
#include <string>
#include <vector>

// Random helpers over the engine's shared random source.
class RandFuncs {
public:
    // 0, 1, ..., num - 1.
    static std::vector<int> Indices(int num);
    // Uniform in [0, 1], both ends included.
    static float Rnd();
    // Uniform integer with first <= r < last.
    static int RndRange(int first, int last);
    static int RndRange(int last) { return RndRange(0, last); }
    // Swaps every position with one drawn over the whole array.
    static void Shuffle(std::span<int> ints);
    static int Sum(std::span<const int> values);
    static float Sum(std::span<const float> values);
    // An index drawn by weight: walks the weights, subtracting, until the rest of Rnd * total is below one.
    // Falls through to the last index; -1 for no weights.
    static int Sample(std::span<const float> distro, float total);
    static int Sample(std::span<const float> distro) { return Sample(distro, Sum(distro)); }
    // numSamples distinct values below maxNum, in increasing order.
    static std::vector<int> SampleRemove(int maxNum, int numSamples);
    // "<Empty>" or the values joined by ", ".
    static std::string Dump(std::span<const int> values);
    static std::string Dump(std::span<const float> values);
};
