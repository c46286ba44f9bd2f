// Cost of one frame with 10,000 active components and 1,000 running routines.
#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"

using namespace Engine;

namespace {

class Ticker : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

Routine Loop(int& n) {
    while (true) {
        ++n;
        co_await NextFrame();
    }
}

Routine Sleeper() {
    while (true) co_await WaitForSeconds(0.05);
}

void BM_Frame(benchmark::State& state) {
    Application::Reset();
    Debug::SetConsoleOutput(false);
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    std::vector<Ticker*> tickers;
    for (int i = 0; i < components / 10; ++i) {
        auto* parent = GameObject::Create("p");
        for (int j = 0; j < 10; ++j)
            tickers.push_back(GameObject::Create("c", &parent->transform())->AddComponent<Ticker>());
    }
    int n = 0;
    for (int i = 0; i < routines; ++i) {
        if (i % 2)
            tickers[static_cast<size_t>(i)]->StartRoutine(Loop(n));
        else
            tickers[static_cast<size_t>(i)]->StartRoutine(Sleeper());
    }
    Application::Frame(1.0f / 60);  // Start for everyone
    for (auto _ : state) Application::Frame(1.0f / 60);
    benchmark::DoNotOptimize(n);
    Application::Reset();
}

}  // namespace

BENCHMARK(BM_Frame)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
