/*
 * Ties the collider components to the physics world: enabling joins World2D, disabling leaves it,
 * and the setters store a value and mark the shape dirty. No fixture is rebuilt at that point;
 * World2D queues the collider and calls BuildShape at its next sync, so several changes before
 * then cost one rebuild.
 */
#include "engine/physics/Collider2D.h"

#include <string>

#include "engine/Log.h"
#include "engine/physics/World2D.h"

namespace Engine {

using detail::World2D;

// Copies the settings only. Bodies, fixtures and list slots keep their defaults, as they belong to
// the original; the copy joins the world through its own OnEnable.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
    if (live_) World2D::RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    live_ = true;
    World2D::AddCollider(*this);
}

void Collider2D::OnDisable() {
    live_ = false;
    World2D::RemoveCollider(*this);
}

void Collider2D::MarkShapeDirty() {
    shapeDirty_ = true;
    // Outside the world no notice is needed: AddCollider marks the shape dirty again on joining.
    if (live_) World2D::ShapeChanged(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    // A fixture gets its sensor flag when created, so the dirty mark is needed to have it made
    // anew.
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

void CircleCollider2D::SetRadius(float radius) {
    // The negated test also refuses NaN. Zero passes, and AddCircle then adds no fixture.
    if (!(radius >= 0)) {
        Debug::LogError("CircleCollider2D radius must not be negative, got " + std::to_string(radius), this);
        return;
    }
    radius_ = radius;
    MarkShapeDirty();
}

std::unique_ptr<Component> CircleCollider2D::Clone() const {
    return std::make_unique<CircleCollider2D>(*this);
}

void CircleCollider2D::BuildShape(detail::ShapeBuilder2D& builder) const {
    builder.AddCircle(offset(), radius_);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (!(size.x >= 0 && size.y >= 0)) {
        Debug::LogError("BoxCollider2D size must not be negative", this);
        return;
    }
    size_ = size;
    MarkShapeDirty();
}

std::unique_ptr<Component> BoxCollider2D::Clone() const {
    return std::make_unique<BoxCollider2D>(*this);
}

void BoxCollider2D::BuildShape(detail::ShapeBuilder2D& builder) const {
    // Size (2, 1) at offset (1, 0) gives h = (1, 0.5) and corners (0, -0.5), (2, -0.5), (2, 0.5),
    // (0, 0.5).
    const Vector2 h = size_ / 2, o = offset();
    const Vector2 corners[4] = {o + Vector2{-h.x, -h.y}, o + Vector2{h.x, -h.y}, o + Vector2{h.x, h.y},
                                o + Vector2{-h.x, h.y}};
    builder.AddPolygon(corners, 4);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) {
        Debug::LogError("EdgeCollider2D needs at least two points, got " + std::to_string(points.size()),
                        this);
        return;
    }
    points_ = std::move(points);
    MarkShapeDirty();
}

std::unique_ptr<Component> EdgeCollider2D::Clone() const {
    return std::make_unique<EdgeCollider2D>(*this);
}

void EdgeCollider2D::BuildShape(detail::ShapeBuilder2D& builder) const {
    for (size_t i = 1; i < points_.size(); ++i)
        builder.AddSegment(points_[i - 1] + offset(), points_[i] + offset());
}

}  // namespace Engine
