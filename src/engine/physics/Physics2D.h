#pragma once

#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

class Collider2D;
class Transform;

enum class ForceMode2D { Force, Impulse };

// Result of a 2D cast; reads false when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;   // where the cast touched the collider
    Vector2 normal;  // surface normal at the point, facing the cast
    float distance = 0;
    float fraction = 0;  // distance as a share of the cast length
    explicit operator bool() const { return static_cast<bool>(collider); }
};

// Components on a collider's object implementing this hear when a trigger pair starts and stops touching.
// Calls come after the physics step that found the change.
struct ITriggerHandler2D {
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

struct Collision2D {
    Collider2D& collider;       // the other collider
    Collider2D& otherCollider;  // the receiving object's collider
};

// Same, for two solid colliders starting to touch.
struct ICollisionHandler2D {
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(Collision2D& collision) = 0;
};

// The 2D physics world (Box2D), stepped from the frame loop at a fixed step, and its queries. Queries see the
// transforms as they are at the call.
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    // Seconds per physics step (default 0.02). Each frame steps as often as the scaled time allows.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Steps per frame at most (default 8); time beyond that is dropped.
    static int maxStepsPerFrame();
    static void SetMaxStepsPerFrame(int steps);
    // Whether queries report trigger colliders (default false).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // The world is kept relative to this transform's position (a scrolling field): moving it, or what lies
    // above it, costs nothing for the colliders and bodies below it; only those outside it are moved. Every
    // position given and returned stays a world position. Turning or scaling the frame has everything below
    // it read again. None (the default, and once the frame is destroyed): relative to the world's origin.
    static void SetMovingFrame(Transform* frame);

    // The first collider along the ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = LayerMask::DefaultRaycastLayers);
    // Every collider along the ray, nearest first, once each.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = LayerMask::DefaultRaycastLayers);
    // The first collider that a circle moved along the direction touches. A collider overlapping the circle
    // at the origin is hit at distance 0, with the origin as point and the normal against the direction.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                                   int layerMask = LayerMask::DefaultRaycastLayers);
    // A collider containing the point, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::DefaultRaycastLayers);
    // A collider overlapping the circle, or nullptr.
    static Collider2D* OverlapCircle(Vector2 point, float radius,
                                     int layerMask = LayerMask::DefaultRaycastLayers);
};

}  // namespace Engine
