#pragma once

#include <functional>
#include <optional>
#include <string>

#include "journal/IMarketIsland.h"

// The island's side of the markets: the camera over a market, its building's skin and the pickup's point.
class MarketIsland : public Markets::IMarketIsland {
public:
    bool FlyCamera(float x, float z, float zoom, std::function<void()> arrived) override;
    void ProgressBuilding(const std::string& building, int skinId) override;
    std::optional<Engine::Vector3> PickupPoint(const std::string& building) const override;
    void PinOver(Engine::Vector3 world, Engine::Transform& canvas, Engine::Transform& self,
                 Engine::Vector3& viewport, Engine::Vector2& canvasPosition) const override;
};
