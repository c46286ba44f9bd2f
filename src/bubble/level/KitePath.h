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

}  // namespace KitePath
