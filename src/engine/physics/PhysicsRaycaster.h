#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// Put on a camera's object: pointer events reach the objects whose box colliders the camera's ray through the
// pointer meets, on the layers the camera sees, within its clip range; the nearest box wins.
class PhysicsRaycaster : public Component, public IRaycaster {
public:
    static constexpr std::string_view ClassName = "PhysicsRaycaster";

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& hits) override;
    int Priority() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
