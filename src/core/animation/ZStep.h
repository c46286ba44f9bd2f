#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// An editing aid that staggers the objects below its own, in depth-first order, so that they draw in order.
class ZStep : public Engine::Component {
public:
    // The k-th node below the object (k from 0) moves 0.001 + k x zStep along z, and with onlyZ unset also
    // k x xStep along x and k x yStep along y. The nodes are kept in stepsObj.
    void Step();
    // Local z of every node below the object back to 0.
    void ResetPozition();
    // Sorting order 0 for every sprite renderer of the subtree.
    void ResetSortLayer();
    // Reverses the order of a flat list of children.
    void ReverseObject();

    float zStep = 0.001f;
    float xStep = 0;
    float yStep = 0;
    bool onlyZ = false;
    std::vector<Engine::Ref<Engine::GameObject>> stepsObj;

private:
    // The object and its subtree, depth first, inactive objects included.
    std::vector<Engine::GameObject*> Nodes() const;
};
