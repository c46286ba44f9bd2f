/*
 * Carries out the steps of installing a souvenir by passing them on to the camera controller and
 * the location model. Both are looked up afresh on each call, and a call whose target is absent
 * does nothing.
 */
#include "island/SouvenirsIsland.h"

#include <optional>
#include <utility>

#include "island/CameraController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/PathfinderManager.h"

namespace {

LocationController* Model() {
    Locations* island = Locations::Instance();
    return island ? island->LC.get() : nullptr;
}

}  // namespace

void SouvenirsIsland::MoveCamera(float x, float z, float zoom, std::function<void()> arrived) {
    CameraController* camera = CameraController::Instance();
    // Without a camera the move is dropped and arrived is not called.
    if (!camera) return;
    camera->MoveCameraByTargetPosition({x, 0, z}, camera->defaultLerpValue);
    camera->ZoomCamera(zoom);
    camera->OnMovingToTargetComplete.SubscribeOnce(std::move(arrived));
}

void SouvenirsIsland::ZoomCamera(float zoom) {
    if (CameraController* camera = CameraController::Instance()) camera->ZoomCamera(zoom);
}

void SouvenirsIsland::ProgressBuilding(const std::string& building, int skinId) {
    if (LocationController* model = Model()) model->ProgressBuilding(building, skinId);
}

void SouvenirsIsland::CreateCharacterAtPoint(const std::string& character, const std::string& point) {
    LocationController* model = Model();
    if (!model) return;
    // The name is looked up among the Quests waypoints only. On a miss NamedPoint has already
    // logged the reason, and no character is created.
    const std::optional<Engine::Vector3> at =
        PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, point);
    if (at) model->CreateCharacterInScene(character, *at, {0, 0, 0}, true, "idle");
}
