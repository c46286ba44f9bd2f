#pragma once

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

// The pointer raycaster of the canvas on its object. It hits the graphics whose nearest canvas that is:
// raycast targets that are active and enabled, whose screen rect contains the point and whose canvas groups
// let raycasts through. A hit's sortOrder is the canvas's effective sorting order and its depth the graphic's
// draw order (depth first over every loaded scene: later siblings and children draw on top). A nested canvas
// needs a raycaster of its own.
class GraphicRaycaster : public Component, public IRaycaster {
public:
    // UI hits sort ahead of world hits.
    static constexpr int kPriority = 100;

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& hits) override;
    int Priority() const override { return kPriority; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
