/*
 * Answers the event system's pointer queries from the 3D colliders, casting the camera's ray
 * through the pointer and turning each hit into a RaycastResult. Results are appended, so what the
 * list already holds stays.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics.h"

namespace Engine {

void PhysicsRaycaster::OnEnable() {
    EventSystem::AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() {
    EventSystem::RemoveRaycaster(this);
}

void PhysicsRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& hits) {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const Ray ray = camera->ScreenPointToRay(pointer.position);
    // With near 0.3 and far 1000 the cast is 999.7 long.
    const float range = camera->farClipPlane() - camera->nearClipPlane();
    for (const RaycastHit& found : Physics::RaycastAll(ray, range, camera->cullingMask())) {
        RaycastResult hit;
        hit.gameObject = &found.collider->gameObject();
        hit.distance = found.distance;
        hit.worldPosition = found.point;
        hit.worldNormal = found.normal;
        hits.push_back(hit);
    }
}

}  // namespace Engine
