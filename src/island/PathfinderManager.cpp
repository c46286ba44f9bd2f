/*
 * Keeps the island's one registered manager in a static reference and answers waypoint lookups
 * through it. Awake fills the reference and initialises the path finders, so a lookup made earlier
 * finds no manager. NamedPoint goes from the manager to the zone's path finder and on to the
 * point, and a miss at any of the three gives an empty result.
 */
#include "island/PathfinderManager.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/NoDestructor.h"
#include "island/WaypointPathfinder.h"

namespace {
Engine::Ref<PathfinderManager>& Registered() {
    static Engine::detail::NoDestructor<Engine::Ref<PathfinderManager>> instance;
    return *instance;
}
}  // namespace

PathfinderManager* PathfinderManager::Instance() {
    return Registered().Get();
}

void PathfinderManager::Awake() {
    if (Registered()) return;
    Registered() = this;
    for (const auto& pathfinder : waypointPathfinders) {
        if (!pathfinder) continue;
        pathfinder->gameObject().SetActive(true);
        pathfinder->Init();
    }
}

WaypointPathfinder* PathfinderManager::ZonePathfinder(WaypointsZone zone) const {
    const auto index = static_cast<std::size_t>(zone);
    // The zone's number is the index, so Birds (2) needs a list of at least three. A shorter list
    // and an empty slot both end as null.
    WaypointPathfinder* pathfinder =
        index < waypointPathfinders.size() ? waypointPathfinders[index].Get() : nullptr;
    if (!pathfinder)
        Engine::Debug::LogError("The waypoints have no path finder for zone " +
                                std::to_string(static_cast<int>(zone)));
    return pathfinder;
}

std::optional<Engine::Vector3> PathfinderManager::NamedPoint(WaypointsZone zone, std::string_view name) {
    PathfinderManager* manager = Instance();
    if (!manager) {
        Engine::Debug::LogError("No waypoints on the island; the point " + std::string(name) + " is unknown");
        return std::nullopt;
    }
    const WaypointPathfinder* pathfinder = manager->ZonePathfinder(zone);
    if (!pathfinder) return std::nullopt;
    // Only std::out_of_range counts as an unknown name; any other exception goes on to the caller.
    try {
        return pathfinder->GetNamedPoint(name);
    } catch (const std::out_of_range& e) {
        Engine::Debug::LogError(e.what());
        return std::nullopt;
    }
}
