#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Physics2D.h"

class b2Body;

namespace Engine {

namespace detail {
class World2D;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A 2D body. The colliders on its object and below it move with it. Before each step the body takes the
// object's transform when that was changed; after each step a moving body writes its position and z rotation
// back to the transform. Disabled or not simulated, it takes no part in the simulation, nor do its colliders.
// A body at rest falls asleep, at once when nothing could move it (no speed, no gravity, no solid contact);
// it wakes when it is moved or set going, when its colliders change, when an awake body meets it, or when a
// collider without a body is made, moved or reshaped onto or off it.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Mass of a dynamic body (default 1), whatever the colliders' sizes.
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // A force acts over the next step; an impulse changes the velocity at once by impulse / mass. Ignored
    // while the body is not simulated.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    std::unique_ptr<Component> Clone() const override;

protected:
    Rigidbody2D(const Rigidbody2D& other);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::World2D;

    void UpdateSimulation();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool simulated_ = true;
    Vector2 velocity_;   // kept while there is no Box2D body
    bool live_ = false;  // enabled on an active object
    b2Body* body_ = nullptr;
    Vector2 syncedPosition_;  // the transform pose the body matched last, in Box2D's coordinates
    bool inFrame_ = false;    // in the physics frame, as last looked up
    float syncedAngle_ = 0;
    bool massDirty_ = false;
    std::uint64_t order_ = 0;          // when it joined the world: bodies are synced in that order
    std::size_t listSlot_ = SIZE_MAX;  // in the world's list of bodies
};

}  // namespace Engine
