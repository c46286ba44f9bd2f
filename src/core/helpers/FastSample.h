#pragma once

#include <vector>

// Draws indices with probability proportional to their weights in constant time (Walker's alias method).
class FastSample {
public:
    // Builds the tables and logs them. No weights give a sampler whose draws are -1.
    explicit FastSample(std::vector<float> weights);

    int Next() const;

private:
    std::vector<float> distro;
    std::vector<int> aliases;
    float mean = 0;
};
