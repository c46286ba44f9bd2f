// Removals that must stay constant (or logarithmic) per item: the time per item at 1,000 and at 16,000 items
// should be about the same.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

class Host : public Component {};

Routine Sleep() {
    co_await WaitForSeconds(1e9);
}

void Fresh() {
    Application::Reset();
    Debug::SetConsoleOutput(false);
}

// Every child of one parent destroyed in one frame, first to last.
void BM_DestroyChildrenOfOneParent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        GameObject* parent = GameObject::Create("Field");
        std::vector<GameObject*> children;
        for (int i = 0; i < n; ++i) children.push_back(GameObject::Create("Cell", &parent->transform()));
        Application::Frame(0);
        state.ResumeTiming();
        for (GameObject* child : children) Destroy(child);
        Application::Frame(0);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Fresh();
}

// Many waiting routines of one component stopped one by one, in the order they started.
void BM_StopRoutinesOfOneComponent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        Host* host = GameObject::Create("Host")->AddComponent<Host>();
        std::vector<RoutineHandle> handles;
        for (int i = 0; i < n; ++i) handles.push_back(host->StartRoutine(Sleep()));
        state.ResumeTiming();
        for (const RoutineHandle& h : handles) host->StopRoutine(h);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Fresh();
}

// One tween on each of many objects, killed by target one object after another.
void BM_KillTweensByTarget(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        std::vector<GameObject*> objects;
        for (int i = 0; i < n; ++i) {
            objects.push_back(GameObject::Create("Tweened"));
            Tweens::Move(objects.back()->transform(), {1, 2, 0}, 1);
        }
        state.ResumeTiming();
        for (GameObject* go : objects) Tweens::Kill(*go);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Fresh();
}

// A sequence grown by appending many tweens.
void BM_AppendToSequence(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        GameObject* go = GameObject::Create("Tweened");
        std::vector<Tween> tweens;
        for (int i = 0; i < n; ++i) tweens.push_back(Tweens::LocalMoveX(go->transform(), 1.0f * i, 0.1f));
        Sequence sequence = Tweens::CreateSequence();
        state.ResumeTiming();
        for (const Tween& t : tweens) sequence.Append(t);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Fresh();
}

BENCHMARK(BM_DestroyChildrenOfOneParent)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StopRoutinesOfOneComponent)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillTweensByTarget)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendToSequence)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
