// Placing, clearing, saving and loading 50 and 500 island characters (time per character): each character is
// its own template, the shipped "Granddad" renamed, so every one is a new object with its animator, walk, AI,
// sounds, skins and tap box. Saving refreshes every record from its live character and writes the block;
// loading reads the block and places every record.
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
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "island/CharacterData.h"
#include "island/CharacterTemplates.h"
#include "island/LocationController.h"
#include "island/Locations.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(__FILE__).parent_path().parent_path() / "content";

// The search goes on behind the inserted text, so a new name that contains the old one is not
// replaced again. An empty `from` would match everywhere and the loop would not end.
std::string Renamed(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The game's modules and component classes, a data folder of its own, `count` character templates and an
// island root with its model on that folder's save.
class Island {
public:
    // The process id in the folder name keeps two runs at the same time out of each other's saves.
    // The modules are installed and the content paths set before the first prefab is read.
    explicit Island(int count)
        : folder_(fs::temp_directory_path() / ("norvanes_character_bench_" + std::to_string(::getpid()))) {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleOutput(false);
        GameModule::Install(Game::Modules());
        ServiceRegistry services;
        for (const auto& module : GameModule::All()) module->RegisterServices(services);
        Engine::Application::SetResourcesPath(kContent / "resources");
        Engine::Application::SetPersistentDataPath(folder_);
        // Read once and renamed in memory for each template, so that no file is read for the
        // templates while a benchmark is timed.
        const std::string text = *Engine::Files::ReadText(
            kContent / "bundles/characters/Assets/Prefabs/ResBundles/Characters/Granddad.prefab");
        for (int i = 0; i < count; ++i) {
            names.push_back("Villager" + std::to_string(i));
            std::string error;
            templates_[names.back()] = Engine::Prefab::Read(Renamed(text, "Granddad", names.back()), error);
        }
        // The source keeps `this`, so it must not outlive the island; the destructor replaces it.
        // A name without a template throws from at().
        CharacterTemplates::SetSource([this](const std::string& name) { return templates_.at(name); });
        root_ = Engine::GameObject::Create("Locations")->AddComponent<Locations>();
        model = std::make_unique<LocationController>(&storage, nullptr, root_);
    }
    // The model goes first, since it was given pointers to the storage and to the root object, and
    // the engine is reset after it. The data folder is removed last, once the engine no longer
    // points to it; the error code keeps a failed removal from throwing out of the destructor.
    ~Island() {
        model.reset();
        CharacterTemplates::SetSource({});
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // A copy would share the template source bound to the first island's `this`, and its
    // destructor would delete the same folder.
    Island(const Island&) = delete;
    Island& operator=(const Island&) = delete;

    void PlaceAll() {
        // Forty characters to a row, one unit apart: number 85 stands at x = 85 % 40 = 5 and z =
        // 85 / 40 = 2.
        for (std::size_t i = 0; i < names.size(); ++i)
            model->CreateCharacterInScene(names[i],
                                          {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)},
                                          {0, 90, 0}, true, "idle");
    }
    // Destroys every character and forgets them and their records.
    void Clear() {
        // The objects are destroyed before the map is emptied, because the map is the way to reach
        // them. No frame runs between two passes, so the destruction cannot be left for the end of
        // one. Entries without a character are passed over.
        for (auto& [name, character] : model->GetAllCharacters())
            if (character) Engine::DestroyImmediate(&character->gameObject());
        model->GetAllCharacters().clear();
        // The saved records go too, so that the next pass starts from an empty block and not from
        // the characters of the last one.
        storage.LocalSaves()->Block<CharacterData>().Clear();
    }

    std::vector<std::string> names;
    StorageController storage;
    // Declared after the storage it points to, so it would be destroyed before it even without the
    // reset in the destructor.
    std::unique_ptr<LocationController> model;

private:
    fs::path folder_;
    std::map<std::string, std::shared_ptr<const Engine::Prefab>> templates_;
    // Not owned: the component belongs to its game object, which belongs to the engine.
    Locations* root_ = nullptr;
};

// Clearing is untimed but must happen in every pass, since the next one places the same names
// again.
void BM_PlaceCharacters(benchmark::State& state) {
    Island island(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        island.PlaceAll();
        state.PauseTiming();
        island.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlaceCharacters)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// The mirror of the placing benchmark: here the characters are placed untimed and only their
// removal counts.
void BM_ClearCharacters(benchmark::State& state) {
    Island island(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        island.PlaceAll();
        state.ResumeTiming();
        island.Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ClearCharacters)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_SaveCharacters(benchmark::State& state) {
    Island island(static_cast<int>(state.range(0)));
    island.PlaceAll();
    // The characters stay in place throughout, so every pass saves the same set. The block is
    // turned into text in memory, and DoNotOptimize keeps that text from being dropped as unused.
    for (auto _ : state) {
        island.model->SaveCharacters();
        benchmark::DoNotOptimize(Engine::ToJsonText(island.storage.LocalSaves()->Block<CharacterData>()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveCharacters)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_LoadCharacters(benchmark::State& state) {
    Island island(static_cast<int>(state.range(0)));
    island.PlaceAll();
    // Taken before Clear, which empties the block. The trip through text gives the loop a tree
    // like one parsed from a save, while the parsing itself stays out of the timing.
    const Engine::Json saved =
        *Engine::ParseJson(Engine::ToJsonText(island.storage.LocalSaves()->Block<CharacterData>()));
    island.Clear();
    for (auto _ : state) {
        // Each pass needs the block filled anew, because Clear at the end of the pass before
        // emptied it. Building the records from the tree is part of the timed work.
        island.storage.LocalSaves()->Block<CharacterData>() = CharacterData::Read(saved);
        island.model->LoadSavedCharacters();
        state.PauseTiming();
        // A load that left characters out would look faster than it is, so the count is checked
        // against the templates, outside the timing.
        if (island.model->GetAllCharacters().size() != island.names.size())
            state.SkipWithError("not all placed");
        island.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadCharacters)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
