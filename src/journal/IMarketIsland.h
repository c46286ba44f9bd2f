#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Markets {

// What the markets ask of the island; the island module lends it.
class IMarketIsland {
public:
    virtual ~IMarketIsland() = default;

    // Moves the island camera to the world point (x, 0, z) at its default smoothing, zooms it and freezes it;
    // on its next arrival (a one-shot handler, the others kept) the camera is let go and `arrived` runs.
    // False without the camera.
    virtual bool FlyCamera(float x, float z, float zoom, std::function<void()> arrived) = 0;
    // Shows the building's skin; nothing without the building.
    virtual void ProgressBuilding(const std::string& building, int skinId) = 0;
    // The world point the building's pickup hangs over; none without the building.
    virtual std::optional<Engine::Vector3> PickupPoint(const std::string& building) const = 0;
    // Puts `self` on `canvas` over the world point as the island camera sees it, storing the point's viewport
    // position and its anchored position from the canvas's centre; nothing without the camera.
    virtual void PinOver(Engine::Vector3 world, Engine::Transform& canvas, Engine::Transform& self,
                         Engine::Vector3& viewport, Engine::Vector2& canvasPosition) const = 0;
};

}  // namespace Markets
