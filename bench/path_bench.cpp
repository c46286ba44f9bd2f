// Path searches across a square grid graph of about 1,000 and 10,000 nodes, each node linked to its four
// neighbours; "per_node" is the time of one search per node of the graph. An iteration runs the searches
// between 64 pairs of points drawn once as fractions of the side, so that both sizes search the same shapes,
// as a real island's walks go between many places, and the processor cannot learn one repeated search.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "island/WaypointNode.h"
#include "island/WaypointPathfinder.h"

namespace {

constexpr int kPairs = 64;

WaypointPathfinder& Grid(int side) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    Engine::GameObject* root = Engine::GameObject::Create("Grid");
    auto* pathfinder = root->AddComponent<WaypointPathfinder>();
    std::vector<WaypointNode*> nodes;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            auto* node = Engine::GameObject::Create("W", &root->transform())->AddComponent<WaypointNode>();
            node->position = {static_cast<float>(x), 0, static_cast<float>(z)};
            nodes.push_back(node);
        }
    const auto at = [&nodes, side](int x, int z) { return nodes[static_cast<std::size_t>(z * side + x)]; };
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            if (x > 0) at(x, z)->neighbors.emplace_back(at(x - 1, z));
            if (x + 1 < side) at(x, z)->neighbors.emplace_back(at(x + 1, z));
            if (z > 0) at(x, z)->neighbors.emplace_back(at(x, z - 1));
            if (z + 1 < side) at(x, z)->neighbors.emplace_back(at(x, z + 1));
        }
    pathfinder->Init();
    return *pathfinder;
}

// The same start and end points at every size, as fractions of the grid's side.
std::vector<std::pair<Engine::Vector3, Engine::Vector3>> Pairs(int side) {
    std::mt19937 random(46);
    const float far = static_cast<float>(side - 1);
    const auto point = [&random, far] {
        const auto fraction = [&random] { return static_cast<float>(random() >> 8) / 16777216.0f; };
        const float x = fraction() * far;
        return Engine::Vector3{x, 0, fraction() * far};
    };
    std::vector<std::pair<Engine::Vector3, Engine::Vector3>> pairs;
    for (int i = 0; i < kPairs; ++i) {
        const Engine::Vector3 from = point();
        pairs.emplace_back(from, point());
    }
    return pairs;
}

void BM_PathSearch(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    WaypointPathfinder& pathfinder = Grid(side);
    const auto pairs = Pairs(side);
    std::vector<Engine::Vector3> path;
    path.reserve(4 * static_cast<std::size_t>(side));
    int found = 0;
    std::size_t points = 0;
    for (auto _ : state) {
        found = 0;
        points = 0;
        for (const auto& [from, to] : pairs) {
            pathfinder.InsertInQueue(
                from, to, path, [&found](bool ok) { found += ok ? 1 : 0; }, false);
            points += path.size();
            benchmark::DoNotOptimize(path.data());
        }
    }
    if (found != kPairs) state.SkipWithError("no path");
    const double nodes = static_cast<double>(side) * side;
    state.counters["nodes"] = nodes;
    state.counters["path"] = static_cast<double>(points) / kPairs;
    state.counters["per_node"] = benchmark::Counter(
        kPairs * nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Application::Reset();
}
BENCHMARK(BM_PathSearch)->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
