// One frame of the tween engine with many running tweens.
#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

enum class Load { None, Moves, Mixed };

void Populate(int count, Load load) {
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Tweened");
        Transform& t = go->transform();
        if (load == Load::None) continue;
        // With Mixed, i % 4 deals out the four kinds in turn: 250 of each for 1,000 objects.
        if (load == Load::Moves || i % 4 == 0) {
            // Endless loops (-1) keep the tweens running however many frames are timed; a finished
            // tween would make later frames cheaper.
            Tweens::Move(t, {10, 5, 0}, 1).SetLoops(-1, LoopType::Yoyo);
        } else if (i % 4 == 1) {
            Tweens::PunchScale(t, {0.2f, 0.2f, 1}, 0.5f, 10, 1).SetLoops(-1);
        } else if (i % 4 == 2) {
            Tweens::Path(t, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1).SetLoops(-1, LoopType::Yoyo);
        } else {
            Sequence s = Tweens::CreateSequence();
            // Join runs the rotation alongside the scaling appended before it, so one pass is 0.25
            // + 0.25 = 0.5 seconds.
            s.Append(Tweens::Scale(t, 1.1f, 0.25f)).Join(Tweens::LocalRotate(t, {0, 0, 15}, 0.25f));
            s.Append(Tweens::Scale(t, 1.0f, 0.25f)).AppendCallback([] {});
            s.SetLoops(-1);
        }
    }
}

void RunFrames(benchmark::State& state, Load load) {
    // Objects left by an earlier benchmark would add their work to these frames.
    Application::Reset();
    Debug::SetConsoleOutput(false);
    const int count = static_cast<int>(state.range(0));
    Populate(count, load);
    // Done outside the loop, so the one-time cost of starting is not timed.
    Application::Frame(kDt);  // starts them
    for (auto _ : state) Application::Frame(kDt);
    // Counts objects, not tweens: a four-tween sequence is one item.
    state.SetItemsProcessed(state.iterations() * count);
    Application::Reset();
}

// The frame without tweens: the objects alone.
void BM_FrameObjectsOnly(benchmark::State& state) {
    RunFrames(state, Load::None);
}
// World-position moves, endless yoyo.
void BM_FrameMoveTweens(benchmark::State& state) {
    RunFrames(state, Load::Moves);
}
// A quarter each of moves, punches, Catmull-Rom paths and four-tween sequences with a callback.
void BM_FrameMixedTweens(benchmark::State& state) {
    RunFrames(state, Load::Mixed);
}

BENCHMARK(BM_FrameObjectsOnly)->Arg(1000);
BENCHMARK(BM_FrameMoveTweens)->Arg(1000);
BENCHMARK(BM_FrameMixedTweens)->Arg(1000);

}  // namespace
