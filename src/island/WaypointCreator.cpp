/*
 * Start loads the template once, and Update then tests the press, the template, the camera and the
 * hit in turn, giving up for that frame at the first one absent.
 */
#include "island/WaypointCreator.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/physics/Physics.h"
#include "island/WaypointNode.h"

void WaypointCreator::Start() {
    waypointPrefab = Engine::Resources::Load<Engine::Prefab>("Prefabs/Waypoint");
    if (!waypointPrefab) Engine::Debug::LogError("The waypoint template Prefabs/Waypoint is missing");
}

void WaypointCreator::Update() {
    // Without the template presses are ignored, so its absence is logged once by Start and not at
    // every press.
    if (!Engine::Input::GetMouseButtonDown(0) || !waypointPrefab) return;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()));
    if (!hit) return;
    Engine::GameObject* waypoint = waypointPrefab->Instantiate(&transform(), false);
    waypoint->SetName("Waypoint");
    waypoint->transform().SetPosition(hit.point);
    // The search reads the node's own position, not its transform.
    if (auto* node = waypoint->GetComponent<WaypointNode>()) node->position = hit.point;
}
