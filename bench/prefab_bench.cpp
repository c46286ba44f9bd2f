// Reading an object template of 100 and 10,000 objects and making its tree (time per object): each object
// has a component with fields, and every tenth one a component referencing a sibling's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"

namespace {

struct Sprite : Engine::Component {
    static constexpr std::string_view ClassName = "Bench.Sprite";
    std::string sprite;
    float alpha = 1;
    int order = 0;
    ENGINE_JSON_FIELDS(sprite, alpha, order)
};
struct Follow : Engine::Component {
    static constexpr std::string_view ClassName = "Bench.Follow";
    Engine::Ref<Sprite> target;
    ENGINE_PREFAB_REFS(target)
};

// A root with `objects` - 1 children in groups of ten.
std::string TemplateText(int objects) {
    std::string text = R"({"name": "Root", "children": [)";
    for (int i = 1; i < objects; ++i) {
        const std::string name = "o" + std::to_string(i);
        text +=
            std::string(i > 1 ? ", " : "") + R"({"name": ")" + name +
            R"(", "position": {"x": 1, "y": 2, "z": 0}, "components": [{"$type": "Bench.Sprite", "sprite": ")" +
            name + R"(", "alpha": 0.5, "order": 3})";
        if (i % 10 == 0)
            text += R"(, {"$type": "Bench.Follow", "target": {"$ref": "o)" + std::to_string(i - 1) + R"("}})";
        text += "]}";
    }
    return text + "]}";
}

void SetUp() {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    Engine::ComponentTypes::Register<Sprite>();
    Engine::ComponentTypes::Register<Follow>();
}

void BM_ReadTemplate(benchmark::State& state) {
    SetUp();
    const int objects = static_cast<int>(state.range(0));
    const std::string text = TemplateText(objects);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::AssetTypes::Make("Root.prefab", text, "bench"));
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_ReadTemplate)->Arg(100)->Arg(10000);

void BM_InstantiateTemplate(benchmark::State& state) {
    SetUp();
    const int objects = static_cast<int>(state.range(0));
    const auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(
        Engine::AssetTypes::Make("Root.prefab", TemplateText(objects), "bench"));
    if (!prefab || prefab->ObjectCount() != static_cast<size_t>(objects)) {
        state.SkipWithError("the template did not read");
        return;
    }
    // Timed by hand: pausing the timer around the destruction would cost about a microsecond an iteration,
    // charged mostly to the small tree.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::GameObject* root = prefab->Instantiate();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Engine::DestroyImmediate(root);
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_InstantiateTemplate)->Arg(100)->Arg(10000)->UseManualTime();

}  // namespace
