/*
 * Keeps a rigidbody's settings and passes them on to its Box2D body while it has one. The setters
 * store the value first, so it outlives the body and can be set without one. UpdateSimulation
 * decides from live_ and simulated_ whether the body belongs in the world, and World2D does the
 * adding and removing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/World2D.h"

namespace Engine {

using detail::World2D;

// The body, its list slot and live_ are left at their defaults: a copy joins the world through its
// own OnEnable.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      gravityScale_(other.gravityScale_),
      mass_(other.mass_),
      simulated_(other.simulated_),
      velocity_(other.velocity_) {}

Rigidbody2D::~Rigidbody2D() {
    World2D::RemoveBody(*this);
}

std::unique_ptr<Component> Rigidbody2D::Clone() const {
    return std::unique_ptr<Component>(new Rigidbody2D(*this));
}

void Rigidbody2D::Awake() {
    // A body that joins the simulation in the OnEnable that follows has the colliders look it up there.
    if (!(enabled() && simulated_ && gameObject().activeInHierarchy())) World2D::BodyChanged(*this);
}

void Rigidbody2D::OnDestroy() {
    World2D::BodyChanged(*this);
}

void Rigidbody2D::OnEnable() {
    live_ = true;
    UpdateSimulation();
}

void Rigidbody2D::OnDisable() {
    live_ = false;
    UpdateSimulation();
}

void Rigidbody2D::UpdateSimulation() {
    // Acts only on a difference, so repeated calls are harmless. SetSimulated(true) on a disabled
    // component is just remembered until OnEnable.
    const bool wanted = live_ && simulated_;
    if (wanted && !body_) World2D::AddBody(*this);
    if (!wanted && body_) World2D::RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
    // Box2D's SetType recomputes the mass from the fixtures, so mass_ has to be applied again
    // after it.
    World2D::ApplyMass(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not wake a body for a new gravity scale, and a sleeping one would not feel it.
    body_->SetAwake(true);
    World2D::Unsettle();
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is refused too; the old mass stays.
    if (!(mass > 0)) {
        Debug::LogError("Rigidbody2D mass must be positive, got " + std::to_string(mass), this);
        return;
    }
    mass_ = mass;
    if (body_) World2D::ApplyMass(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    UpdateSimulation();
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (!body_) return;
    body_->SetLinearVelocity({velocity.x, velocity.y});
    World2D::Unsettle();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    World2D::Unsettle();
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

}  // namespace Engine
