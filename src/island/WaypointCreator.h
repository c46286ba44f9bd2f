#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"

namespace Engine {
class Prefab;
}

// An authoring aid: every press of the pointer on a collider places a copy of the built-in waypoint template
// "Prefabs/Waypoint", named "Waypoint", at the point hit, under this object.
class WaypointCreator : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "WaypointCreator";

    std::shared_ptr<const Engine::Prefab> waypointPrefab;

protected:
    void Start() override;
    void Update() override;
};
