#pragma once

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

    // Sets m_Length to the sum of the distances between consecutive nodes.
    void Bake();
};

}  // namespace KitePath
