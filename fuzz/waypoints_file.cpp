// The island's waypoints file: checked whole as an object template, then made, which registers its manager
// and builds its graphs; then every named point is looked up and paths are asked between named points and
// from the input's own positions. Every request answers before it returns, a found path is never empty and a
// failed one always is.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/physics/Physics.h"
#include "island/PathfinderManager.h"
#include "island/WaypointNode.h"
#include "island/WaypointPathfinder.h"

namespace {

void Register() {
    static const bool done = [] {
        Engine::ComponentTypes::Register<WaypointNode>();
        Engine::ComponentTypes::Register<WaypointPathfinder>();
        Engine::ComponentTypes::Register<PathfinderManager>();
        Engine::ComponentTypes::Register<Engine::BoxCollider>();
        return true;
    }();
    (void)done;
}

void Ask(WaypointPathfinder& pathfinder, Engine::Vector3 from, Engine::Vector3 to, bool ignoreLocks) {
    std::vector<Engine::Vector3> path{{1, 2, 3}};
    bool called = false, found = false;
    pathfinder.InsertInQueue(
        from, to, path,
        [&called, &found](bool ok) {
            called = true;
            found = ok;
        },
        ignoreLocks);
    FUZZ_CHECK(called);
    FUZZ_CHECK(found != path.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Register();
    const auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(
        Engine::AssetTypes::Make("Waypoints.prefab", std::string(Fuzz::AsText(data, size)), "input"));
    if (!prefab) return 0;
    Engine::GameObject* root = prefab->Instantiate();
    if (PathfinderManager* manager = PathfinderManager::Instance()) {
        // Positions taken from the input's last bytes.
        float numbers[6] = {};
        std::memcpy(numbers, data + (size - std::min(size, sizeof numbers)), std::min(size, sizeof numbers));
        const Engine::Vector3 from{numbers[0], numbers[1], numbers[2]},
            to{numbers[3], numbers[4], numbers[5]};
        for (const auto& held : manager->waypointPathfinders) {
            WaypointPathfinder* pathfinder = held.Get();
            if (!pathfinder) continue;
            Ask(*pathfinder, from, to, false);
            Ask(*pathfinder, to, from, true);
            int asked = 0;
            for (const auto& [name, node] : pathfinder->NamedNodes) {
                FUZZ_CHECK(pathfinder->GetNamedPoint(name) == node->position);
                if (asked++ < 8) Ask(*pathfinder, from, node->position, false);
            }
        }
    }
    Engine::DestroyImmediate(root);
    FUZZ_CHECK(PathfinderManager::Instance() == nullptr);
    return 0;
}
