#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "island/PathfinderManager.h"
#include "island/WaypointNode.h"
#include "island/WaypointPathfinder.h"

// Small waypoint graphs for tests, built in code and registered as the island's waypoints.
namespace TestSupport {

struct GraphNode {
    GraphNode(Engine::Vector3 position, std::vector<int> neighbors = {}, std::string name = {})
        : position(position), neighbors(std::move(neighbors)), name(std::move(name)) {}
    Engine::Vector3 position;
    std::vector<int> neighbors;  // indexes in the zone's list
    std::string name;
    bool locked = false;
};

struct GraphZone {
    GraphZone(std::vector<GraphNode> nodes = {}, WaypointMethod method = WaypointMethod::ExactPosition,
              std::vector<std::string> disallowedTags = {})
        : nodes(std::move(nodes)), method(method), disallowedTags(std::move(disallowedTags)) {}
    std::vector<GraphNode> nodes;
    WaypointMethod method = WaypointMethod::ExactPosition;
    std::vector<std::string> disallowedTags;
};

// A manager with a path finder per zone, in zone order, each with its nodes as children in list order; it
// registers and builds the graphs as it wakes.
inline PathfinderManager& MakeWaypoints(const std::vector<GraphZone>& zones) {
    Engine::GameObject* root = Engine::GameObject::Create("Waypoints");
    root->SetActive(false);
    auto* manager = root->AddComponent<PathfinderManager>();
    for (std::size_t z = 0; z < zones.size(); ++z) {
        Engine::GameObject* zoneObject =
            Engine::GameObject::Create("Zone" + std::to_string(z), &root->transform());
        auto* pathfinder = zoneObject->AddComponent<WaypointPathfinder>();
        pathfinder->SearchMethod = zones[z].method;
        pathfinder->DisallowedTags = zones[z].disallowedTags;
        std::vector<WaypointNode*> nodes;
        for (const GraphNode& node : zones[z].nodes) {
            auto* made =
                Engine::GameObject::Create("Node" + std::to_string(nodes.size()), &zoneObject->transform())
                    ->AddComponent<WaypointNode>();
            made->position = node.position;
            made->nodeName = node.name;
            made->locked = node.locked;
            nodes.push_back(made);
        }
        for (std::size_t n = 0; n < nodes.size(); ++n)
            for (int neighbour : zones[z].nodes[n].neighbors)
                nodes[n]->neighbors.emplace_back(nodes[static_cast<std::size_t>(neighbour)]);
        manager->waypointPathfinders.emplace_back(pathfinder);
    }
    root->SetActive(true);
    return *manager;
}

// The same in place of the registered waypoints (the shipped ones of an island, say).
inline PathfinderManager& ReplaceWaypoints(const std::vector<GraphZone>& zones) {
    if (PathfinderManager* registered = PathfinderManager::Instance())
        Engine::DestroyImmediate(&registered->gameObject());
    return MakeWaypoints(zones);
}

// One zone's path finder of the registered manager.
inline WaypointPathfinder& Zone(
    PathfinderManager::WaypointsZone zone = PathfinderManager::WaypointsZone::Quests) {
    return *PathfinderManager::Instance()->ZonePathfinder(zone);
}

// Nodes along x at 0, 1, 2, ..., each linked both ways to the next.
inline std::vector<GraphNode> Line(int count) {
    std::vector<GraphNode> nodes;
    for (int i = 0; i < count; ++i) {
        GraphNode node{{static_cast<float>(i), 0, 0}, {}, {}};
        if (i > 0) node.neighbors.push_back(i - 1);
        if (i + 1 < count) node.neighbors.push_back(i + 1);
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace TestSupport
