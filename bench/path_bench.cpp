// One waypoint path search across a square grid graph of about 1,000 and 10,000 nodes (time per node): each
// node is linked to its four neighbours, and the search runs corner to corner, so it looks through most of
// the graph as well as finding the nearest nodes over all of it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "island/WaypointNode.h"
#include "island/WaypointPathfinder.h"

namespace {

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

void BM_PathSearch(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    WaypointPathfinder& pathfinder = Grid(side);
    const float far = static_cast<float>(side - 1);
    std::vector<Engine::Vector3> path;
    path.reserve(4 * static_cast<std::size_t>(side));
    bool found = false;
    for (auto _ : state) {
        pathfinder.InsertInQueue(
            {0, 0, 0}, {far, 0, far}, path, [&found](bool ok) { found = ok; }, false);
        benchmark::DoNotOptimize(path.data());
    }
    if (!found || path.empty()) state.SkipWithError("no path");
    state.SetItemsProcessed(state.iterations() * side * side);
    state.counters["nodes"] = static_cast<double>(side * side);
    state.counters["path"] = static_cast<double>(path.size());
    Engine::Application::Reset();
}
BENCHMARK(BM_PathSearch)->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
