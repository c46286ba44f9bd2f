#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace KitePath {

// One node of the kite's path grid: a slot of the field (or of the lines below it).
class Node : public Engine::Component {
public:
    int line = 0;
    int row = 0;
    std::vector<Engine::Ref<Node>> Connections;
};

// The straight distance between the nodes' world positions.
float Distance(const Node& a, const Node& b);

// A path of the kite over the nodes, start first.
class Path {
public:
    std::vector<Engine::Ref<Node>> m_Nodes;
    float m_Length = 0;

    // m_Length: walking the path in order, the distance to each linked node of the path not walked yet.
    void Bake();
    // "Nodes: " with the node names joined by ", ", then "\nLength: " and the length.
    std::string ToString() const;
};

}  // namespace KitePath
