// Reading a quest graph of 100 and 10,000 nodes (time per node), and a frame of the cut-scene runner with
// 10 and 1,000 nodes queued behind a running one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "island/Locations.h"
#include "story/ActionManager.h"
#include "story/QuestObject.h"
#include "story/TrackQuestCompletedNode.h"

namespace {

using namespace Assets::Scripts::Cutscene;

// A quest graph of `nodes` closing markers, ten to a stage.
std::string GraphText(int nodes) {
    std::string text = R"({"$type": "QuestObject", "stage": [)";
    // At i = 10, 20 and so on the stage before is closed and a new one opened; the other nodes are
    // only set off by a comma. Twelve nodes give a stage of ten and one of two. The return closes
    // the last stage and the graph, so the text is well formed only for at least one node.
    for (int i = 0; i < nodes; ++i) {
        if (i % 10 == 0) text += std::string(i ? "]}, " : "") + R"({"$type": "ActionStageNode", "action": [)";
        if (i % 10) text += ", ";
        text += R"({"$type": "TrackQuestCompletedNode", "name": "node)" + std::to_string(i) +
                R"(", "DoNotWaitForFinish": true})";
    }
    return text + "]}]}";
}

void BM_ReadGraph(benchmark::State& state) {
    Engine::Debug::SetConsoleOutput(false);
    // Done before the first Make. The benchmark library calls this function more than once, so
    // registering has to bear repetition.
    RegisterGraphAssets();
    const int nodes = static_cast<int>(state.range(0));
    const std::string text = GraphText(nodes);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::AssetTypes::Make("Graph.asset", text, "bench"));
    state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_ReadGraph)->Arg(100)->Arg(10000);

// Never done.
class Endless : public ActionNode {};

void BM_RunnerFrame(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    auto* island = Engine::GameObject::Create("Locations")->AddComponent<Locations>();
    // Init comes before LC is used, as the runner is reached through it.
    island->Init();
    ActionManager& runner = *island->LC->ActionManager();
    auto stage = std::make_shared<ActionStage>();
    // The endless node stands at the front, so the nodes behind it stay queued and every timed
    // frame meets the same queue.
    stage->ActionQueue.push_back(std::make_shared<Endless>());
    for (int i = 0; i < state.range(0); ++i)
        stage->ActionQueue.push_back(std::make_shared<TrackQuestCompletedNode>());
    runner.StageQueue.push_back(stage);
    runner.DoStart();
    Engine::Application::Frame(1.0f / 60);  // the first node starts
    for (auto _ : state) Engine::Application::Frame(1.0f / 60);
    // With 10 waiting nodes the queue must still hold 11. Had the front node ended, the frames
    // would have measured a shrinking queue.
    if (stage->ActionQueue.size() != static_cast<size_t>(state.range(0)) + 1)
        state.SkipWithError("the queue moved");
    Engine::Application::Reset();
}
BENCHMARK(BM_RunnerFrame)->Arg(10)->Arg(1000);

}  // namespace
