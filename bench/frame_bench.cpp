// Cost of one frame with 10,000 active components and 1,000 routines; of a frame of 10,000 or 100,000
// components of which one in ten updates; and of world positions.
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

Routine LongSleeper() {
    co_await WaitForSeconds(1e9);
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

class Idle : public Component {};

Routine Wait(RoutineHandle other) {
    co_await other;
}

// Components of which one in ten has an Update; a tenth as many routines waiting, half of them for a long
// time and half for the end of one of those. The time per component should not grow with their number.
void BM_FrameMostlyIdle(benchmark::State& state) {
    Application::Reset();
    Debug::SetConsoleOutput(false);
    const int components = static_cast<int>(state.range(0));
    std::vector<Component*> hosts;
    for (int i = 0; i < components / 10; ++i) {
        auto* parent = GameObject::Create("p");
        for (int j = 0; j < 10; ++j) {
            GameObject* go = GameObject::Create("c", &parent->transform());
            hosts.push_back(j == 0 ? static_cast<Component*>(go->AddComponent<Ticker>())
                                   : go->AddComponent<Idle>());
        }
    }
    const int waiting = components / 20;
    for (int i = 0; i < waiting; ++i) {
        const RoutineHandle sleeper = hosts[static_cast<size_t>(i)]->StartRoutine(LongSleeper());
        hosts[static_cast<size_t>(i + waiting)]->StartRoutine(Wait(sleeper));
    }
    Application::Frame(1.0f / 60);  // Start for everyone
    Application::Frame(1.0f / 60);  // the components without an Update are found out
    for (auto _ : state) Application::Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * components);
    Application::Reset();
}

// The world position of a cell `depth` levels below a root, each level moved, turned and scaled.
void BM_WorldPosition(benchmark::State& state) {
    Application::Reset();
    Transform* t = &GameObject::Create("root")->transform();
    for (int i = 0; i < state.range(0); ++i) {
        t = &GameObject::Create("level", t)->transform();
        t->SetLocalPosition({1, 2, 0});
        t->SetLocalEulerAngles({0, 0, 15});
        t->SetLocalScale({0.9f, 0.9f, 1});
    }
    for (auto _ : state) benchmark::DoNotOptimize(t->position());
    Application::Reset();
}

}  // namespace

BENCHMARK(BM_Frame)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMostlyIdle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldPosition)->Arg(2)->Arg(4);
