#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

class WaypointPathfinder;

// One waypoint of a path finder's graph. The search uses `position`, never the object's transform; the
// graph is directed as authored, and an empty or destroyed neighbour is skipped.
class WaypointNode : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "WaypointNode";

    // Not an end of a path unless the request ignores locks.
    bool locked = false;
    std::string nodeName;
    Engine::Vector3 position;
    std::vector<Engine::Ref<WaypointNode>> neighbors;
    // The node's index in its path finder, set by its Init.
    std::int32_t ID = 0;

    ENGINE_JSON_FIELDS(locked, nodeName, position)
    ENGINE_PREFAB_REFS(neighbors)

protected:
    // Tells the graph that holds the node that it is gone.
    void OnDestroy() override;

private:
    friend class WaypointPathfinder;
    Engine::Ref<WaypointPathfinder> graph_;
};
