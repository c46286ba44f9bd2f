// One frame with one fixed physics step of 500 falling circles: first falling freely, then falling onto the
// ground and piling up (contacts). Every 250 frames the circles are put back at the top, outside the timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

namespace {

constexpr int kCircles = 500;
constexpr int kColumns = 25;
constexpr int kFramesPerDrop = 250;

Vector2 StartOf(int i) {
    return {(i % kColumns) * 1.2f - 15, 2 + (i / kColumns) * 1.2f};
}

std::vector<Rigidbody2D*> MakeScene(bool ground) {
    Debug::SetConsoleOutput(false);
    Application::Reset();
    if (ground) {
        GameObject* floor = GameObject::Create("Ground");
        floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
        // The walls stand outside the columns, whose centres run from -15 to 13.8, and keep the
        // pile from spreading sideways.
        for (float x : {-16.0f, 16.0f}) {
            GameObject* wall = GameObject::Create("Wall");
            wall->AddComponent<EdgeCollider2D>()->SetPoints({{x, 0}, {x, 40}});
        }
    }
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < kCircles; ++i) {
        GameObject* go = GameObject::Create("Circle");
        go->transform().SetPosition(StartOf(i));
        go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        bodies.push_back(go->AddComponent<Rigidbody2D>());
    }
    return bodies;
}

// Relies on bodies[i] being circle i, the order MakeScene pushed them in.
void Drop(std::vector<Rigidbody2D*>& bodies) {
    for (int i = 0; i < kCircles; ++i) {
        bodies[i]->transform().SetPosition(StartOf(i));
        bodies[i]->transform().SetLocalEulerAngles({});
        // Without this a circle would start its next drop at the speed it had already gained.
        bodies[i]->SetVelocity({});
    }
}

void Run(benchmark::State& state, bool ground) {
    auto bodies = MakeScene(ground);
    Application::Frame(Physics2D::fixedDeltaTime());  // first sync builds the fixtures
    int frame = 0;
    for (auto _ : state) {
        // The count rises before the test, so the first drop comes before the 250th timed frame,
        // not the first.
        if (++frame % kFramesPerDrop == 0) {
            state.PauseTiming();
            Drop(bodies);
            state.ResumeTiming();
        }
        Application::Frame(Physics2D::fixedDeltaTime());
    }
    // Counts circles, not frames: 1,000 iterations make 500,000 items.
    state.SetItemsProcessed(state.iterations() * kCircles);
    Application::Reset();
}

void BM_PhysicsStep500FallingCircles(benchmark::State& state) {
    Run(state, false);
}
void BM_PhysicsStep500CirclesPilingUp(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

BENCHMARK(BM_PhysicsStep500FallingCircles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep500CirclesPilingUp)->Unit(benchmark::kMicrosecond);
