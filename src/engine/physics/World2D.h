#pragma once

// Internal to the physics layer: the Box2D world behind Physics2D and the 2D components.

#include <box2d/box2d.h>

#include <vector>

#include "engine/Math.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Engine::detail {

// Maps a collider's local space into its body's frame: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Pose2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

// Turns a collider's local shape into fixtures on a body, or into the shapes of the fixtures it has there.
class ShapeBuilder2D {
public:
    // With `reshape`, each shape replaces that of the collider's next fixture in place.
    ShapeBuilder2D(b2Body& body, const Pose2D& pose, Collider2D& collider, bool reshape = false);
    void AddCircle(Vector2 center, float radius);
    // A convex polygon, counter-clockwise.
    void AddPolygon(const Vector2* points, int count);
    void AddSegment(Vector2 from, Vector2 to);
    // Every fixture took a shape of its own type, one each.
    bool Reshaped() const;

private:
    void Add(const b2Shape& shape);
    void Replace(b2Fixture& fixture, const b2Shape& shape);
    b2Body& body_;
    Pose2D pose_;
    Collider2D& collider_;
    bool reshape_;
    bool failed_ = false;
    std::size_t next_ = 0;  // the next fixture to reshape
};

class World2D {
public:
    // The Box2D world, made on first use.
    static b2World& World();

    static void AddBody(Rigidbody2D& body);
    static void RemoveBody(Rigidbody2D& body);
    static void ApplyMass(Rigidbody2D& body);
    // A rigidbody came or goes, or joined or left the simulation: the colliders on its object and below it
    // look theirs up again at the next sync.
    static void BodyChanged(Rigidbody2D& body);
    // A live collider's shape settings changed.
    static void ShapeChanged(Collider2D& collider);
    static void AddCollider(Collider2D& collider);
    static void RemoveCollider(Collider2D& collider);

    // The transform's entry in the list of what each transform carries into the world, or -1.
    static std::int32_t& CarriedSlot(Transform& transform);

    // Brings Box2D up to date with the transforms and the components' settings.
    static void Sync();
    // Colliders containing the point, in the mask, triggers when asked.
    static void CollidersAt(Vector2 point, int layerMask, bool hitTriggers, std::vector<Collider2D*>& out);

    // Box2D's coordinates are world coordinates less the moving frame's position.
    static void SetFrame(Transform* frame);

    static void WakeAll();
    // Box2D's world, or a body's motion (velocity, force, gravity, sleeping), changed: the next step is
    // taken, whatever stood still before.
    static void Unsettle();
    static void Tick();
    static void Reset();

private:
    // The object's transform gains or loses a collider or body in the world.
    static void Uses(Transform& transform);
    static void Leaves(Transform& transform);
    static void LookUpBodiesFrom(Transform& transform);
    // The collider is looked at in the next sync.
    static void Pend(Collider2D& collider);
    // Follows the frame's moves (or its end) since the last sync: moves what lies outside it.
    static void FollowFrame();
    static void UseFrame(Transform* frame);
    // Moves bodies by the offset in Box2D's coordinates: those outside the frame, or all of them.
    static void Shift(Vector2 offset, bool outsideOnly);
    static bool InFrame(const Transform& transform);
    // Into a list of bodies or colliders kept in registration order.
    template <class T>
    static void InsertJoined(std::vector<T*>& list, T& item);
    // Looks up whether the body lies in the frame, keeping the list of those outside it.
    static void LookUpFrame(Rigidbody2D& body);
    static void SyncBody(Rigidbody2D& body);
    // The sleeping bodies that can move, found at the first wake of a batch of changed colliders: during it
    // bodies only wake. Many of them are left to Box2D's tree.
    struct Sleepers {
        void Find();
        std::vector<b2Body*> bodies;
        bool found = false;
        bool many = false;
    };
    static void SyncCollider(Collider2D& collider, b2World& world, bool bodiesChanged, Sleepers& sleepers);
    // The collider's fixtures on a body without a rigidbody take a new pose in place; false when its shapes
    // no longer match them.
    static bool Reshape(Collider2D& collider, const Pose2D& pose);
    static void DestroyFixtures(Collider2D& collider);
    // The collider leaves a shared static body touching nothing: its fixtures stay in Box2D, named by no
    // collider, until ReleaseParked frees them. False, and nothing done, otherwise.
    static bool Park(Collider2D& collider);
    static void ReleaseParked(std::size_t count);
    static void DestroyOwnBody(Collider2D& collider);
    // The collider without a rigidbody was made, moved or reshaped: the sleeping bodies it touched and those
    // it overlaps now wake, since Box2D updates no contact between a sleeping body and a static one.
    static void WakeAround(const Collider2D& collider, Sleepers& sleepers);
    // The body cannot move in a step: it stands still, feels no gravity and touches nothing solid.
    static bool AtRest(const b2Body& body);
    // No body that can move is awake.
    static bool Resting();
    static void Step(float dt);
    static void WriteBack();
    static void Dispatch();
};

}  // namespace Engine::detail
