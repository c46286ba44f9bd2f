#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bubble/field/KitePath.h"
#include "engine/Object.h"

class FieldController;

// The kite's path graph over the field's path nodes (those of a kite level): the links between the nodes of
// free neighbour slots and the shortest path over them.
class KitePaths {
public:
    explicit KitePaths(const FieldController& field) : field_(field) {}

    // Links every node to the nodes of its free neighbour slots; a node on an occupied slot has no links.
    void UpdateConnections() const;
    // The nodes of the free neighbour slots of (line, row): left, right (on a line of the grid not from its
    // last slot; below the grid always), the two above, the two below (only above the grid's last line).
    std::vector<Engine::Ref<KitePath::Node>> GetConnectionsUnitRadius(int line, int row) const;
    // The shortest path over the links, the straight distances between the nodes being the lengths. Each step
    // takes the nearest node left, equal distances in the order of the list as re-sorted stably by distance
    // at every step (at first the order of nodes). None when start has no links; a path of no node when end
    // cannot be reached. Throws std::invalid_argument when start or end is null.
    std::optional<KitePath::Path> GetShortestPath(KitePath::Node* start, KitePath::Node* end) const;

private:
    // The nodes by slot (line in the high half, row in the low half; the first node of a slot).
    using NodesBySlot = std::unordered_map<std::int64_t, KitePath::Node*>;
    NodesBySlot MapNodes() const;
    std::vector<Engine::Ref<KitePath::Node>> Links(int line, int row, const NodesBySlot& bySlot) const;

    const FieldController& field_;
};
