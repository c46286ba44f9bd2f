#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// Put on a camera's object: pointer events reach the objects whose 2D colliders (triggers included) lie under
// the pointer, on the layers the camera sees. Meant for a camera looking along the z axis; among several
// colliders under the pointer the one nearest the camera wins.
class Physics2DRaycaster : public Component, public IRaycaster {
public:
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& hits) override;
    int Priority() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
