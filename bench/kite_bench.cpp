// The kite's shortest path over the path nodes of a kite level, from the first node of the line below the
// grid to the last node of line 0, through a field of 24 and of 96 lines where every seventh slot holds a
// bubble. The search takes nearly every node; the time per node should grow no faster than the logarithm of
// the number of nodes. The kite's search for the highest cell it can reach, from row 5 of the line below the
// grid, over the same fields: its time per cell should not grow.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/KitePath.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/LevelRun.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/MechanicManager.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

// A kite level of `lines` lines, a bubble in every seventh slot.
std::string KiteLevel(int lines) {
    std::string grid;
    int slot = 0;
    for (int line = 0; line < lines; ++line) {
        std::string items;
        for (int row = 0; row < SlotCount(line); ++row, ++slot)
            if (slot % 7 == 5)
                items += std::string(items.empty() ? "" : ", ") + R"({"row": )" + std::to_string(row) +
                         R"(, "mechanics": [{"id": "RegularBubbles", "data": {"color": 0}}]})";
        grid += std::string(line ? ", " : "") + R"({"line": )" + std::to_string(line) + R"(, "items": [)" +
                items + "]}";
    }
    return R"({"levelSettings": {"allowedColors": [1, 2, 3], "stepsCount": 30}, "target": {"id": "Kite"},)"
           R"( "mechanicsSettings": [], "field": [)" +
           grid + "]}";
}

// The kite level's field, or none when it did not load.
FieldController* LoadKiteLevel(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    FieldController& field = LevelRun::BuildField();
    LevelScene::BuildGun(field);
    Engine::GameObject::Create("SessionAssistant")->AddComponent<SessionAssistant>();
    field.MM = std::make_unique<Bubble::MechanicManager>(field);
    if (field.LoadLevel(KiteLevel(static_cast<int>(state.range(0))), "bench", nullptr) !=
        LevelLoadResult::Loaded) {
        state.SkipWithError("the level did not load");
        return nullptr;
    }
    return &field;
}

void BM_KiteShortestPath(benchmark::State& state) {
    FieldController* loaded = LoadKiteLevel(state);
    if (!loaded) return;
    FieldController& field = *loaded;
    const int nodes = static_cast<int>(field.nodes.size());
    // The first node of the last node line, and the last node of line 0.
    KitePath::Node* start = field.nodes[nodes - SlotCount(field.LinesCount())].Get();
    KitePath::Node* end = field.nodes[SlotCount(0) - 1].Get();
    size_t length = 0;
    for (auto _ : state) {
        const auto path = field.GetShortestPath(start, end);
        length = path ? path->m_Nodes.size() : 0;
        benchmark::DoNotOptimize(length);
    }
    state.counters["nodes"] = nodes;
    state.counters["path"] = static_cast<double>(length);
    state.SetItemsProcessed(state.iterations() * nodes);
    Engine::Application::Reset();
}

void BM_KiteSearch(benchmark::State& state) {
    FieldController* field = LoadKiteLevel(state);
    if (!field) return;
    const auto* goal = dynamic_cast<const Bubble::Target::KiteTarget*>(field->Target->targetLogic.get());
    const auto& kite = *goal->kite;
    ItemPosition found;
    for (auto _ : state) {
        found = kite.CalculateKitePath();
        benchmark::DoNotOptimize(found);
    }
    const int cells = 11 * (field->LinesCount() + 1);
    state.counters["cells"] = cells;
    state.counters["line"] = found.line;
    state.SetItemsProcessed(state.iterations() * cells);
    Engine::Application::Reset();
}

}  // namespace

BENCHMARK(BM_KiteSearch)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KiteShortestPath)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
