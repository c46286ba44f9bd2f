/*
 * Measures kite paths in world units; m_Length keeps the sum until Bake() runs again.
 */
#include "bubble/level/KitePath.h"

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace KitePath {

float Distance(const Node& a, const Node& b) {
    return Engine::Vector3::Distance(a.transform().position(), b.transform().position());
}

void Path::Bake() {
    m_Length = 0;
    // An empty or one-node path stays at 0.
    for (size_t i = 1; i < m_Nodes.size(); ++i) m_Length += Distance(*m_Nodes[i - 1], *m_Nodes[i]);
}

}  // namespace KitePath
