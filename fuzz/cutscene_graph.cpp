// A cut-scene or idle graph file: checked whole by the graph reader, then its stages made; an accepted graph
// written back reads the same. Node kinds with fields of each sort stand in for the story's nodes, under the
// names the sample graphs use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Json.h"
#include "story/ActionStage.h"
#include "story/NodeRegistry.h"
#include "story/QuestObject.h"

namespace {

using namespace Assets::Scripts::Cutscene;

struct Plain : ActionNode {
    static constexpr std::string_view ClassName = "TestInstantNode";
    static constexpr NodeGroupAttribute Group{};
};
struct Counted : ActionNode {
    static constexpr std::string_view ClassName = "TestWaitNode";
    static constexpr NodeGroupAttribute Group{};
    int steps = 1;
    ENGINE_JSON_FIELDS(steps)
};
struct Named : ActionNode {
    static constexpr std::string_view ClassName = "TestThrowNode";
    static constexpr NodeGroupAttribute Group{};
    std::string when;
    ENGINE_JSON_FIELDS(when)
};
struct Flag : ConditionNode {
    static constexpr std::string_view ClassName = "TestCondition";
    static constexpr NodeGroupAttribute Group{};
    bool holds = false;
    ENGINE_JSON_FIELDS(holds)
};

void Register() {
    static const bool done = [] {
        RegisterGraphAssets();
        NodeRegistry::Register<Plain>();
        NodeRegistry::Register<Counted>();
        NodeRegistry::Register<Named>();
        NodeRegistry::Register<Flag>();
        return true;
    }();
    (void)done;
}

// The graph as written, or null for an asset that is no graph.
Engine::Json Written(const Engine::Asset& asset) {
    if (const auto* quest = dynamic_cast<const QuestObject*>(&asset)) return WriteGraph(*quest);
    if (const auto* idle = dynamic_cast<const IdleObject*>(&asset)) return WriteGraph(*idle);
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Register();
    const auto asset =
        Engine::AssetTypes::Make("Graph.asset", std::string(Fuzz::AsText(data, size)), "input");
    if (!asset) return 0;
    const Engine::Json written = Written(*asset);
    if (written.is_null()) return 0;
    const std::string text = Engine::DumpJson(written);
    const auto again = Engine::AssetTypes::Make("Graph.asset", text, "written graph");
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(Engine::DumpJson(Written(*again)) == text);

    auto* graph = dynamic_cast<IStagesContainer*>(asset.get());
    std::vector<std::shared_ptr<ActionStage>> stages;
    graph->GetActionStages(stages);
    for (const auto& stage : stages)
        for (const auto& node : stage->ActionQueue) {
            FUZZ_CHECK(node != nullptr);
            FUZZ_CHECK(node->ParentStage.lock() == stage);
        }
    return 0;
}
