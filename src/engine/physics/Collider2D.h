#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;

namespace detail {
class World2D;
class ShapeBuilder2D;
}  // namespace detail

// A 2D collider on the object's layer. It moves with the nearest Rigidbody2D on its object or above it;
// without one it is static and follows its own transform. The object's scale applies to the shape.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    void OnEnable() override;
    void OnDisable() override;
    // Settings of the shape changed: rebuilt before the next step or query.
    void MarkShapeDirty();

private:
    friend class detail::World2D;
    friend class detail::ShapeBuilder2D;

    // Adds the shape, in the object's local space.
    virtual void BuildShape(detail::ShapeBuilder2D& builder) const = 0;

    bool isTrigger_ = false;
    Vector2 offset_;
    bool live_ = false;  // enabled on an active object
    bool shapeDirty_ = true;
    bool bodyStale_ = false;            // its rigidbody to be looked up again
    std::uint64_t order_ = 0;           // when it joined the world: colliders are synced in that order
    std::size_t listSlot_ = SIZE_MAX;   // in the world's list of colliders
    std::int32_t pendingSlot_ = -1;     // in the world's list of colliders to rebuild, or -1
    b2Body* ownBody_ = nullptr;         // static body of a collider without a rigidbody
    b2Body* body_ = nullptr;            // body holding the fixtures
    Rigidbody2D* rigidbody_ = nullptr;  // the one it moves with, as last looked up
    bool inFrame_ = false;              // in the physics frame, as last looked up
    std::vector<b2Fixture*> fixtures_;
    float builtPose_[6] = {};  // object-to-body mapping the fixtures were made with
    Vector2 ownPosition_;      // transform pose the own body matched last, in Box2D's coordinates
    float ownAngle_ = 0;
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    float radius() const { return radius_; }
    void SetRadius(float radius);
    std::unique_ptr<Component> Clone() const override;

private:
    void BuildShape(detail::ShapeBuilder2D& builder) const override;
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    std::unique_ptr<Component> Clone() const override;

private:
    void BuildShape(detail::ShapeBuilder2D& builder) const override;
    Vector2 size_{1, 1};
};

// An open chain of two-sided segments through the points.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() = default;
    const std::vector<Vector2>& points() const { return points_; }
    // At least two points; fewer are refused with a logged error.
    void SetPoints(std::vector<Vector2> points);
    std::unique_ptr<Component> Clone() const override;

private:
    void BuildShape(detail::ShapeBuilder2D& builder) const override;
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Engine
