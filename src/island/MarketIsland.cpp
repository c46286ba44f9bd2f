/*
 * Carries out the markets' requests by looking up the camera or the island's location afresh on
 * each call and handing the work on. No state is kept between calls, so each one copes with a
 * missing camera, location or building: it returns false or no value, logs, or leaves its outputs
 * untouched. A camera flight is the one request that finishes later, through the camera's arrival
 * event.
 */
#include "island/MarketIsland.h"

#include <string>
#include <utility>

#include "economy/WorldPin.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/LocationController.h"
#include "island/Locations.h"

namespace {

LocationController* IslandLocation() {
    Locations* island = Locations::Instance();
    return island ? island->LC.get() : nullptr;
}

}  // namespace

// False means that no flight began and arrived will not be called, so a caller waiting for it has
// to go on by itself.
bool MarketIsland::FlyCamera(float x, float z, float zoom, std::function<void()> arrived) {
    CameraController* camera = CameraController::Instance();
    if (!camera) return false;
    camera->MoveCameraByTargetPosition({x, 0, z}, camera->defaultLerpValue);
    camera->ZoomCamera(zoom);
    camera->SetIsFreezed(true);
    camera->OnMovingToTargetComplete.SubscribeOnce([arrived = std::move(arrived)] {
        // The controller is looked up again, as the one that began the flight may be gone by now.
        // The freeze ends before arrived runs, so arrived can freeze the camera anew.
        if (CameraController* at = CameraController::Instance()) at->SetIsFreezed(false);
        if (arrived) arrived();
    });
    return true;
}

void MarketIsland::ProgressBuilding(const std::string& building, int skinId) {
    LocationController* location = IslandLocation();
    if (!location || !location->GetBuildingObjectByName(building)) {
        Engine::Debug::LogError("[x] MarketIsland >> no building " + building + "; skin " +
                                std::to_string(skinId) + " is not shown");
        return;
    }
    location->ProgressBuilding(building, skinId);
    Engine::Debug::Log("[x] MarketIsland >> " + building + " shows skin " + std::to_string(skinId));
}

std::optional<Engine::Vector3> MarketIsland::PickupPoint(const std::string& building) const {
    LocationController* location = IslandLocation();
    BuildingGameObject* found = location ? location->GetBuildingObjectByName(building) : nullptr;
    if (!found) return std::nullopt;
    return found->transform().position();
}

void MarketIsland::PinOver(Engine::Vector3 world, Engine::Transform& canvas, Engine::Transform& self,
                           Engine::Vector3& viewport, Engine::Vector2& canvasPosition) const {
    const CameraController* controller = CameraController::Instance();
    if (const Engine::Camera* camera = controller ? controller->MainCamera() : nullptr)
        WorldPin::Place(*camera, world, canvas, self, viewport, canvasPosition);
}
