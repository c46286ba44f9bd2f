#pragma once

// Layer-mask tests.
class UnityExtensions {
public:
    // Whether the layer's bit (layer modulo 32) is set in the mask.
    static bool Contains(int mask, int layer) {
        const int bit = static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
        return (mask | bit) == mask;
    }
};
