// One island frame with 10 and 100 idling characters (time per character): each is the shipped "Granddad"
// renamed, placed on the shipped waypoints with its own copy of the shipped default idle graph, so that it
// walks between the named points and gestures as on the island. The frame runs their AIs, stages, walks and
// animators.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "core/modules/GameModule.h"
#include "core/modules/ServiceRegistry.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "island/CharacterTemplates.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "story/ActionStage.h"
#include "story/QuestObject.h"

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::Cutscene::IdleObject;

const fs::path kContent = fs::path(__FILE__).parent_path().parent_path() / "content";
// The frame step is fixed and not taken from the clock, so the characters' progress does not
// depend on how fast the machine is.
constexpr float kFrame = 1.0f / 60;

// The search resumes behind each replacement, so the text just put in is never searched again;
// `from` must not be empty.
std::string Renamed(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Builds the whole island in its constructor and lets it run until the characters are spread out;
// the destructor takes the process-wide engine state back. Only one may live at a time, since a
// second would reset the engine and replace the template source under the first.
class IdlingIsland {
public:
    explicit IdlingIsland(int count)
        : folder_(fs::temp_directory_path() / ("norvanes_idle_bench_" + std::to_string(::getpid()))) {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleOutput(false);
        // Seeded before anything is created, so that choices drawn from the engine's random source
        // repeat from run to run.
        Engine::Random::Seed(1);
        GameModule::Install(Game::Modules());
        ServiceRegistry services;
        for (const auto& module : GameModule::All()) module->RegisterServices(services);
        Engine::Application::SetResourcesPath(kContent / "resources");
        Engine::Application::SetPersistentDataPath(folder_);
        // The waypoints must be in the scene before a named point is looked up below.
        Engine::Resources::Load<Engine::Prefab>("Navigations/Waypoints")->Instantiate();
        const std::string character = *Engine::Files::ReadText(
            kContent / "bundles/characters/Assets/Prefabs/ResBundles/Characters/Granddad.prefab");
        const std::string idle = *Engine::Files::ReadText(
            kContent /
            "bundles/settings/Assets/SettingsBundles/CharacterActionsScriptableObjects/"
            "GranddadDefaultIdle_training.asset");
        auto* root = Engine::GameObject::Create("Locations")->AddComponent<Locations>();
        root->Init();
        for (int i = 0; i < count; ++i) {
            const std::string name = "Villager" + std::to_string(i);
            std::string error;
            templates_[name] = Engine::Prefab::Read(Renamed(character, "Granddad", name), error);
        }
        // Bound to `this`: the destructor has to clear it before the templates go.
        CharacterTemplates::SetSource([this](const std::string& name) { return templates_.at(name); });
        // All characters start on this one point; the frames run at the end of the constructor let
        // them move apart.
        const auto start = PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, "L1_Camp");
        // The map is sorted by name, so the characters are created in the order Villager0,
        // Villager1, Villager10, Villager11, with Villager2 only after Villager19.
        for (const auto& [name, prefab] : templates_) {
            root->LC->CreateCharacterInScene(name, *start, {}, true, "idle");
            // Each its own graph: the nodes take the name of the character that plays them.
            graphs_.push_back(std::dynamic_pointer_cast<IdleObject>(
                Engine::AssetTypes::Make("GranddadDefaultIdle_training.asset", idle, "bench")));
            MainCharacterAI& ai = *root->LC->GetCharacterByName(name)->CharacterAI;
            std::vector<std::shared_ptr<ActionStage>> stages;
            graphs_.back()->GetActionStages(stages);
            // The stages are handed to the AI by hand. Each is tied to its own character, and its
            // weight is kept as the base weight before any frame runs. The table is keyed by name,
            // so of two stages with the same name the later one would replace the earlier.
            for (const auto& stage : stages) {
                stage->Owner = ActionStage::StageType::Character;
                stage->ActionOwner = &ai;
                stage->BaseWeight = stage->Weight;
                ai.AvailableActions[stage->Name] = stage;
            }
            // Set only after the table is full and before the first frame, so the AI finds its
            // actions marked as loaded when it first runs.
            ai.isDefActionsLoaded = true;
        }
        // Under way: every character has chosen, and most walk.
        for (int frame = 0; frame < 600; ++frame) Engine::Application::Frame(kFrame);
        // Counted after the warm-up; a missing character or one without a movement controller
        // counts as not walking.
        for (auto& [name, character] : root->LC->GetAllCharacters())
            if (character && character->MovementController && character->MovementController->IsMoving)
                ++walking;
    }
    ~IdlingIsland() {
        // The source goes first, as it refers to this object's templates. The folder is deleted
        // after the engine has let go of its path, and a failure to delete is ignored.
        CharacterTemplates::SetSource({});
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    IdlingIsland(const IdlingIsland&) = delete;
    IdlingIsland& operator=(const IdlingIsland&) = delete;

private:
    fs::path folder_;
    std::map<std::string, std::shared_ptr<const Engine::Prefab>> templates_;
    // Keeps every character's graph alive as long as the island.
    std::vector<std::shared_ptr<IdleObject>> graphs_;

public:
    // A snapshot from the end of the constructor; it is not updated while the timed frames run.
    int walking = 0;
};

void BM_IslandFrameIdling(benchmark::State& state) {
    IdlingIsland island(static_cast<int>(state.range(0)));
    // With everyone standing, the frames would leave out the walking they are meant to include, so
    // such a run is reported as an error.
    if (island.walking == 0) state.SkipWithError("nobody walks");
    state.counters["walking"] = island.walking;
    for (auto _ : state) Engine::Application::Frame(kFrame);
    // Counts all characters, walking or not, so the time per item is a mean over both.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IslandFrameIdling)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
