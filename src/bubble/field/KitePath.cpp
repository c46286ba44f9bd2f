/*
 * Measures a path over linked nodes and prints it; ToString shows the length of the last Bake,
 * which has to run again once the nodes change.
 */
#include "bubble/field/KitePath.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace KitePath {

float Distance(const Node& a, const Node& b) {
    return Engine::Vector3::Distance(a.transform().position(), b.transform().position());
}

void Path::Bake() {
    m_Length = 0;
    std::unordered_set<const Node*> onPath;
    for (const auto& node : m_Nodes) onPath.insert(node.Get());
    std::unordered_set<const Node*> visited;
    for (const auto& ref : m_Nodes) {
        const Node* node = ref.Get();
        if (!node) continue;
        // With A, B and C one unit apart in a row, linked both ways, A adds 1 for B, B skips A and
        // adds 1 for C, giving 2.
        for (const auto& link : node->Connections)
            if (onPath.contains(link.Get()) && !visited.contains(link.Get()))
                m_Length += Distance(*node, *link);
        visited.insert(node);
    }
}

std::string Path::ToString() const {
    std::ostringstream text;
    text << "Nodes: ";
    for (std::size_t i = 0; i < m_Nodes.size(); ++i)
        text << (i ? ", " : "") << (m_Nodes[i] ? m_Nodes[i]->gameObject().name() : std::string("null"));
    text << "\nLength: " << m_Length;
    return text.str();
}

}  // namespace KitePath
