/*
 * Collects the object's subtree into a flat list and shifts, flattens or reorders the nodes in it.
 * Index 0 of that list is the object itself, so the loops over it start at 1.
 */
#include "core/animation/ZStep.h"

#include "engine/Renderer.h"

namespace {

void Collect(Engine::GameObject& object, std::vector<Engine::GameObject*>& out) {
    out.push_back(&object);
    for (int i = 0; i < object.transform().childCount(); ++i)
        Collect(object.transform().GetChild(i)->gameObject(), out);
}

}  // namespace

std::vector<Engine::GameObject*> ZStep::Nodes() const {
    std::vector<Engine::GameObject*> nodes;
    Collect(gameObject(), nodes);
    return nodes;
}

void ZStep::Step() {
    const auto nodes = Nodes();
    stepsObj.clear();
    for (size_t i = 1; i < nodes.size(); ++i) {
        const auto k = static_cast<float>(i - 1);
        Engine::Transform& t = nodes[i]->transform();
        Engine::Vector3 p = t.localPosition();
        if (!onlyZ) {
            p.x += k * xStep;
            p.y += k * yStep;
        }
        // Added to the current position, so a second Step shifts the nodes further. Positions are
        // local, so a nested node also moves with its parents' offsets.
        p.z += 0.001f + k * zStep;
        t.SetLocalPosition(p);
        stepsObj.emplace_back(nodes[i]);
    }
}

void ZStep::ResetPozition() {
    const auto nodes = Nodes();
    for (size_t i = 1; i < nodes.size(); ++i) {
        Engine::Vector3 p = nodes[i]->transform().localPosition();
        // Only z is cleared; x and y offsets from an earlier Step stay.
        p.z = 0;
        nodes[i]->transform().SetLocalPosition(p);
    }
}

void ZStep::ResetSortLayer() {
    for (auto* sprite : gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprite->SetSortingOrder(0);
}

void ZStep::ReverseObject() {
    const auto nodes = Nodes();
    const int n = static_cast<int>(nodes.size());
    // Walks from the last node to the first; the list was taken beforehand, so moving siblings
    // does not disturb it.
    for (int i = 1; i < n; ++i) nodes[static_cast<size_t>(n - i)]->transform().SetSiblingIndex(i);
}
