// The first lookup of a sprite set builds its table (and finds the names used twice) from sets of 100 and
// 10,000 sprites (time per sprite); one sprite in a hundred repeats an earlier name.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "island/LocationSpriteMapper.h"

namespace {

void BM_FirstLookup(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    const int count = static_cast<int>(state.range(0));
    LocationSpriteMapper authored;
    authored._atlases = {"atlas0", "atlas1", "atlas2", "atlas3"};
    for (int i = 0; i < count; ++i)
        authored._sprites.push_back({"sprite" + std::to_string(i % 100 == 99 ? i - 1 : i), i % 4});
    for (auto _ : state) {
        state.PauseTiming();
        auto set = std::make_unique<LocationSpriteMapper>(authored);
        state.ResumeTiming();
        benchmark::DoNotOptimize(set->GetSpriteByName("sprite0"));
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FirstLookup)->Arg(100)->Arg(10000);

}  // namespace
