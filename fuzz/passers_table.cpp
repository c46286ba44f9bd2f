// A passer or bird table of the settings bundle: read whole as its settings asset, then drawn from as the
// island draws (kinds, actions, spawn points by weight and by index) and a flock placed from it with no
// island to place on: every draw gives an item of the table and the flock's start ends.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "island/BirdsController.h"
#include "island/PassersData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Engine::AssetTypes::Register<Passers::PassersDataBase>();
    const auto table = std::dynamic_pointer_cast<Passers::PassersDataBase>(
        Engine::AssetTypes::Make("Passers.asset", std::string(Fuzz::AsText(data, size)), "input"));
    if (!table) return 0;
    if (!table->data.Collection().empty()) {
        const Passers::PassersData& kind = table->GetRandomPasserData();
        FUZZ_CHECK(&kind >= table->data.Collection().data() &&
                   &kind < table->data.Collection().data() + table->data.Collection().size());
        if (kind.CanGetRandomAction()) (void)kind.GetRandomAction();
        const auto& spawns = kind.spawnCollection.Collection();
        if (!spawns.empty()) {
            (void)kind.GetRandomSpawnPosition();
            FUZZ_CHECK(kind.GetSpawnPosition(static_cast<int>(spawns.size()) - 1) == spawns.back().name);
        }
        bool refused = false;
        try {
            (void)kind.GetSpawnPosition(static_cast<int>(spawns.size()));
        } catch (const std::out_of_range&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
    }
    Engine::GameObject* object = Engine::GameObject::Create("Birds");
    auto* birds = object->AddComponent<BirdsController>();
    birds->database = table;
    birds->Init();
    Engine::DestroyImmediate(object);
    return 0;
}
