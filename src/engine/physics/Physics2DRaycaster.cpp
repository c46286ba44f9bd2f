/*
 * Finds the 2D colliders under the pointer for the event system, which knows of it only between
 * OnEnable and OnDisable. The pointer becomes a camera ray, but just the x and y of its origin
 * pick the colliders; its direction serves the distance and normal.
 */
#include "engine/physics/Physics2DRaycaster.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"

namespace Engine {

void Physics2DRaycaster::OnEnable() {
    EventSystem::AddRaycaster(this);
}

void Physics2DRaycaster::OnDisable() {
    EventSystem::RemoveRaycaster(this);
}

void Physics2DRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& hits) {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const Ray ray = camera->ScreenPointToRay(pointer.position);
    std::vector<Collider2D*> found;
    // The true asks for triggers too, without consulting Physics2D::queriesHitTriggers.
    detail::World2D::CollidersAt({ray.origin.x, ray.origin.y}, camera->cullingMask(), true, found);
    for (Collider2D* collider : found) {
        const float z = collider->transform().position().z;
        const Vector3 point{ray.origin.x, ray.origin.y, z};
        RaycastResult hit;
        hit.gameObject = &collider->gameObject();
        // A ray starting at z -10 along +z gives a collider at z 0 the distance 10.
        hit.distance = Vector3::Dot(point - ray.origin, ray.direction);
        hit.worldPosition = point;
        hit.worldNormal = -ray.direction;
        hits.push_back(hit);
    }
}

}  // namespace Engine
