// The tutorial overlay's work per frame and per step: a lit copy kept on an element of 10 and 1,000 children
// ("per_child" is one frame's alignment per child), and the targets of a step found among 100 and 10,000
// objects ("per_object" is one step's search per object of the scene).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "tutorial/TargetFinderByPath.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/UITargetController.h"

namespace {

Engine::GameObject& Rect(const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent.transform());
    object->transform().SetSizeDelta({10, 10});
    return *object;
}

void LitCopy(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    Engine::Screen::SetResolution(1080, 1920);
    Engine::GameObject* hud = Engine::GameObject::Create("UIGameController");
    hud->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject& list = Rect("List", *hud);
    const auto children = static_cast<int>(state.range(0));
    for (int c = 0; c < children; ++c) Rect("Row", list);
    Engine::GameObject& canvas = FUE::TutorialCanvas::Build();
    auto* targets = canvas.GetComponent<FUE::UITargetController>();
    targets->ShowTargets({"UIGameController/List"}, {true}, {false}, [] {});
    float scroll = 0;
    for (auto _ : state) {
        scroll += 1;
        list.transform().SetAnchoredPosition({0, scroll});
        Engine::Application::Frame(1.0f / 60);
    }
    state.counters["per_child"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * children,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LitCopy)->Arg(10)->Arg(1000);

// A bar of `objects` objects; the step's keys name the four at its end, two of them by the same path, so each
// search passes the whole bar.
void GetTargets(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    Engine::GameObject* hud = Engine::GameObject::Create("UIGameController");
    const auto objects = static_cast<int>(state.range(0));
    for (int c = 0; c < objects - 4; ++c) Rect("Icon", *hud);
    for (const char* name : {"Btn", "Btn", "Play", "Shop"}) Rect(name, *hud);
    const std::vector<std::string> keys = {"UIGameController/Btn", "UIGameController/Btn",
                                           "UIGameController/Play", "UIGameController/Shop"};
    auto* finder = hud->AddComponent<FUE::TargetFinderByPath>();
    for (auto _ : state) benchmark::DoNotOptimize(finder->GetTargets(keys));
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GetTargets)->Arg(100)->Arg(10000);

}  // namespace
