/*
 * Prepares weighted draws so that each one needs a single random number and at most one table
 * lookup. The constructor splits the indices around the mean weight, then tops up each small cell
 * from a tall one and records the donor as its alias. Next picks a cell and uses the fraction left
 * over to choose between the cell's own index and its alias.
 */
#include "core/helpers/FastSample.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/helpers/RandFuncs.h"
#include "engine/Log.h"
#include "engine/Text.h"

// distro is declared before aliases, so it already holds the moved weights when its size is read.
FastSample::FastSample(std::vector<float> weights) : distro(std::move(weights)), aliases(distro.size()) {
    const int n = static_cast<int>(distro.size());
    if (n == 0) return;
    mean = RandFuncs::Sum(distro) / static_cast<float>(n);
    Engine::Debug::Log("Distro: " + RandFuncs::Dump(distro));
    Engine::Debug::Log(Engine::Text::Format("Mean: {0}", mean));

    // Small entries from the front, large ones from the back.
    std::vector<int> inds(distro.size());
    int front = 0;
    int back = n - 1;
    for (int i = 0; i < n; ++i) {
        if (distro[i] < mean)
            inds[front++] = i;
        else
            inds[back--] = i;
    }
    Engine::Debug::Log("Sep: " + RandFuncs::Dump(inds));
    int tall = front;
    Engine::Debug::Log(Engine::Text::Format("Tall marker: {0}", tall));

    // Weights {1, 3} have mean 2: cell 0 lacks 1, takes it from index 1 and gets alias 1, leaving
    // distro {1, 2}.
    for (int k = 0; k < n - 1; ++k) {
        // Rounding can leave every entry below the mean; the last one then takes the rest.
        const int s = inds[k];
        const int t = inds[std::min(tall, n - 1)];
        distro[t] -= mean - distro[s];
        aliases[s] = t;
        // A donor that drops below the mean becomes a small cell itself; inds already holds it
        // next in line, so k reaches it later.
        if (distro[t] < mean) ++tall;
    }
    aliases[inds[n - 1]] = inds[n - 1];
}

int FastSample::Next() const {
    const int n = static_cast<int>(distro.size());
    if (n == 0) return -1;
    const float r = RandFuncs::Rnd() * static_cast<float>(n);
    // Rnd can return exactly 1, which makes r equal to n; the clamp keeps the cell in range.
    const int b = std::min(static_cast<int>(std::floor(r)), n - 1);
    return mean * (r - static_cast<float>(b)) < distro[b] ? b : aliases[b];
}
