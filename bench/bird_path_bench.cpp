// A bird's path bent into spirals, for paths of 10 and 100 legs of length 2 zigzagging near the bird (nothing
// is pruned); "per_point" is the time per inserted spiral point.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "island/BirdMovementController.h"

namespace {

void BM_BirdPathSmoothing(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    auto* bird = Engine::GameObject::Create("Bird")->AddComponent<BirdMovementController>();
    std::vector<Engine::Vector3> path;
    for (int i = 0; i <= state.range(0); ++i) path.push_back({i % 2 == 0 ? 0.0f : 2.0f, 0, 0});
    std::size_t inserted = 0;
    for (auto _ : state) {
        bird->Path = path;
        bird->MakePathSmooth();
        inserted = bird->Path.size() - path.size();
        benchmark::DoNotOptimize(bird->Path.data());
    }
    state.counters["points"] = static_cast<double>(inserted);
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(inserted),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Application::Reset();
}

}  // namespace

BENCHMARK(BM_BirdPathSmoothing)->Arg(10)->Arg(100);
