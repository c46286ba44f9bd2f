#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

class WaypointPathfinder;

// The island's waypoint graphs, one path finder per zone, reached through the registered manager.
class PathfinderManager : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "PathfinderManager";

    enum class WaypointsZone { Quests = 0, Outside = 1, Birds = 2 };

    // Indexed by zone.
    std::vector<Engine::Ref<WaypointPathfinder>> waypointPathfinders;
    ENGINE_PREFAB_REFS(waypointPathfinders)

    // The registered manager; none while no live one is.
    static PathfinderManager* Instance();
    // The zone's path finder; none, logged, when the manager has none for it.
    WaypointPathfinder* ZonePathfinder(WaypointsZone zone) const;
    // The named point of the zone of the registered manager; none, logged with the name, when there is no
    // manager, no path finder for the zone or no point of that name.
    static std::optional<Engine::Vector3> NamedPoint(WaypointsZone zone, std::string_view name);

protected:
    // The first live manager registers and builds its graphs, in zone order, each path finder's object
    // switched on; a later one while it lives does nothing.
    void Awake() override;
};
